// Keyboard play with real key events: the focus of the board view and its frame, picking up and
// moving a piece, Ctrl+Z, the solution keys (End included), and a whole optimal solution played from the keyboard.
#include <QImage>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "aids_fixture.h"
#include "app/main_dialog.h"
#include "model/search_node.h"
#include "play/keyboard_play.h"
#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/view_layout.h"

namespace {

constexpr int DRAG_DISTANCE = 45;   // past every release threshold, short of a crossing
constexpr int TAB_LIMIT = 40;       // more than the dialog has controls
constexpr int A1 = 0, B4 = 13, B5 = 17, C5 = 18, D5 = 19;
const QRgb MARKER_PIXEL = qRgb(150, 150, 255);
const QRgb FRAME_PIXEL = qRgb(20, 20, 140);

using Moves = std::vector<std::pair<int, int>>;   // mailbox anchors before and after

int ArrowKey(int direction) {
    switch (direction) {
    case StepUp: return Qt::Key_Up;
    case StepDown: return Qt::Key_Down;
    case StepLeft: return Qt::Key_Left;
    default: return Qt::Key_Right;
    }
}

// The dark core of the focus frame's left edge.
int FrameShownOn(int cell) { return ViewPixel(CellLeft(cell) + FOCUS_LINE_WIDTH, CellTop(cell) + 40) == FRAME_PIXEL; }

class KeyboardPlayTest : public AidsTest {
  protected:
    // Each move as a held piece's arrow key; a piece moving on from where it stopped stays held.
    void PlayFromKeyboard(const Moves &moves) {
        FocusBoard();
        ASSERT_TRUE(keyFocus.boardFocused);
        for (std::size_t k = 0; k < moves.size(); ++k) {
            const int cell = mailboxToCell[moves[k].first];
            if (keyFocus.keyHeldCell < 0) {
                FrameTo(cell);
                Key(Qt::Key_Space);
                ASSERT_EQ(keyFocus.keyHeldCell, cell) << "move " << k;
            }
            ASSERT_EQ(keyFocus.keyHeldCell, cell) << "move " << k;
            Key(ArrowKey(DirectionOfStep(moves[k].second - moves[k].first)));
            ASSERT_EQ(gameRecord.nodeCount, static_cast<int>(k) + 2) << "move " << k;
            if (k + 1 < moves.size() && moves[k + 1].first != moves[k].second) Key(Qt::Key_Space);
        }
    }
};

// The frame shows only after the keyboard's navigation keys, and goes with mouse input.
TEST_F(KeyboardPlayTest, TheViewTakesTheFocusByClickAndByTabAndShowsTheFrameToTheKeyboard) {
    StartClassic(1, 0);
    EXPECT_FALSE(keyFocus.boardFocused);
    EXPECT_FALSE(FrameShownOn(keyFocus.focusCell));
    FocusBoard();
    EXPECT_TRUE(keyFocus.boardFocused);
    EXPECT_FALSE(FrameShownOn(keyFocus.focusCell)) << "shown after a click";
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));

    Click(ID_COPY);   // a button takes the focus away
    boxes.clear();
    EXPECT_FALSE(keyFocus.boardFocused);
    EXPECT_FALSE(FrameShownOn(keyFocus.focusCell));
    for (int presses = 0; presses < TAB_LIMIT && !keyFocus.boardFocused; ++presses) Key(Qt::Key_Tab);
    EXPECT_TRUE(keyFocus.boardFocused);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));

    // A press on the board puts the frame on the pressed cell, hidden until the next key.
    PressCell(D5);
    ReleaseFromCentre(0, 0);
    EXPECT_EQ(keyFocus.focusCell, D5);
    EXPECT_FALSE(FrameShownOn(D5));
    // The arrows move the frame and stop at the board's edges.
    Key(Qt::Key_Right);
    EXPECT_TRUE(FrameShownOn(D5));
    Key(Qt::Key_Down);
    EXPECT_EQ(keyFocus.focusCell, D5);
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
    EXPECT_EQ(keyFocus.focusCell, D5 - 5);
    EXPECT_TRUE(FrameShownOn(D5 - 5));
    EXPECT_FALSE(FrameShownOn(D5));
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(KeyboardPlayTest, SpacePicksUpArrowsMoveAndCtrlZUndoes) {
    StartClassic(1, 0);
    FocusBoard();
    FrameTo(B5);
    Key(Qt::Key_Space);   // an empty cell: nothing to hold
    EXPECT_EQ(keyFocus.keyHeldCell, -1);
    FrameTo(B4);
    Key(Qt::Key_Space);
    ASSERT_EQ(keyFocus.keyHeldCell, B4);
    // Held: the marker at the piece's centre, the piece on its cell.
    EXPECT_EQ(ViewPixel(CellLeft(B4) + 37, CellTop(B4) + 37), MARKER_PIXEL);
    Key(Qt::Key_Up);      // the horizontal piece blocks the way: no move
    Key(Qt::Key_Right);   // and so does the small piece on C4
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(keyFocus.keyHeldCell, B4);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);   // the same piece on: one step with continuous movement
    EXPECT_EQ(puzzle.currentLayout[C5], Small);
    EXPECT_EQ(puzzle.currentLayout[B4], Empty);
    EXPECT_EQ(gameRecord.nodeCount, 3);
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
    EXPECT_EQ(keyFocus.keyHeldCell, C5);
    EXPECT_EQ(keyFocus.focusCell, C5);   // the frame went along
    EXPECT_TRUE(BoardsAgree());
    Key(Qt::Key_Space);
    EXPECT_EQ(keyFocus.keyHeldCell, -1);
    Key(Qt::Key_Left);   // the frame moves again, the piece stays
    EXPECT_EQ(keyFocus.focusCell, B5);
    EXPECT_EQ(puzzle.currentLayout[C5], Small);

    // Enter and Esc still do nothing.
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_EQ(gameRecord.nodeCount, 3);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(anim.undoAnimating);
    EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 0);
    Key(Qt::Key_Z, Qt::ControlModifier);   // the one step is taken back: nothing more
    ASSERT_GT(FinishUndo(), 0);
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(KeyboardPlayTest, PushingMovesThePushedPieceToo) {
    settings.continuousMovement = 1;
    settings.pushOthers = 1;
    StartGame({"*...", "|...", "|.@@", "..@@", "...."});
    FocusBoard();
    FrameTo(A1);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);
    EXPECT_EQ(puzzle.currentLayout[4], Small);
    EXPECT_EQ(puzzle.currentLayout[8], VerticalTop);
    EXPECT_EQ(puzzle.currentLayout[12], VerticalBottom);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(gameRecord.nodes[0].moveFrom, cellToMailbox[A1]);   // recorded as the small piece's move
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(KeyboardPlayTest, TheEditorTakesNoKeys) {
    Click(ID_EDIT);
    ASSERT_EQ(dialogState.uiMode, Edit);
    FocusBoard();
    const LayoutGrid before = puzzle.startLayout;
    for (int key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_H}) Key(key);
    EXPECT_EQ(puzzle.startLayout, before);
    EXPECT_EQ(puzzle.currentLayout, before);
    EXPECT_EQ(dialogState.uiMode, Edit);
}

TEST_F(KeyboardPlayTest, TheOptimalSolutionFromTheKeyboardGivesTheDragReplaysStepsAndReport) {
    for (int continuous : {0, 1}) {
        for (int push : {0, 1}) {
            SCOPED_TRACE("continuous " + std::to_string(continuous) + " push " + std::to_string(push));
            ASSERT_EQ(SolveIntoRecord(CLASSIC_LAYOUT, RuleFlags{continuous, push}), Solved);
            const int optimum = gameRecord.solutionLength;
            Moves moves;
            for (NodeRef node = gameRecord.firstNode; node != gameRecord.goalNode; node = gameRecord.nodes[node].next)
                moves.emplace_back(gameRecord.nodes[node].moveFrom, gameRecord.nodes[node].moveTo);

            StartClassic(continuous, push);
            for (const auto &move : moves)
                DragCell(mailboxToCell[move.first], DirectionOfStep(move.second - move.first), DRAG_DISTANCE);
            ASSERT_EQ(dialogState.uiMode, Solution);
            const std::string dragReport = reportState.reportText;
            const int dragSteps = gameRecord.stepCount;

            boxes.clear();
            StartClassic(continuous, push);
            PlayFromKeyboard(moves);
            EXPECT_EQ(dialogState.uiMode, Solution);
            EXPECT_EQ(keyFocus.keyHeldCell, -1);
            EXPECT_EQ(gameRecord.stepCount, optimum);
            EXPECT_EQ(gameRecord.stepCount, dragSteps);
            EXPECT_EQ(Text(ID_STEP_OF), std::to_string(optimum) + " / " + std::to_string(optimum));
            EXPECT_EQ(reportState.reportText, dragReport);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Congratulations.");
        }
    }
}

TEST_F(KeyboardPlayTest, SolutionKeysAreTheStepButtons) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    StartGame({"....", "....", ".@@.", ".@@.", ".**."});
    for (auto [cell, direction] : {std::pair{B5, StepLeft}, std::pair{C5, StepRight}, std::pair{9, StepDown}})
        DragCell(cell, direction, DRAG_DISTANCE);
    ASSERT_EQ(dialogState.uiMode, Solution);
    ASSERT_EQ(gameRecord.stepCount, 3);
    const LayoutGrid atGoal = puzzle.currentLayout;
    FocusBoard();
    Key(Qt::Key_Home);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 3");
    Key(Qt::Key_Right);
    EXPECT_TRUE(anim.stepAnimating);
    Key(Qt::Key_Right);   // Redo does nothing while the step runs
    ASSERT_GT(FinishStep(), 0);
    EXPECT_EQ(gameRecord.stepCount, 1);
    Key(Qt::Key_Left);
    ASSERT_GT(FinishStep(), 0);
    EXPECT_EQ(gameRecord.stepCount, 0);
    Key(Qt::Key_Space);
    EXPECT_EQ(dialogState.uiMode, AutoPlay);
    Key(Qt::Key_Space);   // Pause
    EXPECT_EQ(dialogState.uiMode, Solution);
    ASSERT_GT(FinishStep(), 0);
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(Enabled(ID_TOP), 1);

    // End: the last step at once, but not while a step runs.
    Key(Qt::Key_Right);
    Key(Qt::Key_End);
    EXPECT_EQ(gameRecord.stepCount, 2);
    ASSERT_GT(FinishStep(), 0);
    Key(Qt::Key_End);
    EXPECT_FALSE(anim.stepAnimating);
    EXPECT_EQ(gameRecord.stepCount, 3);
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");
    EXPECT_EQ(puzzle.currentLayout, atGoal);
    EXPECT_TRUE(BoardsAgree());
    Key(Qt::Key_Left);   // the path is walked back from there
    ASSERT_GT(FinishStep(), 0);
    EXPECT_EQ(gameRecord.stepCount, 2);
}

}   // namespace
