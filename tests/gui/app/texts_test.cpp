// The text tables byte for byte (the Japanese decoded from Shift-JIS), the lookups by language,
// and the language switch in the window.
#include <cstring>

#include "app/main_dialog.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "app_fixture.h"
#include "resources/dialog_template.h"

namespace {

struct ExpectedRow {
    int row;
    const char *english;
    const char *japanese;   // UTF-8
};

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
    const char *japanese;
};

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
     "F1: these keys",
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
     "F1: このキーの一覧"},
    {MESSAGE_NOTHING_TO_COPY, "There is no report to copy.", "コピーするレポートがありません。"},
};

// Each table-driven control and the row it shows in Play with no step made.
struct Shown {
    int id;
    int row;
};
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
    std::size_t length = strnlen(field, static_cast<std::size_t>(size));
    if (length >= static_cast<std::size_t>(size)) return 0;
    for (int i = static_cast<int>(length); i < size; ++i)
        if (field[i] != '\0') return 0;
    return 1;
}

TEST(TextTableTest, EveryRowIsTheIntendedText) {
    for (const ExpectedRow &expected : ROWS) {
        SCOPED_TRACE(expected.row);
        EXPECT_STREQ(TextTable[expected.row][0], expected.english);
        EXPECT_EQ(ShiftJisToUtf8(TextTable[expected.row][1]), expected.japanese);
        EXPECT_TRUE(FieldIsPadded(TextTable[expected.row][0], TEXT_FIELD));
        EXPECT_TRUE(FieldIsPadded(TextTable[expected.row][1], TEXT_FIELD));
        // Row r, language l starts at byte r x 80 + l x 40.
        const char *flat = &TextTable[0][0][0];
        EXPECT_EQ(flat + expected.row * 2 * TEXT_FIELD + TEXT_FIELD, TextTable[expected.row][1]);
    }
    EXPECT_STREQ(CaptionTable[0], "Trandel Solver");
    EXPECT_EQ(ShiftJisToUtf8(CaptionTable[1]), "Trandelソルバー");
    EXPECT_TRUE(FieldIsPadded(CaptionTable[0], CAPTION_FIELD));
    EXPECT_TRUE(FieldIsPadded(CaptionTable[1], CAPTION_FIELD));
    // The full-width one of row 15 and the ASCII one of row 18.
    EXPECT_NE(std::strstr(TextTable[ROW_RULE1][1], "\x82\x50"), nullptr);
    EXPECT_EQ(TextTable[ROW_UNDO][1][0], '1');
}

TEST(TextTableTest, LookupsFollowTheLanguage) {
    const int saved = language;
    struct Case {
        int language;
        int japanese;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};   // anything but 0 is Japanese
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        language = c.language;
        for (const ExpectedRow &expected : ROWS)
            EXPECT_EQ(ShiftJisToUtf8(RowText(expected.row)), c.japanese ? expected.japanese : expected.english);
        for (const ExpectedMessage &expected : MESSAGES)
            EXPECT_EQ(ShiftJisToUtf8(MessageText(expected.message)), c.japanese ? expected.japanese : expected.english);
    }
    EXPECT_STREQ(RowText(TEXT_ROWS), "");
    EXPECT_STREQ(RowText(-1), "");
    EXPECT_STREQ(MessageText(99), "");
    language = saved;
}

class LanguageTest : public AppTest {
  protected:
    void ExpectShownIn(int japanese) {
        for (const Shown &shown : PLAY_CAPTIONS) {
            int row = shown.id == ID_PLAY && gameRecord.stepCount != 0 ? ROW_RESTART : shown.row;
            if (shown.id == ID_HINT && uiMode != Play) continue;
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
    ExpectShownIn(0);
    Click(ID_JAPANESE);
    EXPECT_EQ(language, 1);
    ExpectShownIn(1);
    Click(ID_JAPANESE);
    EXPECT_EQ(language, 0);
    ExpectShownIn(0);
}

TEST_F(LanguageTest, SwitchingInPlayAfterAStep) {
    MoveSmallPiece(16, 17);
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "最初から");
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "1手戻す");
    EXPECT_EQ(Text(ID_HINT), "マウスをドラッグして駒を動かして下さい");
    ExpectShownIn(1);
    // Nothing but the texts changed.
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
    EXPECT_EQ(uiMode, Play);
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "ReStart");
}

TEST_F(LanguageTest, SwitchingInSolutionOnALaterStep) {
    MoveSmallPiece(16, 17);
    SetUiMode(mainDialog, Solution);
    gameRecord.stepCount = 2;
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "最初から");
    EXPECT_EQ(Text(ID_HINT), "");
    EXPECT_EQ(uiMode, Solution);
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_PLAY), "ReStart");
    EXPECT_EQ(Text(ID_HINT), "");
}

TEST_F(LanguageTest, TheEditModeCaptionsInJapanese) {
    Click(ID_EDIT);
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "初期化");
    EXPECT_EQ(Text(ID_HINT), "マウスをドラッグして駒を配置して下さい");
    EXPECT_EQ(Text(ID_PLAY), "プレー");
}

TEST_F(LanguageTest, BoxesUseTheLanguageOnShow) {
    Click(ID_JAPANESE);
    ShowInformation(mainDialog, MessageText(MESSAGE_CANCELED));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "中止しました。");
    EXPECT_EQ(boxes[0].title, "Trandelソルバー");
    EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
    CloseDialog();
    EXPECT_EQ(IniValue(ReadSettingsFile(), "QUIB", "Lang"), "1");
}

}   // namespace
