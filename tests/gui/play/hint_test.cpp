// The hint with real key events: its text and steps against the solver's own optimum from the
// position, the record and report it leaves alone, an unsolvable position, and texts that fit the
// hint line. Commands given while the search runs: hint_race_test.cpp.
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "aids_fixture.h"
#include "play/hint.h"
#include "window/texts.h"
#include "layout_picture.h"
#include "model/search_node.h"
#include "play/keyboard_play.h"
#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/view_layout.h"
#include "editor/editor.h"

namespace {

constexpr int DRAG_DISTANCE = 45;
constexpr int B4 = 13;
const QRgb HINT_PIXEL = qRgb(255, 190, 0);   // the core of the hint's marks
// The classic layout after its small piece B4 went down to B5, and the positions that piece
// reaches from there on its own: on to C5, or back to B4 (the classic layout itself).
const std::vector<std::string> AFTER_B4_B5 = {"|@@|", "|@@|", "|--|", "|.*|", "**.*"};
const std::vector<std::string> ON_TO_C5 = {"|@@|", "|@@|", "|--|", "|.*|", "*.**"};
// Only the horizontal pieces can move, and never far enough to let the big piece reach the goal.
const std::vector<std::string> UNSOLVABLE = {"@@--", "@@--", "----", "----", "--.."};

int SearchSteps(const LayoutGrid &layout, RuleFlags rules) {
    return SolveIntoRecord(layout, rules) == Solved ? gameRecord.solutionLength : -1;
}

struct ShownHint {
    std::string from, to;
    int steps = -1;
};

ShownHint ParseHint(const std::string &text) {
    static const std::regex form("Hint: ([A-D][1-5]) to ([A-D][1-5]), ([0-9]+) steps? left\\.");
    std::smatch match;
    ShownHint hint;
    if (std::regex_match(text, match, form)) hint = {match[1], match[2], std::stoi(match[3])};
    return hint;
}

int CellNamed(const std::string &name) { return (name[0] - 'A') + (name[1] - '1') * BOARD_COLUMNS; }

int ArrowToward(int from, int to) {
    switch (to - from) {
    case -BOARD_COLUMNS: return Qt::Key_Up;
    case BOARD_COLUMNS: return Qt::Key_Down;
    case -1: return Qt::Key_Left;
    default: return Qt::Key_Right;
    }
}

using HintTest = AidsTest;

TEST_F(HintTest, AfterAKnownFirstMoveTheHintGivesTheOptimumFromThere) {
    for (int continuous : {0, 1}) {
        for (int push : {0, 1}) {
            SCOPED_TRACE("continuous " + std::to_string(continuous) + " push " + std::to_string(push));
            const RuleFlags rules{continuous, push};
            settings.continuousMovement = continuous;
            settings.pushOthers = push;
            DefineLayout(CLASSIC_LAYOUT);
            Click(ID_PLAY);
            DragCell(B4, StepDown, DRAG_DISTANCE);
            ASSERT_EQ(puzzle.currentLayout, LayoutFromPicture(AFTER_B4_B5));
            const int nodes = gameRecord.nodeCount;
            std::vector<SearchNode> record(gameRecord.nodes, gameRecord.nodes + nodes);
            const std::string report = reportState.reportText;

            HintAndWait();
            const ShownHint hint = ParseHint(Text(ID_HINT));
            ASSERT_GE(hint.steps, 0) << Text(ID_HINT);
            // No step, no record, no mode change: the game goes on as it was.
            EXPECT_EQ(dialogState.uiMode, Play);
            EXPECT_EQ(gameRecord.stepCount, 1);
            EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
            ASSERT_EQ(gameRecord.nodeCount, nodes);
            EXPECT_EQ(std::memcmp(record.data(), gameRecord.nodes, sizeof(SearchNode) * nodes), 0);
            EXPECT_TRUE(BoardsAgree());
            EXPECT_EQ(reportState.reportText, report);
            EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 1);
            EXPECT_TRUE(boxes.empty());
            // The piece to move is marked: the hint's path starts at its centre.
            const int from = CellNamed(hint.from), to = CellNamed(hint.to);
            EXPECT_EQ(hintMarks.hintCell, from);
            const int kind = AnchorKind(puzzle.currentLayout[from]);
            ASSERT_NE(kind, 0) << hint.from << " holds no piece's anchor";
            EXPECT_EQ(SurfaceImageForTest(setup.backBuffer)
                              ->pixel(CellLeft(from) + MARKER_OFFSETS[kind].x + 15,
                                      CellTop(from) + MARKER_OFFSETS[kind].y + 15) |
                          0xFF000000u,
                      HINT_PIXEL);
            EXPECT_EQ(hintMarks.hintPath[0], from);
            EXPECT_EQ(hintMarks.hintPath[1], to);

            // The hinted move, made from the keyboard, leaves the promised steps minus those it cost.
            FocusBoard();
            FrameTo(from);
            Key(Qt::Key_Space);
            Key(ArrowToward(from, to));
            Key(Qt::Key_Space);
            ASSERT_EQ(gameRecord.nodeCount, nodes + 1) << "the hinted move was not allowed";
            EXPECT_EQ(hintMarks.hintCell, -1);
            EXPECT_EQ(Text(ID_HINT), "Drag the mouse to move piece.");
            const int cost = gameRecord.stepCount - 1;
            HintAndWait();
            EXPECT_EQ(ParseHint(Text(ID_HINT)).steps, hint.steps - cost) << Text(ID_HINT);

            // The solver's optimum from the position: counted from scratch it charges the first
            // step; under continuous movement the piece that moved last may move on for free, so
            // the positions it reaches alone, searched from scratch, count too.
            int expected = SearchSteps(LayoutFromPicture(AFTER_B4_B5), rules);
            if (continuous) {
                for (const LayoutGrid &further : {LayoutFromPicture(ON_TO_C5), CLASSIC_LAYOUT})
                    expected = std::min(expected, SearchSteps(further, rules));
            }
            EXPECT_EQ(hint.steps, expected);
        }
    }
}

TEST_F(HintTest, ThePieceThatMovedLastMovesOnWithoutAStep) {
    // The small piece just moved from A5 into B5, in the big piece's way. Moving it back on costs
    // no step under continuous movement; a search from the position alone charges one for it.
    const std::vector<std::string> start = {"....", "....", ".@@.", ".@@.", "*.*."};
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    StartGame(start);
    DragCell(16, StepRight, DRAG_DISTANCE);
    ASSERT_EQ(puzzle.currentLayout[17], Small);
    HintAndWait();
    const ShownHint hint = ParseHint(Text(ID_HINT));
    EXPECT_EQ(hint.from, "B5");
    EXPECT_EQ(hint.to, "A5");
    const RuleFlags rules{1, 0};
    const LayoutGrid position = puzzle.currentLayout;
    const int fromBack = SearchSteps(LayoutFromPicture(start), rules);   // moved back: the start
    EXPECT_EQ(hint.steps, fromBack);
    EXPECT_LT(fromBack, SearchSteps(position, rules));
}

TEST_F(HintTest, AnUnsolvablePositionSaysSoInBothLanguages) {
    StartGame(UNSOLVABLE);
    HintAndWait();
    EXPECT_EQ(Text(ID_HINT), "No solution from here.");
    EXPECT_EQ(hintMarks.hintCell, -1);
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_TRUE(boxes.empty());
    Click(ID_JAPANESE);
    EXPECT_EQ(Text(ID_HINT), ShiftJisToUtf8(MessageText(MESSAGE_HINT_UNSOLVABLE)));
    EXPECT_EQ(Text(ID_HINT), "ここからは解けません。");
    // A move ends the hint.
    DragCell(16, StepRight, DRAG_DISTANCE);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(Text(ID_HINT), ShiftJisToUtf8(RowText(ROW_HINT_PLAY)));
}

TEST_F(HintTest, EveryHintTextFitsTheHintLine) {
    QWidget *line = ControlWidgetForTest(dialogState.mainDialog, ID_HINT);
    ASSERT_NE(line, nullptr);
    for (int japanese : {0, 1}) {
        settings.language = japanese;
        char widest[128];
        std::snprintf(widest, sizeof widest, MessageText(MESSAGE_HINT), "D5", "D5", NO_SOLUTION - 1);
        for (const char *text : {static_cast<const char *>(widest), MessageText(MESSAGE_HINT_UNSOLVABLE),
                                 MessageText(MESSAGE_HINT_OVERFLOW)}) {
            const QString shown = QString::fromStdString(ShiftJisToUtf8(text));
            EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(shown), line->contentsRect().width())
                << shown.toStdString();
        }
    }
    settings.language = 0;
}

}   // namespace
