// Step counting of the player's moves and the one-step undo with its slide animation.
#include <string>
#include <vector>

#include "window/texts.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "play_fixture.h"
#include "resources/dialog_template.h"

namespace {

// Small piece A in A1 with its column free below; small piece B in A5 free to the right.
const std::vector<std::string> TWO_SMALLS = {"*.@@", "..@@", "....", "....", "*..."};
constexpr int A_CELL = 0, B_CELL = 16;
// A small piece in A1 on top of a vertical piece in A2-A3 with room below it.
const std::vector<std::string> SMALL_ON_VERTICAL = {"*...", "|...", "|.@@", "..@@", "...."};

const int RULE_CONTROLS[] = {ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL, ID_RULE2_NO, ID_RULE2_YES};

class RecordUndoTest : public PlayTest {
  protected:
    // Drags A down three cells in one drag: three crossings, three recorded moves.
    void DragADownThreeCells() {
        PressCell(A_CELL);
        for (int crossing = 0; crossing < 3; ++crossing) {
            MoveFromCentre(0, 40);   // the direction is taken ...
            MoveFromCentre(0, 76);   // ... and the crossing committed
        }
        ReleaseFromCentre(0, 0);
        ASSERT_EQ(puzzle.currentLayout[12], Small);
    }

    void ExpectRulesEnabled(int enabled) {
        for (int id : RULE_CONTROLS) EXPECT_EQ(Enabled(id), enabled) << id;
    }
};

TEST_F(RecordUndoTest, ContinuousMovementGroupsARunOfOnePiecesMoves) {
    struct Case {
        int continuous, steps;
    };
    for (const Case &c : {Case{1, 2}, Case{0, 4}}) {
        SCOPED_TRACE(c.continuous);
        settings.continuousMovement = c.continuous;
        StartGame(TWO_SMALLS);
        DragADownThreeCells();
        DragCell(B_CELL, StepRight, 40);
        EXPECT_EQ(gameRecord.nodeCount, 5);
        EXPECT_EQ(gameRecord.stepCount, c.steps);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(c.steps));
    }
}

TEST_F(RecordUndoTest, APieceMovingAgainAfterAnotherStartsANewStep) {
    settings.continuousMovement = 1;
    StartGame(TWO_SMALLS);
    DragCell(A_CELL, StepDown, 40);
    DragCell(B_CELL, StepRight, 40);
    DragCell(4, StepDown, 40);
    EXPECT_EQ(gameRecord.nodeCount, 4);
    EXPECT_EQ(gameRecord.stepCount, 3);
}

TEST_F(RecordUndoTest, UndoTakesBackAWholeStepMoveByMove) {
    settings.continuousMovement = 1;
    StartGame(TWO_SMALLS);
    ExpectRulesEnabled(1);
    DragCell(B_CELL, StepRight, 40);
    EXPECT_EQ(Text(ID_PLAY), RowText(ROW_RESTART));
    ExpectRulesEnabled(0);
    const LayoutGrid afterFirstStep = puzzle.currentLayout;
    DragADownThreeCells();
    ASSERT_EQ(gameRecord.nodeCount, 5);
    ASSERT_EQ(gameRecord.stepCount, 2);

    Click(ID_CLEAR_UNDO);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
    EXPECT_EQ(anim.undoAnimating, 1);
    EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 1);   // a step is left: the button stays on, and keeps the focus
    ExpectRulesEnabled(0);
    ASSERT_EQ(anim.movingPieceCount, 1);
    EXPECT_EQ(anim.movingPieces[0].toCell, 12);   // the last move goes back first
    // Three backward moves of three frames each.
    EXPECT_EQ(FinishUndo(), 9);
    EXPECT_EQ(puzzle.currentLayout, afterFirstStep);
    EXPECT_TRUE(BoardsAgree());
    EXPECT_EQ(gameRecord.currentNode, NodeRef{1});
    EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 1);
    EXPECT_EQ(anim.slideOffsetX, 0);
    EXPECT_EQ(anim.slideOffsetY, 0);

    Click(ID_CLEAR_UNDO);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(Text(ID_PLAY), RowText(ROW_PLAY));
    ExpectRulesEnabled(1);
    EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 0);   // no step left to take back
    EXPECT_EQ(FinishUndo(), 3);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_EQ(gameRecord.nodeCount, 1);

    Click(ID_CLEAR_UNDO);   // at the start: nothing
    EXPECT_EQ(anim.undoAnimating, 0);
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
}

TEST_F(RecordUndoTest, AMoveAfterAnUndoContinuesTheStepOfTheSamePiece) {
    settings.continuousMovement = 1;
    StartGame(TWO_SMALLS);
    DragCell(A_CELL, StepDown, 40);
    DragCell(B_CELL, StepRight, 40);
    Click(ID_CLEAR_UNDO);
    ASSERT_GT(FinishUndo(), 0);
    ASSERT_EQ(gameRecord.stepCount, 1);
    DragCell(4, StepDown, 40);   // A again: the same step
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(gameRecord.nodeCount, 3);
    EXPECT_EQ(gameRecord.nodes[1].moveFrom, cellToMailbox[4]);
    EXPECT_EQ(gameRecord.nodes[1].next, NodeRef{2});
    DragCell(B_CELL, StepRight, 40);
    EXPECT_EQ(gameRecord.stepCount, 2);
}

TEST_F(RecordUndoTest, PushedPiecesSlideBackWithThePusher) {
    settings.pushOthers = 1;
    StartGame(SMALL_ON_VERTICAL);
    DragCell(0, StepDown, 40);
    ASSERT_EQ(puzzle.currentLayout[8], VerticalTop);
    Click(ID_CLEAR_UNDO);
    ASSERT_EQ(anim.movingPieceCount, 2);
    EXPECT_EQ(anim.movingPieces[0].code, VerticalTop);
    EXPECT_EQ(anim.movingPieces[1].code, Small);
    EXPECT_EQ(anim.markedCell, 4);   // the marker sits on the pusher
    for (int cell : {4, 8, 12}) EXPECT_EQ(puzzle.currentLayout[cell], Empty) << cell;
    Tick(TIMER_UNDO);
    EXPECT_EQ(anim.slideOffsetY, -50);   // both drawn 25 px back, then advanced
    EXPECT_EQ(FinishUndo(), 2);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(RecordUndoTest, APressDuringTheUndoIsIgnored) {
    StartGame(TWO_SMALLS);
    DragCell(A_CELL, StepDown, 40);
    Click(ID_CLEAR_UNDO);
    Tick(TIMER_UNDO);
    PressCell(B_CELL);
    EXPECT_EQ(drag.pickedCode, 0);
    MoveFromCentre(40, 0);
    ReleaseFromCentre(40, 0);
    EXPECT_EQ(anim.undoAnimating, 1);
    // The real timer may have ticked meanwhile too; the undo still ends as it would have.
    EXPECT_GT(FinishUndo(), 0);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_TRUE(BoardsAgree());
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(RecordUndoTest, EditOrPlayDuringTheUndoStopsItAtOnce) {
    for (int command : {ID_EDIT, ID_PLAY}) {
        SCOPED_TRACE(command);
        StartGame(TWO_SMALLS);
        DragCell(A_CELL, StepDown, 40);
        Click(ID_CLEAR_UNDO);
        Tick(TIMER_UNDO);
        Click(command);
        EXPECT_EQ(anim.undoAnimating, 0);
        EXPECT_EQ(anim.movingPieceCount, 0);
        EXPECT_EQ(anim.slideOffsetX, 0);
        EXPECT_EQ(anim.slideOffsetY, 0);
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        Tick(TIMER_UNDO);   // a late tick writes nothing
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        // Clear in Edit; in a new game Undo has nothing to take back.
        EXPECT_EQ(Enabled(ID_CLEAR_UNDO), command == ID_EDIT);
    }
}

}   // namespace
