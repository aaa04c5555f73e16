// The text tables (English and Japanese), the lookups by language, the captions set for the
// current language and state, and the JPN check box. The texts are written here in UTF-8; the
// build compiles a copy whose literals are in Shift-JIS (resources/generator/shift_jis_literals.cpp),
// so the tables hold Shift-JIS bytes, the window's text for the platform.
#include "window/texts.h"

#include "window/counters.h"
#include "window/rule_controls.h"
#include "resources/dialog_template.h"

// ORDER TextRow. Each row: English, Japanese; every field zero-padded to TEXT_FIELD bytes.
constexpr char TextTable[TEXT_ROWS][2][TEXT_FIELD] = {
    {"Menu", "メニュー"},                                                                // ROW_MENU
    {"Edit", "編集"},                                                                    // ROW_EDIT
    {"Play", "プレー"},                                                                  // ROW_PLAY
    {"ReStart", "最初から"},                                                             // ROW_RESTART
    {"Solver", "ソルバー"},                                                              // ROW_SOLVER
    {"Cancel", "中止"},                                                                  // ROW_CANCEL
    {"sec", "秒"},                                                                       // ROW_SEC
    {"Solution", "解答表示"},                                                            // ROW_SOLUTION
    {"Top", "先頭"},                                                                     // ROW_TOP
    {"Undo", "戻る"},                                                                    // ROW_STEP_BACK
    {"Redo", "進む"},                                                                    // ROW_STEP_FORWARD
    {"Auto", "連続"},                                                                    // ROW_AUTO
    {"Pause", "停止"},                                                                   // ROW_PAUSE
    {"Steps", "手"},                                                                     // ROW_STEPS
    {"Rule", "ルール"},                                                                  // ROW_RULE
    {"Continuous Movement", "連続移動を１手とする"},                                     // ROW_RULE1
    {"Can push other pieces", "他の駒を押して動かせる"},                                 // ROW_RULE2
    {"Clear", "初期化"},                                                                 // ROW_CLEAR
    {"Undo", "1手戻す"},                                                                 // ROW_UNDO
    {"Copy", "コピー"},                                                                  // ROW_COPY
    {"Drag the mouse to place the pieces.", "マウスをドラッグして駒を配置して下さい"},   // ROW_HINT_EDIT
    {"Drag the mouse to move piece.", "マウスをドラッグして駒を動かして下さい"},         // ROW_HINT_PLAY
    {"Trandel Solver", "Trandelソルバー"},                                               // ROW_TITLE
    {"Open layout...\tCtrl+O", "配置を開く...\tCtrl+O"},                                 // ROW_MENU_OPEN
    {"Save layout...\tCtrl+S", "配置を保存...\tCtrl+S"},                                 // ROW_MENU_SAVE
    {"Copy layout", "配置をコピー"},                                                     // ROW_MENU_COPY
    {"Paste layout\tCtrl+V", "配置を貼り付け\tCtrl+V"},                                  // ROW_MENU_PASTE
    {"How hard is this?", "この配置の難しさは?"},                                        // ROW_MENU_HOW_HARD
    {"Hardest layout of these pieces", "この駒の最難の配置"},                            // ROW_MENU_HARDEST
    {"A random layout of these pieces", "この駒のランダムな配置"},                       // ROW_MENU_RANDOM
    {"Open layout", "配置を開く"},                                                       // ROW_OPEN_TITLE
    {"Save layout", "配置を保存"},                                                       // ROW_SAVE_TITLE
    {"Layouts (*.quib)", "配置 (*.quib)"},                                               // ROW_LAYOUT_FILTER
    {"Keys and how to play\tF1", "キーと遊び方\tF1"},                                    // ROW_MENU_HELP
};
// The table's size is fixed by TEXT_ROWS, so a forgotten row would compile and leave zeroed fields
// at the end. Testing the first English character of the last row catches that. It does not catch
// two rows in the wrong order, which would give controls each other's captions, so a new row goes
// at the same place here as in TextRow.
static_assert(TextTable[TEXT_ROWS - 1][0][0] != '\0', "one row per TextRow");

// The window caption by language.
const char CaptionTable[2][CAPTION_FIELD] = {
    "Trandel Solver",    // English
    "Trandelソルバー",   // Japanese
};

namespace {

// ORDER MessageId. Each pair: English, Japanese.
const char *const MESSAGE_PAIRS[][2] = {
    // MESSAGE_CONGRATULATIONS
    {"Congratulations.", "解けました。"},
    // MESSAGE_COPIED
    {"Copied to clipboard.", "クリップボードにコピーしました。"},
    // MESSAGE_OVERFLOW
    {"Overflow.", "探索域が不足です。"},
    // MESSAGE_UNSOLVABLE
    {"Unsolvable.", "解が存在しません。"},
    // MESSAGE_SOLVED
    {"Solved. Optimal %d Steps.", "解けました。最短 %d 手"},
    // MESSAGE_CANCELED
    {"Canceled.", "中止しました。"},
    // MESSAGE_OUT_OF_MEMORY: English in both
    {"Out of memory.", "Out of memory."},
    // MESSAGE_CANNOT_OPEN
    {"Cannot open %s: %s", "%sを開けません: %s"},
    // MESSAGE_FILE_FAULT
    {"%s: line %d, column %d: %s", "%s: %d行目 %d列目: %s"},
    // MESSAGE_CLIPBOARD_FAULT
    {"Clipboard: line %d, column %d: %s", "クリップボード: %d行目 %d列目: %s"},
    // MESSAGE_CLIPBOARD_EMPTY
    {"The clipboard holds no layout.", "クリップボードに配置がありません。"},
    // MESSAGE_CLIPBOARD_NO_ANSWER
    {"The clipboard did not answer.", "クリップボードが応答しませんでした。"},
    // MESSAGE_HINT
    {"Hint: %s to %s, %d steps left.", "ヒント: %s → %s、あと%d手。"},
    // MESSAGE_HINT_ONE_STEP: the same, for one step
    {"Hint: %s to %s, %d step left.", "ヒント: %s → %s、あと%d手。"},
    // MESSAGE_HINT_UNSOLVABLE
    {"No solution from here.", "ここからは解けません。"},
    // MESSAGE_HINT_OVERFLOW
    {"Too many positions to search.", "探索域が不足です。"},
    // MESSAGE_CANNOT_SAVE
    {"Cannot save %s: %s. The file there is as it was.",
     "%sを保存できません: %s。そこにあったファイルはそのままです。"},
    // MESSAGE_ANALYSING
    {"Analysing every layout of these pieces...", "この駒のすべての配置を解析しています..."},
    // MESSAGE_RANK
    {"%d steps: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",
     "%d手: この駒の解ける配置の%s %%より難しい（解ける配置は%s通り）。最難は%d手。"},
    // MESSAGE_RANK_ONE_STEP: the same, for one step
    {"%d step: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",
     "%d手: この駒の解ける配置の%s %%より難しい（解ける配置は%s通り）。最難は%d手。"},
    // MESSAGE_RANK_UNSOLVABLE
    {"Unsolvable, as are %s %% of the %s layouts of these pieces.",
     "解けません。この駒の配置の%s %%は解けません（全%s通り）。"},
    // MESSAGE_HARDEST
    {"Hardest layout of these pieces: %d steps (%d of %d).", "この駒の最難の配置: %d手（%d/%d）。"},
    // MESSAGE_RANDOM
    {"A random layout of these pieces: %d steps.", "この駒のランダムな配置: %d手。"},
    // MESSAGE_NONE_SOLVABLE
    {"No layout of these pieces is solvable.", "この駒の配置はどれも解けません。"},
    // MESSAGE_NO_PIECE_SET
    {"These pieces make no layout to analyse.", "この駒では解析できる配置がありません。"},
    // MESSAGE_ANALYSIS_FAILED
    {"The analysis could not be run.", "解析を実行できませんでした。"},
    // MESSAGE_KEYS: how to play (the README's "How to play" in short), then the README's keys, a line
    // each; the Japanese says the same
    {"How to play\n"
     "Slide the pieces until the big 2x2 piece stands in the goal at the bottom centre of the board.\n"
     "A move takes a piece one cell on into free space, and each move is a step; with Continuous Movement a run "
     "of moves of one piece is one step, with Can push other pieces a piece shoves the pieces in its way along.\n"
     "Drag a piece with the mouse; or move the frame with the arrow keys, pick the piece up with Space, move it "
     "with the arrow keys and put it down with Space.\n"
     "H: a hint, the next move of a shortest solution from here and the steps left.\n"
     "Undo (Ctrl+Z) takes a step back, Ctrl+Y makes it again; ReStart starts the game over.\n"
     "Solver finds a solution with the fewest steps; Top, Undo and Redo then step through it, Auto plays it by "
     "itself, and Copy copies its report.\n"
     "Edit: drag pieces from the palette at the left onto the board, move them there, drag one back to the "
     "palette to remove it; Clear leaves the big piece alone on the board; Play plays the layout.\n"
     "The board menu (a right click on the board): open, save, copy and paste layouts; how hard a layout is; "
     "the hardest or a random hard layout of its pieces.\n"
     "\n"
     "Keys\n"
     "Board menu: a right click on the board, or Menu or Shift+F10 while the board has the focus (Edit, Play)\n"
     "Ctrl+O: Open layout, Ctrl+S: Save layout (Edit, Play)\n"
     "Ctrl+V: Paste layout (Edit, Play, Solution)\n"
     "Play, arrow keys: move the frame; with a piece picked up, move that piece one cell\n"
     "Play, Space: pick up the piece under the frame; again, put it down\n"
     "Play, H: hint: the next move of a shortest solution from here, and the steps left\n"
     "Play, Ctrl+Z: Undo\n"
     "Play, Ctrl+Shift+Z / Ctrl+Y: Redo\n"
     "Solution, Home / End / Left / Right: Top / last step / Undo / Redo\n"
     "Solution, Space: Auto / Pause\n"
     "F1: how to play and these keys",
     "遊び方\n"
     "駒を滑らせて、2×2の大きな駒を盤の下の中央にあるゴールまで運びます。\n"
     "駒を空いているマスへ1マス動かすと1手です。「連続移動を１手とする」では同じ駒を続けて動かしても1手、"
     "「他の駒を押して動かせる」では行く手にある駒を押して一緒に動かせます。\n"
     "駒はマウスでドラッグして動かします。キーボードでは矢印キーで枠を動かし、Spaceで駒を持ち、"
     "矢印キーで動かして、もう一度Spaceで置きます。\n"
     "H: ヒント。ここからの最短解の次の手と残りの手数を示します。\n"
     "「1手戻す」（Ctrl+Z）で1手戻し、Ctrl+Yでやり直します。「最初から」でゲームを始めからやり直せます。\n"
     "「ソルバー」で最短の解を探します。見つかった解は「先頭」「戻る」「進む」で1手ずつ、"
     "「連続」で自動再生でき、「コピー」でその手順をコピーできます。\n"
     "「編集」: 左のパレットから駒を盤へドラッグして置き、盤の上で動かし、パレットへ戻すと取り除けます。"
     "「初期化」で大きな駒だけを残し、「プレー」でその配置を遊びます。\n"
     "盤のメニュー（盤を右クリック）: 配置を開く・保存する・コピーする・貼り付けるほか、配置の難しさを調べたり、"
     "同じ駒の最難の配置やランダムな配置を出したりできます。\n"
     "\n"
     "キー\n"
     "盤のメニュー: 盤を右クリック、または盤にフォーカスがあるときメニューキーかShift+F10（編集、プレー）\n"
     "Ctrl+O: 配置を開く、Ctrl+S: 配置を保存（編集、プレー）\n"
     "Ctrl+V: 配置を貼り付け（編集、プレー、解答表示）\n"
     "プレー、矢印キー: 枠を動かす。駒を持っているときはその駒を1マス動かす\n"
     "プレー、Space: 枠の下の駒を持つ。もう一度押すと置く\n"
     "プレー、H: ヒント（最短解の次の手と残りの手数）\n"
     "プレー、Ctrl+Z: 1手戻す\n"
     "プレー、Ctrl+Shift+Z / Ctrl+Y: やり直す\n"
     "解答表示、Home / End / Left / Right: 先頭 / 最後 / 戻る / 進む\n"
     "解答表示、Space: 連続 / 停止\n"
     "F1: 遊び方とこのキーの一覧"},
    // MESSAGE_OVERFLOW_ANALYSING
    {"Overflow. Analysing all layouts...", "探索域不足。全配置を解析中..."},
    // MESSAGE_FOUND_BY_ANALYSIS
    {"Found by the layout analysis: %d steps.", "配置の解析で見つけた解: %d手"},
    // MESSAGE_SETTINGS_LOCKED
    {"The settings could not be saved to %s: another program holds its lock.",
     "%sに設定を保存できません: 他のプログラムがロックしています。"},
    // MESSAGE_SETTINGS_NOT_SAVED
    {"The settings could not be saved to %s: %s.", "%sに設定を保存できません: %s。"},
    // MESSAGE_NOTHING_TO_COPY
    {"There is no report to copy.", "コピーするレポートがありません。"},
};
// MESSAGE_PAIRS takes its length from its initialiser, while MessageText checks its index against
// MESSAGE_COUNT. If a pair were missing, the last id would pass that check and read beyond the
// array; this assertion stops the build instead. The order of the pairs is not checked, so a new
// pair goes at its id's place.
static_assert(sizeof MESSAGE_PAIRS / sizeof MESSAGE_PAIRS[0] == MESSAGE_COUNT, "one pair per MessageId");

// Every language value but 0 reads the Japanese column, so that a value the settings file
// brought in (2, -1, ...) indexes no row out of bounds.
int LanguageColumn() { return settings.language == 0 ? 0 : 1; }

// Controls whose caption is one fixed row, in the order they are set.
struct FixedCaption {
    // Control id from resources/dialog_template.h.
    int id;
    // A TextRow and not the text itself: RowText resolves it each time the captions are set, so
    // one table serves both languages.
    int row;
};
// The captions set before the Play button's. That button is left out of both tables because its
// row depends on the steps made; ShowPlayCaption sets it between the two loops of ApplyLanguage.
const FixedCaption FIXED_CAPTIONS[] = {
    {ID_MENU_GROUP, ROW_MENU},
    {ID_EDIT, ROW_EDIT},
};
// The captions set after the Play button's. ROW_STEP_BACK and ROW_UNDO both read "Undo" in English
// but differ in Japanese, so one cannot stand in for the other. ROW_STEPS serves two controls, the
// unit beside the step on show and the unit beside the steps made in Play.
const FixedCaption FIXED_CAPTIONS_AFTER_PLAY[] = {
    {ID_SOLVE, ROW_SOLVER},    {ID_TIME_UNIT, ROW_SEC},       {ID_SOLUTION_GROUP, ROW_SOLUTION},
    {ID_TOP, ROW_TOP},         {ID_STEP_BACK, ROW_STEP_BACK}, {ID_STEP_FORWARD, ROW_STEP_FORWARD},
    {ID_AUTO, ROW_AUTO},       {ID_STEP_OF_UNIT, ROW_STEPS},  {ID_PLAY_STEPS_UNIT, ROW_STEPS},
    {ID_RULE_GROUP, ROW_RULE},
};

}   // namespace

// Looks the row up in the column of the language set at the time of the call. The pointer leads
// into the constant table, so the caller never frees it, and it stays valid after a language
// change but still shows the old language; a caption has to be looked up again to follow the
// switch.
const char *RowText(int row) {
    // An index outside the table gives an empty text instead of a null pointer, so the result can
    // be handed straight to a call that expects a string.
    if (row < 0 || row >= TEXT_ROWS) return "";
    return TextTable[row][LanguageColumn()];
}

// Works as RowText does, on MESSAGE_PAIRS. Some messages are printf formats and come back
// unfilled: the caller supplies the arguments in the order of the conversions, for example text,
// text, number for MESSAGE_HINT. Both languages must keep the same conversions in the same order,
// since the caller passes one argument list for either. In a format a percent sign is written %%,
// which becomes a single one only when the text is formatted.
const char *MessageText(int message) {
    if (message < 0 || message >= MESSAGE_COUNT) return "";
    return MESSAGE_PAIRS[message][LanguageColumn()];
}

// Sets every caption that depends on the language from the current state: settings.language for
// the column, gameRecord.stepCount for the Play button, dialogState.uiMode for the Clear/Undo
// button and the hint line. A caller therefore updates these before the call. It changes none of
// them, so it can be repeated, after a change of mode as well as of language. The counters'
// numbers, the report and the JPN check box are not touched.
void ApplyLanguage(DialogHandle dialog) {
    SetWindowCaption(dialog, CaptionTable[LanguageColumn()]);
    for (const FixedCaption &caption : FIXED_CAPTIONS) SetControlText(dialog, caption.id, RowText(caption.row));
    // Chooses between two rows by the steps made, so a game under way keeps "ReStart" when the
    // language changes.
    ShowPlayCaption(dialog);
    for (const FixedCaption &caption : FIXED_CAPTIONS_AFTER_PLAY)
        SetControlText(dialog, caption.id, RowText(caption.row));
    // The rule labels come from RULE_CONTROLS, so a switch added there gets its caption without a
    // change here.
    for (const RuleControls &rule : RULE_CONTROLS) SetControlText(dialog, rule.label, RowText(rule.labelRow));
    // One button serves two commands: it reads Clear in Edit and Undo in every other mode, so the
    // caption has to be set again whenever uiMode changes.
    SetControlText(dialog, ID_CLEAR_UNDO, RowText(dialogState.uiMode == Edit ? ROW_CLEAR : ROW_UNDO));
    SetControlText(dialog, ID_COPY, RowText(ROW_COPY));
    // Edit and Play each have their own instruction. Any other mode gets an empty text, which
    // clears the instruction left by the mode before.
    const char *hint = dialogState.uiMode == Edit   ? RowText(ROW_HINT_EDIT)
                       : dialogState.uiMode == Play ? RowText(ROW_HINT_PLAY)
                                                    : "";
    // Replaces whatever the control showed, so a text that is to stay on this line has to be set
    // after ApplyLanguage.
    SetControlText(dialog, ID_HINT, hint);
}

void LanguageSwitch(DialogHandle dialog) {
    // Stored before ApplyLanguage runs, because each lookup there reads settings.language. The
    // value becomes exactly 0 or 1, so another value brought in from the settings file, such as 2,
    // is gone after the first switch.
    settings.language = GetCheck(dialog, ID_JAPANESE) ? 1 : 0;
    ApplyLanguage(dialog);
}

// Shows the text exactly as given, so a message with conversions must be formatted before it comes
// here. The title is looked up at each call and follows the language. It comes from ROW_TITLE,
// while the window caption comes from CaptionTable; the two hold the same words, so a change of
// the name has to be made in both.
void ShowInformation(DialogHandle dialog, const char *text) {
    ShowMessageBox(dialog, text, RowText(ROW_TITLE), BOX_INFORMATION);
}

// Differs from ShowInformation only in the kind of box; the text must likewise be fully formatted
// and in the current language.
void ShowWarning(DialogHandle dialog, const char *text) {
    ShowMessageBox(dialog, text, RowText(ROW_TITLE), BOX_WARNING);
}
