// The text tables byte for byte (the Japanese decoded from Shift-JIS), the lookups by language,
// and the language switch in the window.
#include <cstring>

#include "app/main_dialog.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "app_fixture.h"
#include "resources/dialog_template.h"

namespace {

// Holds the expected wording of the text tables and checks it at two levels. The plain tests read
// TextTable, CaptionTable and the lookups directly: Japanese is decoded to UTF-8 for comparison
// with readable literals, and a selection is also compared as raw bytes. The LanguageTest cases
// drive the dialog, switching language with ID_JAPANESE and reading back the controls, the
// caption, the message boxes and the saved setting. Both levels share settings.language, so a
// plain test that changes it must restore it for the tests that follow.
struct ExpectedRow {
    int row;
    const char *english;
    const char *japanese;   // UTF-8
};

// Sized by TEXT_ROWS, so an entry too many does not compile, but one too few does: the gap is
// filled with row 0 and null texts. A row added to the table needs its entry here.
const ExpectedRow ROWS[TEXT_ROWS] = {
    {ROW_MENU, "Menu", "メニュー"},
    {ROW_EDIT, "Edit", "編集"},
    {ROW_PLAY, "Play", "プレー"},
    {ROW_RESTART, "ReStart", "最初から"},
    {ROW_SOLVER, "Solver", "ソルバー"},
    {ROW_CANCEL, "Cancel", "中止"},
    {ROW_SEC, "sec", "秒"},
    {ROW_SOLUTION, "Solution", "解答表示"},
    {ROW_TOP, "Top", "先頭"},
    {ROW_STEP_BACK, "Undo", "戻る"},
    {ROW_STEP_FORWARD, "Redo", "進む"},
    {ROW_AUTO, "Auto", "連続"},
    {ROW_PAUSE, "Pause", "停止"},
    {ROW_STEPS, "Steps", "手"},
    {ROW_RULE, "Rule", "ルール"},
    {ROW_RULE1, "Continuous Movement", "連続移動を１手とする"},
    {ROW_RULE2, "Can push other pieces", "他の駒を押して動かせる"},
    {ROW_CLEAR, "Clear", "初期化"},
    {ROW_UNDO, "Undo", "1手戻す"},
    {ROW_COPY, "Copy", "コピー"},
    {ROW_HINT_EDIT, "Drag the mouse to place the pieces.", "マウスをドラッグして駒を配置して下さい"},
    {ROW_HINT_PLAY, "Drag the mouse to move piece.", "マウスをドラッグして駒を動かして下さい"},
    {ROW_TITLE, "Trandel Solver", "Trandelソルバー"},
    {ROW_MENU_OPEN, "Open layout...\tCtrl+O", "配置を開く...\tCtrl+O"},
    {ROW_MENU_SAVE, "Save layout...\tCtrl+S", "配置を保存...\tCtrl+S"},
    {ROW_MENU_COPY, "Copy layout", "配置をコピー"},
    {ROW_MENU_PASTE, "Paste layout\tCtrl+V", "配置を貼り付け\tCtrl+V"},
    {ROW_MENU_HOW_HARD, "How hard is this?", "この配置の難しさは?"},
    {ROW_MENU_HARDEST, "Hardest layout of these pieces", "この駒の最難の配置"},
    {ROW_MENU_RANDOM, "A random layout of these pieces", "この駒のランダムな配置"},
    {ROW_OPEN_TITLE, "Open layout", "配置を開く"},
    {ROW_SAVE_TITLE, "Save layout", "配置を保存"},
    {ROW_LAYOUT_FILTER, "Layouts (*.quib)", "配置 (*.quib)"},
    {ROW_MENU_HELP, "Keys and how to play\tF1", "キーと遊び方\tF1"},
};

struct ExpectedMessage {
    int message;
    const char *english;
    // UTF-8 as well, to be compared with the decoded lookup.
    const char *japanese;
};

// Unlike ROWS this array takes its size from its entries, so a new message is checked only once it
// is listed here. The formats are compared unexpanded, with %d, %s and %% as they stand. The
// placeholders come in the same order in both languages, so one argument list fits either format;
// a translation that swaps them would break that.
const ExpectedMessage MESSAGES[] = {
    {MESSAGE_CONGRATULATIONS, "Congratulations.", "解けました。"},
    {MESSAGE_COPIED, "Copied to clipboard.", "クリップボードにコピーしました。"},
    {MESSAGE_OVERFLOW, "Overflow.", "探索域が不足です。"},
    {MESSAGE_UNSOLVABLE, "Unsolvable.", "解が存在しません。"},
    {MESSAGE_SOLVED, "Solved. Optimal %d Steps.", "解けました。最短 %d 手"},
    {MESSAGE_CANCELED, "Canceled.", "中止しました。"},
    {MESSAGE_OUT_OF_MEMORY, "Out of memory.", "Out of memory."},
    {MESSAGE_CANNOT_OPEN, "Cannot open %s: %s", "%sを開けません: %s"},
    {MESSAGE_FILE_FAULT, "%s: line %d, column %d: %s", "%s: %d行目 %d列目: %s"},
    {MESSAGE_CLIPBOARD_FAULT, "Clipboard: line %d, column %d: %s", "クリップボード: %d行目 %d列目: %s"},
    {MESSAGE_CLIPBOARD_EMPTY, "The clipboard holds no layout.", "クリップボードに配置がありません。"},
    {MESSAGE_CANNOT_SAVE, "Cannot save %s: %s. The file there is as it was.",
     "%sを保存できません: %s。そこにあったファイルはそのままです。"},
    {MESSAGE_ANALYSING, "Analysing every layout of these pieces...", "この駒のすべての配置を解析しています..."},
    {MESSAGE_RANK, "%d steps: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",
     "%d手: この駒の解ける配置の%s %%より難しい（解ける配置は%s通り）。最難は%d手。"},
    {MESSAGE_RANK_ONE_STEP,
     "%d step: harder than %s %% of the %s solvable layouts of these pieces; the hardest needs %d.",
     "%d手: この駒の解ける配置の%s %%より難しい（解ける配置は%s通り）。最難は%d手。"},
    {MESSAGE_RANK_UNSOLVABLE, "Unsolvable, as are %s %% of the %s layouts of these pieces.",
     "解けません。この駒の配置の%s %%は解けません（全%s通り）。"},
    {MESSAGE_HARDEST, "Hardest layout of these pieces: %d steps (%d of %d).", "この駒の最難の配置: %d手（%d/%d）。"},
    {MESSAGE_RANDOM, "A random layout of these pieces: %d steps.", "この駒のランダムな配置: %d手。"},
    {MESSAGE_NONE_SOLVABLE, "No layout of these pieces is solvable.", "この駒の配置はどれも解けません。"},
    {MESSAGE_NO_PIECE_SET, "These pieces make no layout to analyse.", "この駒では解析できる配置がありません。"},
    {MESSAGE_ANALYSIS_FAILED, "The analysis could not be run.", "解析を実行できませんでした。"},
    {MESSAGE_KEYS,
     "How to play\n"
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
    {MESSAGE_OVERFLOW_ANALYSING, "Overflow. Analysing all layouts...", "探索域不足。全配置を解析中..."},
    {MESSAGE_FOUND_BY_ANALYSIS, "Found by the layout analysis: %d steps.", "配置の解析で見つけた解: %d手"},
    {MESSAGE_NOTHING_TO_COPY, "There is no report to copy.", "コピーするレポートがありません。"},
};

// The Japanese of the captions, the window caption and the solver's and copy's messages as their
// Shift-JIS bytes, written out here byte by byte: the tables are converted from UTF-8 when the
// program is built, and these bytes hold that conversion to the code page the window shows.
struct ExpectedBytes {
    // A table row in ROW_BYTES, a message number in MESSAGE_BYTES.
    int id;
    // A hex escape takes in every hex digit that follows it, so a literal is split where the next
    // character is one: "\x95" followed by "b" in a single literal would be read as the one escape
    // \x95b. Keep these breaks when editing the bytes. The byte 0x5C is the ASCII backslash and is
    // written as an escape for that reason.
    const char *bytes;
};

// Runs from ROW_MENU to ROW_TITLE; the menu and file dialog rows after that are checked only in
// decoded form, through ROWS.
const ExpectedBytes ROW_BYTES[] = {
    {ROW_MENU, "\x83\x81\x83j\x83\x85\x81["},
    {ROW_EDIT, "\x95\xD2\x8FW"},
    {ROW_PLAY, "\x83v\x83\x8C\x81["},
    {ROW_RESTART, "\x8D\xC5\x8F\x89\x82\xA9\x82\xE7"},
    {ROW_SOLVER, "\x83\x5C\x83\x8B\x83o\x81["},
    {ROW_CANCEL, "\x92\x86\x8E~"},
    {ROW_SEC,
     "\x95"
     "b"},
    {ROW_SOLUTION, "\x89\xF0\x93\x9A\x95\x5C\x8E\xA6"},
    {ROW_TOP, "\x90\xE6\x93\xAA"},
    {ROW_STEP_BACK, "\x96\xDF\x82\xE9"},
    {ROW_STEP_FORWARD, "\x90i\x82\xDE"},
    {ROW_AUTO,
     "\x98"
     "A\x91\xB1"},
    {ROW_PAUSE, "\x92\xE2\x8E~"},
    {ROW_STEPS, "\x8E\xE8"},
    {ROW_RULE, "\x83\x8B\x81[\x83\x8B"},
    {ROW_RULE1,
     "\x98"
     "A\x91\xB1\x88\xDA\x93\xAE\x82\xF0\x82P\x8E\xE8\x82\xC6\x82\xB7\x82\xE9"},
    {ROW_RULE2, "\x91\xBC\x82\xCC\x8B\xEE\x82\xF0\x89\x9F\x82\xB5\x82\xC4\x93\xAE\x82\xA9\x82\xB9\x82\xE9"},
    {ROW_CLEAR, "\x8F\x89\x8A\xFA\x89\xBB"},
    {ROW_UNDO, "1\x8E\xE8\x96\xDF\x82\xB7"},
    {ROW_COPY, "\x83R\x83s\x81["},
    {ROW_HINT_EDIT,
     "\x83}\x83"
     "E\x83X\x82\xF0\x83h\x83\x89\x83"
     "b\x83O\x82\xB5\x82\xC4\x8B\xEE\x82\xF0\x94z\x92u\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2"},
    {ROW_HINT_PLAY,
     "\x83}\x83"
     "E\x83X\x82\xF0\x83h\x83\x89\x83"
     "b\x83O\x82\xB5\x82\xC4\x8B\xEE\x82\xF0\x93\xAE\x82\xA9\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2"},
    {ROW_TITLE, "Trandel\x83\x5C\x83\x8B\x83o\x81["},
};
// The window caption has a table of its own, so it is checked apart from ROW_TITLE, although the
// bytes are the same.
const char CAPTION_BYTES[] = "Trandel\x83\x5C\x83\x8B\x83o\x81[";
// Also a selection; the messages not listed here are compared only after decoding.
// MESSAGE_OUT_OF_MEMORY is plain ASCII in both languages.
const ExpectedBytes MESSAGE_BYTES[] = {
    {MESSAGE_CONGRATULATIONS,
     "\x89\xF0\x82\xAF\x82\xDC\x82\xB5\x82\xBD\x81"
     "B"},
    {MESSAGE_COPIED,
     "\x83N\x83\x8A\x83"
     "b\x83v\x83{\x81[\x83h\x82\xC9\x83R\x83s\x81[\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
     "B"},
    {MESSAGE_OVERFLOW,
     "\x92T\x8D\xF5\x88\xE6\x82\xAA\x95s\x91\xAB\x82\xC5\x82\xB7\x81"
     "B"},
    {MESSAGE_UNSOLVABLE,
     "\x89\xF0\x82\xAA\x91\xB6\x8D\xDD\x82\xB5\x82\xDC\x82\xB9\x82\xF1\x81"
     "B"},
    {MESSAGE_SOLVED,
     "\x89\xF0\x82\xAF\x82\xDC\x82\xB5\x82\xBD\x81"
     "B\x8D\xC5\x92Z %d \x8E\xE8"},
    {MESSAGE_CANCELED,
     "\x92\x86\x8E~\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
     "B"},
    {MESSAGE_OUT_OF_MEMORY, "Out of memory."},
};

// Each table-driven control and the row it shows in Play with no step made.
struct Shown {
    int id;
    int row;
};
// Two controls share ROW_STEPS. The rows given for ID_PLAY, ID_CLEAR_UNDO and ID_HINT depend on
// the mode or the step count, so this list does not fit Edit mode.
const Shown PLAY_CAPTIONS[] = {
    {ID_MENU_GROUP, ROW_MENU}, {ID_EDIT, ROW_EDIT},           {ID_PLAY, ROW_PLAY},
    {ID_SOLVE, ROW_SOLVER},    {ID_TIME_UNIT, ROW_SEC},       {ID_SOLUTION_GROUP, ROW_SOLUTION},
    {ID_TOP, ROW_TOP},         {ID_STEP_BACK, ROW_STEP_BACK}, {ID_STEP_FORWARD, ROW_STEP_FORWARD},
    {ID_AUTO, ROW_AUTO},       {ID_STEP_OF_UNIT, ROW_STEPS},  {ID_PLAY_STEPS_UNIT, ROW_STEPS},
    {ID_RULE_GROUP, ROW_RULE}, {ID_RULE1_LABEL, ROW_RULE1},   {ID_RULE2_LABEL, ROW_RULE2},
    {ID_CLEAR_UNDO, ROW_UNDO}, {ID_COPY, ROW_COPY},           {ID_HINT, ROW_HINT_PLAY},
};

// Every field is zero-padded after its text, so a field read at its offset holds the text alone.
int FieldIsPadded(const char *field, int size) {
    // strnlen stops at the field's size, so a field without a terminator is not read past its end.
    std::size_t length = strnlen(field, static_cast<std::size_t>(size));
    // A text that fills the field leaves no room for its zero byte and is rejected: with 40 bytes,
    // 39 is the longest that passes.
    if (length >= static_cast<std::size_t>(size)) return 0;
    // For "Menu" in a 40-byte field this checks bytes 4 to 39.
    for (int i = static_cast<int>(length); i < size; ++i)
        if (field[i] != '\0') return 0;
    return 1;
}

TEST(TextTableTest, EveryRowIsTheIntendedText) {
    for (const ExpectedRow &expected : ROWS) {
        SCOPED_TRACE(expected.row);
        EXPECT_STREQ(TextTable[expected.row][0], expected.english);
        // Decoded first, so a failure prints readable text instead of Shift-JIS bytes.
        EXPECT_EQ(ShiftJisToUtf8(TextTable[expected.row][1]), expected.japanese);
        EXPECT_TRUE(FieldIsPadded(TextTable[expected.row][0], TEXT_FIELD));
        EXPECT_TRUE(FieldIsPadded(TextTable[expected.row][1], TEXT_FIELD));
        // Row r, language l starts at byte r x 80 + l x 40.
        const char *flat = &TextTable[0][0][0];
        // Holds the table to one contiguous block without gaps: the Japanese of row 3 starts at 3
        // x 2 x 40 + 40 = 280.
        EXPECT_EQ(flat + expected.row * 2 * TEXT_FIELD + TEXT_FIELD, TextTable[expected.row][1]);
    }
    EXPECT_STREQ(CaptionTable[0], "Trandel Solver");
    EXPECT_EQ(ShiftJisToUtf8(CaptionTable[1]), "Trandelソルバー");
    EXPECT_TRUE(FieldIsPadded(CaptionTable[0], CAPTION_FIELD));
    EXPECT_TRUE(FieldIsPadded(CaptionTable[1], CAPTION_FIELD));
    // The full-width one of row 15 and the ASCII one of row 18.
    EXPECT_NE(std::strstr(TextTable[ROW_RULE1][1], "\x82\x50"), nullptr);
    // A single ASCII byte here, where the rule's text has the two-byte form.
    EXPECT_EQ(TextTable[ROW_UNDO][1][0], '1');
}

TEST(TextTableTest, TheJapaneseIsTheShiftJisBytes) {
    for (const ExpectedBytes &expected : ROW_BYTES) {
        SCOPED_TRACE(expected.id);
        // Compared without decoding, so a conversion that yields other bytes for the same
        // characters is caught too.
        EXPECT_STREQ(TextTable[expected.id][1], expected.bytes);
    }
    EXPECT_STREQ(CaptionTable[1], CAPTION_BYTES);
    // MessageText takes no language and reads the global setting, so the setting is changed for
    // the loop and put back afterwards. EXPECT checks carry on after a failure and so reach the
    // restore; an ASSERT in the loop would return before it.
    const int saved = settings.language;
    settings.language = 1;
    for (const ExpectedBytes &expected : MESSAGE_BYTES) {
        SCOPED_TRACE(expected.id);
        EXPECT_STREQ(MessageText(expected.id), expected.bytes);
    }
    settings.language = saved;
}

TEST(TextTableTest, LookupsFollowTheLanguage) {
    const int saved = settings.language;
    struct Case {
        int language;
        // 1 when the lookups must give the Japanese text.
        int japanese;
    };
    // Used directly as an index, 2 and -1 would fall outside the two language columns, so the
    // lookups have to turn the setting into 0 or 1 first.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};   // anything but 0 is Japanese
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        settings.language = c.language;
        // Goes through all rows and messages again for each setting, so a lookup that treats the
        // setting differently from the others shows up.
        for (const ExpectedRow &expected : ROWS)
            EXPECT_EQ(ShiftJisToUtf8(RowText(expected.row)), c.japanese ? expected.japanese : expected.english);
        for (const ExpectedMessage &expected : MESSAGES)
            EXPECT_EQ(ShiftJisToUtf8(MessageText(expected.message)), c.japanese ? expected.japanese : expected.english);
    }
    // One past the last row, then one before the first: both ends of the range are checked. The
    // setting is still -1 from the last case.
    EXPECT_STREQ(RowText(TEXT_ROWS), "");
    EXPECT_STREQ(RowText(-1), "");
    EXPECT_STREQ(MessageText(99), "");
    settings.language = saved;
}

class LanguageTest : public AppTest {
  protected:
    // The argument picks the table column, 0 for English and 1 for Japanese. The expected texts
    // come from the tables themselves, so this checks that each control shows the right row, while
    // the wording is left to the table tests.
    void ExpectShownIn(int japanese) {
        for (const Shown &shown : PLAY_CAPTIONS) {
            // Once a step is on record the button offers a restart, so its row follows the step
            // count and not the list.
            int row = shown.id == ID_PLAY && gameRecord.stepCount != 0 ? ROW_RESTART : shown.row;
            // The row listed for the hint holds in Play alone; tests in other modes check that
            // control themselves.
            if (shown.id == ID_HINT && dialogState.uiMode != Play) continue;
            EXPECT_EQ(Text(shown.id), ShiftJisToUtf8(TextTable[row][japanese])) << shown.id;
        }
        EXPECT_EQ(Caption(), ShiftJisToUtf8(CaptionTable[japanese]));
        // Texts no table covers stay as they are.
        EXPECT_EQ(Text(ID_RULE1_NO), "No");
        EXPECT_EQ(Text(ID_RULE1_YES), "Yes");
        EXPECT_EQ(Text(ID_RULE2_NO), "No");
        EXPECT_EQ(Text(ID_RULE2_YES), "Yes");
        EXPECT_EQ(Text(ID_JAPANESE), "JPN");
    }
};

TEST_F(LanguageTest, SwitchingBackAndForthInPlay) {
    // The dialog opens in English, which the first click relies on.
    ExpectShownIn(0);
    Click(ID_JAPANESE);
    EXPECT_EQ(settings.language, 1);
    ExpectShownIn(1);
    // The button toggles, so a second click has to bring back the English texts everywhere, not
    // just the setting.
    Click(ID_JAPANESE);
    EXPECT_EQ(settings.language, 0);
    ExpectShownIn(0);
}

TEST_F(LanguageTest, SwitchingInPlayAfterAStep) {
    // Cell 16 to cell 17 is one step, which turns the ID_PLAY caption into the restart text before
    // the language changes.
    MoveSmallPiece(16, 17);
    Click(ID_JAPANESE);
    // Literals, because ExpectShownIn would accept a wrong text that is also in the table.
    EXPECT_EQ(Text(ID_PLAY), "最初から");
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "1手戻す");
    EXPECT_EQ(Text(ID_HINT), "マウスをドラッグして駒を動かして下さい");
    ExpectShownIn(1);
    // Nothing but the texts changed.
    EXPECT_EQ(gameRecord.stepCount, 1);
    // The count is a number outside the text tables, and the switch must neither clear it nor
    // write over it.
    EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
    EXPECT_EQ(dialogState.uiMode, Play);
    Click(ID_JAPANESE);
    // Back in English the caption must still be the restart text: the switch has to look at the
    // step count again and not fall back to ROW_PLAY.
    EXPECT_EQ(Text(ID_PLAY), "ReStart");
}

TEST_F(LanguageTest, SwitchingInSolutionOnALaterStep) {
    MoveSmallPiece(16, 17);
    // The mode is set directly, so no solver run is needed to reach Solution.
    SetUiMode(dialogState.mainDialog, Solution);
    // Set by hand to a count other than 1, since the restart caption has to hold for any count but
    // 0.
    gameRecord.stepCount = 2;
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "最初から");
    EXPECT_EQ(Text(ID_HINT), "");
    // Changing the language rewrites the captions without leaving the mode.
    EXPECT_EQ(dialogState.uiMode, Solution);
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "ReStart");
    EXPECT_EQ(Text(ID_HINT), "");
}

TEST_F(LanguageTest, TheEditModeCaptionsInJapanese) {
    // Edit comes first, so that the language click has to refresh the captions of Edit and not
    // those of Play.
    Click(ID_EDIT);
    Click(ID_JAPANESE);
    // The same button shows ROW_CLEAR in Edit and ROW_UNDO in Play.
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "初期化");
    EXPECT_EQ(Text(ID_HINT), "マウスをドラッグして駒を配置して下さい");
    // With no step made the button keeps its play caption, not the restart one.
    EXPECT_EQ(Text(ID_PLAY), "プレー");
}

TEST_F(LanguageTest, BoxesUseTheLanguageOnShow) {
    Click(ID_JAPANESE);
    // The text is looked up after the click, so it is already Japanese when it is passed in; the
    // title is chosen when the box is shown.
    ShowInformation(dialogState.mainDialog, MessageText(MESSAGE_CANCELED));
    // An ASSERT, because boxes[0] below must not be read when no box was recorded.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "中止しました。");
    EXPECT_EQ(boxes[0].title, "Trandelソルバー");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    // The file is read after the dialog has closed, and it must then hold the language chosen by
    // the click.
    CloseDialog();
    EXPECT_EQ(IniValue(ReadSettingsFile(), "QUIB", "Lang"), "1");
}

}   // namespace
