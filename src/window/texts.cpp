// The text tables (English, and Japanese in Shift-JIS), the lookups by language, the captions set
// for the current language and state, and the JPN check box.
#include "window/texts.h"

#include "window/counters.h"
#include "resources/dialog_template.h"

// ORDER TextRow. Each row: English, Japanese; every field zero-padded to TEXT_FIELD bytes.
constexpr char TextTable[TEXT_ROWS][2][TEXT_FIELD] = {
    {"Menu", "\x83\x81\x83j\x83\x85\x81["},            // ROW_MENU: メニュー
    {"Edit", "\x95\xD2\x8FW"},                         // ROW_EDIT: 編集
    {"Play", "\x83v\x83\x8C\x81["},                    // ROW_PLAY: プレー
    {"ReStart", "\x8D\xC5\x8F\x89\x82\xA9\x82\xE7"},   // ROW_RESTART: 最初から
    {"Solver", "\x83\x5C\x83\x8B\x83o\x81["},          // ROW_SOLVER: ソルバー
    {"Cancel", "\x92\x86\x8E~"},                       // ROW_CANCEL: 中止
    {"sec",
     "\x95"
     "b"},                                              // ROW_SEC: 秒
    {"Solution", "\x89\xF0\x93\x9A\x95\x5C\x8E\xA6"},   // ROW_SOLUTION: 解答表示
    {"Top", "\x90\xE6\x93\xAA"},                        // ROW_TOP: 先頭
    {"Undo", "\x96\xDF\x82\xE9"},                       // ROW_STEP_BACK: 戻る
    {"Redo", "\x90i\x82\xDE"},                          // ROW_STEP_FORWARD: 進む
    {"Auto",
     "\x98"
     "A\x91\xB1"},                       // ROW_AUTO: 連続
    {"Pause", "\x92\xE2\x8E~"},          // ROW_PAUSE: 停止
    {"Steps", "\x8E\xE8"},               // ROW_STEPS: 手
    {"Rule", "\x83\x8B\x81[\x83\x8B"},   // ROW_RULE: ルール
    {"Continuous Movement",              // ROW_RULE1: 連続移動を１手とする
     "\x98"
     "A\x91\xB1\x88\xDA\x93\xAE\x82\xF0\x82P\x8E\xE8\x82\xC6\x82\xB7\x82\xE9"},
    {"Can push other pieces",   // ROW_RULE2: 他の駒を押して動かせる
     "\x91\xBC\x82\xCC\x8B\xEE\x82\xF0\x89\x9F\x82\xB5\x82\xC4\x93\xAE\x82\xA9\x82\xB9\x82\xE9"},
    {"Clear", "\x8F\x89\x8A\xFA\x89\xBB"},    // ROW_CLEAR: 初期化
    {"Undo", "1\x8E\xE8\x96\xDF\x82\xB7"},    // ROW_UNDO: 1手戻す
    {"Copy", "\x83R\x83s\x81["},              // ROW_COPY: コピー
    {"Drag the mouse to place the pieces.",   // ROW_HINT_EDIT: マウスをドラッグして駒を配置して下さい
     "\x83}\x83"
     "E\x83X\x82\xF0\x83h\x83\x89\x83"
     "b\x83O\x82\xB5\x82\xC4\x8B\xEE\x82\xF0"
     "\x94z\x92u\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2"},
    {"Drag the mouse to move piece.",   // ROW_HINT_PLAY: マウスをドラッグして駒を動かして下さい
     "\x83}\x83"
     "E\x83X\x82\xF0\x83h\x83\x89\x83"
     "b\x83O\x82\xB5\x82\xC4\x8B\xEE\x82\xF0"
     "\x93\xAE\x82\xA9\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2"},
    {"Trandel Solver", "Trandel\x83\x5C\x83\x8B\x83o\x81["},                       // ROW_TITLE: Trandelソルバー
    {"Open layout...\tCtrl+O", "\x94z\x92u\x82\xF0\x8AJ\x82\xAD...\tCtrl+O"},      // ROW_MENU_OPEN: 配置を開く...
    {"Save layout...\tCtrl+S", "\x94z\x92u\x82\xF0\x95\xDB\x91\xB6...\tCtrl+S"},   // ROW_MENU_SAVE: 配置を保存...
    {"Copy layout", "\x94z\x92u\x82\xF0\x83R\x83s\x81["},                          // ROW_MENU_COPY: 配置をコピー
    {"Paste layout\tCtrl+V",
     "\x94z\x92u\x82\xF0\x93\x5C\x82\xE8\x95t\x82\xAF\tCtrl+V"},   // ROW_MENU_PASTE: 配置を貼り付け
    {"How hard is this?",
     "\x82\xB1\x82\xCC\x94z\x92u\x82\xCC\x93\xEF\x82\xB5\x82\xB3\x82\xCD?"},   // ROW_MENU_HOW_HARD: この配置の難しさは?
    {"Hardest layout of these pieces",
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x8D\xC5\x93\xEF\x82\xCC\x94z\x92u"},   // ROW_MENU_HARDEST: この駒の最難の配置
    {"A random layout of these pieces",
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x83\x89\x83\x93\x83_\x83\x80\x82\xC8\x94z\x92u"},   // ROW_MENU_RANDOM: この駒のランダムな配置
    {"Open layout", "\x94z\x92u\x82\xF0\x8AJ\x82\xAD"},                            // ROW_OPEN_TITLE: 配置を開く
    {"Save layout", "\x94z\x92u\x82\xF0\x95\xDB\x91\xB6"},                         // ROW_SAVE_TITLE: 配置を保存
    {"Layouts (*.quib)", "\x94z\x92u (*.quib)"},                                   // ROW_LAYOUT_FILTER: 配置 (*.quib)
    {"Keys and how to play\tF1", "\x83L\x81[\x82\xC6\x97V\x82\xD1\x95\xFB\tF1"},   // ROW_MENU_HELP: キーと遊び方
};
static_assert(TextTable[TEXT_ROWS - 1][0][0] != '\0', "one row per TextRow");

// The window caption by language.
const char CaptionTable[2][CAPTION_FIELD] = {
    "Trandel Solver",                      // English
    "Trandel\x83\x5C\x83\x8B\x83o\x81[",   // Japanese: Trandelソルバー
};

namespace {

// ORDER MessageId. Each pair: English, Japanese.
const char *const MESSAGE_PAIRS[][2] = {
    {"Congratulations.",   // MESSAGE_CONGRATULATIONS: 解けました。
     "\x89\xF0\x82\xAF\x82\xDC\x82\xB5\x82\xBD\x81"
     "B"},
    {"Copied to clipboard.",   // MESSAGE_COPIED: クリップボードにコピーしました。
     "\x83N\x83\x8A\x83"
     "b\x83v\x83{\x81[\x83h\x82\xC9\x83R\x83s\x81[\x82\xB5\x82\xDC\x82\xB5"
     "\x82\xBD\x81"
     "B"},
    {"Overflow.",   // MESSAGE_OVERFLOW: 探索域が不足です。
     "\x92T\x8D\xF5\x88\xE6\x82\xAA\x95s\x91\xAB\x82\xC5\x82\xB7\x81"
     "B"},
    {"Unsolvable.",   // MESSAGE_UNSOLVABLE: 解が存在しません。
     "\x89\xF0\x82\xAA\x91\xB6\x8D\xDD\x82\xB5\x82\xDC\x82\xB9\x82\xF1\x81"
     "B"},
    {"Solved. Optimal %d Steps.",   // MESSAGE_SOLVED: 解けました。最短 %d 手
     "\x89\xF0\x82\xAF\x82\xDC\x82\xB5\x82\xBD\x81"
     "B\x8D\xC5\x92Z %d \x8E\xE8"},
    {"Canceled.",   // MESSAGE_CANCELED: 中止しました。
     "\x92\x86\x8E~\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
     "B"},
    {"Out of memory.", "Out of memory."},   // MESSAGE_OUT_OF_MEMORY: English in both
    {"Cannot open %s: %s",                  // MESSAGE_CANNOT_OPEN: %sを開けません: %s
     "%s\x82\xF0\x8AJ\x82\xAF\x82\xDC\x82\xB9\x82\xF1: %s"},
    {"%s: line %d, column %d: %s",   // MESSAGE_FILE_FAULT: %s: %d行目 %d列目: %s
     "%s: %d\x8Ds\x96\xDA %d\x97\xF1\x96\xDA: %s"},
    {"Clipboard: line %d, column %d: %s",   // MESSAGE_CLIPBOARD_FAULT: クリップボード: %d行目 %d列目: %s
     "\x83N\x83\x8A\x83"
     "b\x83v\x83{\x81[\x83h: %d\x8Ds\x96\xDA %d\x97\xF1\x96\xDA: %s"},
    {"The clipboard holds no layout.",   // MESSAGE_CLIPBOARD_EMPTY: クリップボードに配置がありません。
     "\x83N\x83\x8A\x83"
     "b\x83v\x83{\x81[\x83h\x82\xC9\x94z\x92u\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9"
     "\x82\xF1\x81"
     "B"},
    {"The clipboard did not answer.",   // MESSAGE_CLIPBOARD_NO_ANSWER: クリップボードが応答しませんでした。
     "\x83N\x83\x8A\x83"
     "b\x83v\x83{\x81[\x83h\x82\xAA\x89\x9E\x93\x9A\x82\xB5\x82\xDC\x82\xB9\x82\xF1\x82\xC5"
     "\x82\xB5\x82\xBD\x81"
     "B"},
    {"Hint: %s to %s, %d steps left.",   // MESSAGE_HINT: ヒント: %s → %s、あと%d手。
     "\x83q\x83\x93\x83g: %s \x81\xA8 %s\x81"
     "A\x82\xA0\x82\xC6%d\x8E\xE8\x81"
     "B"},
    {"Hint: %s to %s, %d step left.",   // MESSAGE_HINT_ONE_STEP: the same, for one step
     "\x83q\x83\x93\x83g: %s \x81\xA8 %s\x81"
     "A\x82\xA0\x82\xC6%d\x8E\xE8\x81"
     "B"},
    {"No solution from here.",   // MESSAGE_HINT_UNSOLVABLE: ここからは解けません。
     "\x82\xB1\x82\xB1\x82\xA9\x82\xE7\x82\xCD\x89\xF0\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81"
     "B"},
    {"Too many positions to search.",   // MESSAGE_HINT_OVERFLOW: 探索域が不足です。
     "\x92T\x8D\xF5\x88\xE6\x82\xAA\x95s\x91\xAB\x82\xC5\x82\xB7\x81"
     "B"},
    {"Cannot save %s: %s. The file there is as it was.",   // MESSAGE_CANNOT_SAVE: %sを保存できません: %s。そこにあったファイルはそのままです。
     "%s\x82\xF0\x95\xDB\x91\xB6\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1: %s\x81"
     "B\x82\xBB\x82\xB1\x82\xC9\x82\xA0\x82\xC1\x82\xBD\x83t\x83@\x83"
     "C\x83\x8B\x82\xCD\x82\xBB\x82\xCC\x82\xDC\x82\xDC\x82\xC5\x82\xB7\x81"
     "B"},
    {"Analysing every layout of these pieces...",   // MESSAGE_ANALYSING: この駒のすべての配置を解析しています...
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x82\xB7\x82\xD7\x82\xC4\x82\xCC\x94z\x92u\x82\xF0\x89\xF0\x90\xCD\x82\xB5\x82"
     "\xC4\x82\xA2\x82\xDC\x82\xB7..."},
    {"%d steps: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",   // MESSAGE_RANK: %d手: この駒の解ける配置の%s %%より難しい（解ける配置は%s通り）。最難は%d手。
     "%d\x8E\xE8: \x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x89\xF0\x82\xAF\x82\xE9\x94z\x92u\x82\xCC%s "
     "%%\x82\xE6\x82\xE8\x93\xEF\x82\xB5\x82\xA2\x81i\x89\xF0\x82\xAF\x82\xE9\x94z\x92u\x82\xCD%"
     "s\x92\xCA\x82\xE8\x81j\x81"
     "B\x8D\xC5\x93\xEF\x82\xCD%d\x8E\xE8\x81"
     "B"},
    {"%d step: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",   // MESSAGE_RANK_ONE_STEP: the same, for one step
     "%d\x8E\xE8: \x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x89\xF0\x82\xAF\x82\xE9\x94z\x92u\x82\xCC%s "
     "%%\x82\xE6\x82\xE8\x93\xEF\x82\xB5\x82\xA2\x81i\x89\xF0\x82\xAF\x82\xE9\x94z\x92u\x82\xCD%"
     "s\x92\xCA\x82\xE8\x81j\x81"
     "B\x8D\xC5\x93\xEF\x82\xCD%d\x8E\xE8\x81"
     "B"},
    {"Unsolvable, as are %s %% of the %s layouts of these pieces.",   // MESSAGE_RANK_UNSOLVABLE: 解けません。この駒の配置の%s %%は解けません（全%s通り）。
     "\x89\xF0\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81"
     "B\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x94z\x92u\x82\xCC%s "
     "%%\x82\xCD\x89\xF0\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81i\x91S%s\x92\xCA\x82\xE8\x81j\x81"
     "B"},
    {"Hardest layout of these pieces: %d steps (%d of %d).",   // MESSAGE_HARDEST: この駒の最難の配置: %d手（%d/%d）。
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x8D\xC5\x93\xEF\x82\xCC\x94z\x92u: %d\x8E\xE8\x81i%d/%d\x81j\x81"
     "B"},
    {"A random layout of these pieces: %d steps.",   // MESSAGE_RANDOM: この駒のランダムな配置: %d手。
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x83\x89\x83\x93\x83_\x83\x80\x82\xC8\x94z\x92u: %d\x8E\xE8\x81"
     "B"},
    {"No layout of these pieces is solvable.",   // MESSAGE_NONE_SOLVABLE: この駒の配置はどれも解けません。
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xCC\x94z\x92u\x82\xCD\x82\xC7\x82\xEA\x82\xE0\x89\xF0\x82\xAF\x82\xDC\x82\xB9\x82"
     "\xF1\x81"
     "B"},
    {"These pieces make no layout to analyse.",   // MESSAGE_NO_PIECE_SET: この駒では解析できる配置がありません。
     "\x82\xB1\x82\xCC\x8B\xEE\x82\xC5\x82\xCD\x89\xF0\x90\xCD\x82\xC5\x82\xAB\x82\xE9\x94z\x92u\x82\xAA\x82\xA0\x82"
     "\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
     "B"},
    {"The analysis could not be run.",   // MESSAGE_ANALYSIS_FAILED: 解析を実行できませんでした。
     "\x89\xF0\x90\xCD\x82\xF0\x8E\xC0\x8Ds\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1\x82\xC5\x82\xB5\x82\xBD\x81"
     "B"},
    // MESSAGE_KEYS: the README's keys, a line each; Japanese: the same lines
    {"Board menu: a right click on the board, or Menu or Shift+F10 while the board has the focus (Edit, Play)\n"
     "Ctrl+O: Open layout, Ctrl+S: Save layout (Edit, Play)\n"
     "Ctrl+V: Paste layout (Edit, Play, Solution)\n"
     "Play, arrow keys: move the frame; with a piece picked up, move that piece one cell\n"
     "Play, Space: pick up the piece under the frame; again, put it down\n"
     "Play, H: hint: the next move of a shortest solution from here, and the steps left\n"
     "Play, Ctrl+Z: Undo\n"
     "Play, Ctrl+Shift+Z / Ctrl+Y: Redo\n"
     "Solution, Home / End / Left / Right: Top / last step / Undo / Redo\n"
     "Solution, Space: Auto / Pause\n"
     "F1: these keys",
     "\x94\xD5\x82\xCC\x83\x81\x83j\x83\x85\x81[: \x94\xD5\x82\xF0\x89"
     "E\x83N\x83\x8A\x83"
     "b\x83N\x81"
     "A\x82\xDC\x82\xBD\x82\xCD\x94\xD5\x82\xC9\x83t\x83H\x81["
     "\x83J\x83X\x82\xAA\x82\xA0\x82\xE9\x82\xC6\x82\xAB\x83\x81\x83j\x83\x85\x81[\x83L\x81[\x82\xA9Shift+"
     "F10\x81i\x95\xD2\x8FW\x81"
     "A\x83v\x83\x8C\x81[\x81j\n"
     "Ctrl+O: \x94z\x92u\x82\xF0\x8AJ\x82\xAD\x81"
     "ACtrl+S: \x94z\x92u\x82\xF0\x95\xDB\x91\xB6\x81i\x95\xD2\x8FW\x81"
     "A\x83v\x83\x8C\x81[\x81j\n"
     "Ctrl+V: \x94z\x92u\x82\xF0\x93\x5C\x82\xE8\x95t\x82\xAF\x81i\x95\xD2\x8FW\x81"
     "A\x83v\x83\x8C\x81[\x81"
     "A\x89\xF0\x93\x9A\x95\x5C\x8E\xA6\x81j\n"
     "\x83v\x83\x8C\x81[\x81"
     "A\x96\xEE\x88\xF3\x83L\x81[: \x98g\x82\xF0\x93\xAE\x82\xA9\x82\xB7\x81"
     "B\x8B\xEE\x82\xF0\x8E\x9D\x82\xC1\x82\xC4\x82\xA2\x82\xE9\x82\xC6\x82\xAB\x82\xCD\x82\xBB\x82\xCC\x8B\xEE\x82\xF0"
     "1\x83}\x83X\x93\xAE\x82\xA9\x82\xB7\n"
     "\x83v\x83\x8C\x81[\x81"
     "ASpace: \x98g\x82\xCC\x89\xBA\x82\xCC\x8B\xEE\x82\xF0\x8E\x9D\x82\xC2\x81"
     "B\x82\xE0\x82\xA4\x88\xEA\x93x\x89\x9F\x82\xB7\x82\xC6\x92u\x82\xAD\n"
     "\x83v\x83\x8C\x81[\x81"
     "AH: \x83q\x83\x93\x83g\x81i\x8D\xC5\x92Z\x89\xF0\x82\xCC\x8E\x9F\x82\xCC\x8E\xE8\x82\xC6\x8E"
     "c\x82\xE8\x82\xCC\x8E\xE8\x90\x94\x81j\n"
     "\x83v\x83\x8C\x81[\x81"
     "ACtrl+Z: 1\x8E\xE8\x96\xDF\x82\xB7\n"
     "\x83v\x83\x8C\x81[\x81"
     "ACtrl+Shift+Z / Ctrl+Y: \x82\xE2\x82\xE8\x92\xBC\x82\xB7\n"
     "\x89\xF0\x93\x9A\x95\x5C\x8E\xA6\x81"
     "AHome / End / Left / Right: \x90\xE6\x93\xAA / \x8D\xC5\x8C\xE3 / \x96\xDF\x82\xE9 / \x90i\x82\xDE\n"
     "\x89\xF0\x93\x9A\x95\x5C\x8E\xA6\x81"
     "ASpace: \x98"
     "A\x91\xB1 / \x92\xE2\x8E~\n"
     "F1: \x82\xB1\x82\xCC\x83L\x81[\x82\xCC\x88\xEA\x97\x97"},
    {"There is no report to copy.",   // MESSAGE_NOTHING_TO_COPY: コピーするレポートがありません。
     "\x83R\x83s\x81[\x82\xB7\x82\xE9\x83\x8C\x83|\x81[\x83g\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81"
     "B"},
};
static_assert(sizeof MESSAGE_PAIRS / sizeof MESSAGE_PAIRS[0] == MESSAGE_COUNT, "one pair per MessageId");

// Every language value but 0 reads the Japanese column, so that a value the settings file
// brought in (2, -1, ...) indexes no row out of bounds.
int LanguageColumn() { return language == 0 ? 0 : 1; }

// Controls whose caption is one fixed row, in the order they are set.
struct FixedCaption {
    int id;
    int row;
};
const FixedCaption FIXED_CAPTIONS[] = {
    {ID_MENU_GROUP, ROW_MENU},
    {ID_EDIT, ROW_EDIT},
};
const FixedCaption FIXED_CAPTIONS_AFTER_PLAY[] = {
    {ID_SOLVE, ROW_SOLVER},    {ID_TIME_UNIT, ROW_SEC},       {ID_SOLUTION_GROUP, ROW_SOLUTION},
    {ID_TOP, ROW_TOP},         {ID_STEP_BACK, ROW_STEP_BACK}, {ID_STEP_FORWARD, ROW_STEP_FORWARD},
    {ID_AUTO, ROW_AUTO},       {ID_STEP_OF_UNIT, ROW_STEPS},  {ID_PLAY_STEPS_UNIT, ROW_STEPS},
    {ID_RULE_GROUP, ROW_RULE}, {ID_RULE1_LABEL, ROW_RULE1},   {ID_RULE2_LABEL, ROW_RULE2},
};

}   // namespace

const char *RowText(int row) {
    if (row < 0 || row >= TEXT_ROWS) return "";
    return TextTable[row][LanguageColumn()];
}

const char *MessageText(int message) {
    if (message < 0 || message >= MESSAGE_COUNT) return "";
    return MESSAGE_PAIRS[message][LanguageColumn()];
}

void ApplyLanguage(DialogHandle dialog) {
    SetWindowCaption(dialog, CaptionTable[LanguageColumn()]);
    for (const FixedCaption &caption : FIXED_CAPTIONS) SetControlText(dialog, caption.id, RowText(caption.row));
    ShowPlayCaption(dialog);
    for (const FixedCaption &caption : FIXED_CAPTIONS_AFTER_PLAY)
        SetControlText(dialog, caption.id, RowText(caption.row));
    SetControlText(dialog, ID_CLEAR_UNDO, RowText(uiMode == Edit ? ROW_CLEAR : ROW_UNDO));
    SetControlText(dialog, ID_COPY, RowText(ROW_COPY));
    const char *hint = uiMode == Edit ? RowText(ROW_HINT_EDIT) : uiMode == Play ? RowText(ROW_HINT_PLAY) : "";
    SetControlText(dialog, ID_HINT, hint);
}

void LanguageSwitch(DialogHandle dialog) {
    language = GetCheck(dialog, ID_JAPANESE) ? 1 : 0;
    ApplyLanguage(dialog);
}

void ShowInformation(DialogHandle dialog, const char *text) {
    ShowMessageBox(dialog, text, RowText(ROW_TITLE), BOX_INFORMATION);
}

void ShowWarning(DialogHandle dialog, const char *text) {
    ShowMessageBox(dialog, text, RowText(ROW_TITLE), BOX_WARNING);
}
