// Dragging in Play mode with real pointer events: what a press holds, which direction a movement
// takes, the crossing and release rules, pushing, and a layout that starts on the goal.
#include <string>
#include <vector>

#include "window/texts.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "play_fixture.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"

namespace {

// A small piece in A1 that may move right and down.
const std::vector<std::string> OPEN_SMALL = {"*...", "....", "..@@", "..@@", "...."};
// A small piece in C1 free left, right and down; a vertical piece in A2-A3 free up and down;
// the big piece in C3 free left and down.
const std::vector<std::string> FREE_PIECES = {"..*.", "|...", "|.@@", "..@@", "...."};
// A small piece in A1 on top of a vertical piece in A2-A3 with room below it.
const std::vector<std::string> SMALL_ON_VERTICAL = {"*...", "|...", "|.@@", "..@@", "...."};
// The big piece one cell above the goal.
const std::vector<std::string> ABOVE_GOAL = {"*...", "....", ".@@.", ".@@.", "...."};
// The big piece already on the goal.
const std::vector<std::string> ON_GOAL = {"*..*", "....", "....", ".@@.", ".@@."};

using PlayDragTest = PlayTest;

TEST_F(PlayDragTest, PressOnAnyCellOfAPieceHoldsIt) {
    struct Case {
        int cell, anchor, code, halfX, halfY;
    };
    const Case cases[] = {
        {1, 1, BigTopLeft, 75, 75},     {2, 1, BigTopLeft, 75, 75},      {5, 1, BigTopLeft, 75, 75},
        {6, 1, BigTopLeft, 75, 75},     {0, 0, VerticalTop, 37, 75},     {4, 0, VerticalTop, 37, 75},
        {9, 9, HorizontalLeft, 75, 37}, {10, 9, HorizontalLeft, 75, 37}, {13, 13, Small, 37, 37},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        // The cell's top-left pixel: the press need not be near the piece's centre.
        PressAt(BOARD_LEFT + c.cell % 4 * CELL_SIZE, BOARD_TOP + c.cell / 4 * CELL_SIZE);
        ProcessEvents();
        EXPECT_EQ(drag.pickedCell, c.anchor);
        EXPECT_EQ(drag.pickedCode, c.code);
        EXPECT_EQ(drag.pickCentreX, c.anchor % 4 * CELL_SIZE + c.halfX);
        EXPECT_EQ(drag.pickCentreY, c.anchor / 4 * CELL_SIZE + c.halfY);
        // The piece's centre is the pointer moved by the offset to the piece: the pointer itself
        // where the platform places it, the press where it cannot.
        EXPECT_EQ(viewPointer.x + drag.pieceOffsetX, BOARD_LEFT + drag.pickCentreX);
        EXPECT_EQ(viewPointer.y + drag.pieceOffsetY, BOARD_TOP + drag.pickCentreY);
        EXPECT_EQ(drag.dragDirection, STEP_NONE);
        ReleaseFromCentre(0, 0);
        EXPECT_EQ(drag.pickedCode, 0);
    }
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

// The held piece follows the pointer's motion, never its position: a press off the piece's centre
// counts as no motion at all, whether or not the platform can place the pointer on the centre.
TEST_F(PlayDragTest, APressOffTheCentreMovesThePieceOnlyByThePointersMotion) {
    struct Case {
        int motionY, moved;
    };
    // The big piece on B1-C2, free only downwards; the press 6 px above its bottom edge.
    const Case cases[] = {{-1, 0}, {0, 0}, {33, 0}, {34, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.motionY);
        StartGame({"|@@|", "|@@|", "|..|", "|--|", "****"});
        PressAt(BOARD_LEFT + 2 * CELL_SIZE, BOARD_TOP + 2 * CELL_SIZE - 6);
        ProcessEvents();
        ASSERT_EQ(drag.pickedCode, BigTopLeft);
        if (c.motionY != 0) MoveBy(0, c.motionY);
        ReleaseHere();
        EXPECT_EQ(puzzle.currentLayout[5], c.moved ? BigTopLeft : BigBottomLeft);
        EXPECT_EQ(gameRecord.nodeCount, 1 + c.moved);
        EXPECT_TRUE(BoardsAgree());
    }
}

TEST_F(PlayDragTest, OnlyTheBoardsPixelsAcceptAPress) {
    struct Case {
        int x, y, cell;
    };   // cell -1: nothing held
    const Case cases[] = {
        {179, 30, -1}, {180, 29, -1}, {180, 30, 0}, {479, 404, 19}, {480, 404, -1}, {479, 405, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PressAt(c.x, c.y);
        ProcessEvents();
        if (c.cell < 0) {
            EXPECT_EQ(drag.pickedCode, 0);
        } else {
            EXPECT_EQ(drag.pickedCell, c.cell);
            EXPECT_EQ(drag.pickedCode, CLASSIC_LAYOUT[c.cell]);
        }
        ReleaseAt(c.x, c.y);
        ProcessEvents();
    }
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlayDragTest, TheLargerAllowedDisplacementChoosesTheDirection) {
    struct Case {
        int dx, dy, direction, offsetX, offsetY;
    };
    const Case cases[] = {
        {10, 10, StepDown, 0, 10},   // a tie goes to the vertical direction
        {10, 9, StepRight, 10, 0},
        {-30, 10, StepDown, 0, 10},   // left is not allowed and counts as nothing
        {0, -20, STEP_NONE, 0, 0},    // up is not allowed
    };
    StartGame(OPEN_SMALL);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        PressCell(0);
        MoveFromCentre(c.dx, c.dy);
        EXPECT_EQ(drag.dragDirection, c.direction);
        if (c.direction != STEP_NONE) {
            EXPECT_EQ(anim.slideOffsetX, c.offsetX);
            EXPECT_EQ(anim.slideOffsetY, c.offsetY);
            // The piece is snapped onto the axis, and the pointer with it where it can be placed.
            EXPECT_EQ(drag.markerX, drag.pickCentreX + c.offsetX);
            EXPECT_EQ(drag.markerY, drag.pickCentreY + c.offsetY);
            ExpectPieceFollowsPointer();
            EXPECT_EQ(puzzle.currentLayout[0], Empty);   // the piece is drawn from the moving list
        }
        ReleaseFromCentre(c.dx, c.dy);
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        EXPECT_TRUE(BoardsAgree());
    }
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(PlayDragTest, AJumpCrossesEveryCellItReachesAndTheNextCentreCommits) {
    StartGame(OPEN_SMALL);
    PressCell(0);
    // 200 px down: past the centres of A2 and A3, and 50 px on towards A4.
    MoveFromCentre(0, 200);
    EXPECT_EQ(gameRecord.nodeCount, 3);
    EXPECT_EQ(gameRecord.stepCount, settings.continuousMovement ? 1 : 2);
    EXPECT_EQ(drag.pickedCell, 8);
    EXPECT_EQ(drag.pickCentreY, 2 * CELL_SIZE + 37);
    EXPECT_EQ(drag.dragDirection, StepDown);
    EXPECT_EQ(anim.slideOffsetY, 50);
    EXPECT_EQ(drag.markerY, drag.pickCentreY + 50);
    ExpectPieceFollowsPointer();
    EXPECT_EQ(puzzle.currentLayout[8], Empty);
    EXPECT_EQ(puzzle.currentLayout[12], Empty);

    MoveFromCentre(0, 74);   // one pixel short of A4's centre: still sliding
    EXPECT_EQ(gameRecord.nodeCount, 3);
    EXPECT_EQ(anim.slideOffsetY, 74);
    MoveFromCentre(0, 75);   // on A4's centre: crossed
    EXPECT_EQ(gameRecord.nodeCount, 4);
    EXPECT_EQ(puzzle.currentLayout[12], Small);
    EXPECT_EQ(puzzle.currentLayout[0], Empty);
    EXPECT_TRUE(BoardsAgree());
    // Held again at its new cell, with fresh directions (up is now free), the pointer on its centre.
    EXPECT_EQ(drag.pickedCode, Small);
    EXPECT_EQ(drag.pickedCell, 12);
    EXPECT_EQ(drag.dragDirection, STEP_NONE);
    EXPECT_EQ(drag.pickCentreY, 3 * CELL_SIZE + 37);
    EXPECT_EQ(drag.markerY, drag.pickCentreY);
    ExpectPieceFollowsPointer();
    EXPECT_EQ(anim.slideOffsetY, 0);
    EXPECT_EQ(drag.allowedMoves[0], 1);
    ReleaseFromCentre(0, 0);
    EXPECT_EQ(puzzle.currentLayout[12], Small);
    EXPECT_EQ(gameRecord.nodeCount, 4);
}

TEST_F(PlayDragTest, AReleasePastTheThresholdCommitsAndShortOfItPutsBack) {
    struct Case {
        int cell, direction, distance, moved, target;
    };
    const Case cases[] = {
        {2, StepDown, 37, 0, 6},   {2, StepDown, 38, 1, 6},   {2, StepLeft, 37, 0, 1},  {2, StepLeft, 38, 1, 1},
        {4, StepDown, 33, 0, 8},   {4, StepDown, 34, 1, 8},   {4, StepUp, 41, 0, 0},    {4, StepUp, 42, 1, 0},
        {10, StepDown, 33, 0, 14}, {10, StepDown, 34, 1, 14}, {10, StepLeft, 41, 0, 9}, {10, StepLeft, 42, 1, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.cell) + " dir " + std::to_string(c.direction) + " by " +
                     std::to_string(c.distance));
        StartGame(FREE_PIECES);
        int code = puzzle.startLayout[c.cell];
        DragCell(c.cell, c.direction, c.distance);
        EXPECT_EQ(drag.pickedCode, 0);
        EXPECT_TRUE(BoardsAgree());
        if (c.moved) {
            EXPECT_EQ(gameRecord.nodeCount, 2);
            EXPECT_EQ(puzzle.currentLayout[c.target], code);
            EXPECT_EQ(gameRecord.nodes[0].moveFrom, cellToMailbox[c.cell]);
            EXPECT_EQ(gameRecord.nodes[0].moveTo, cellToMailbox[c.target]);
        } else {
            EXPECT_EQ(gameRecord.nodeCount, 1);
            EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        }
    }
}

TEST_F(PlayDragTest, WithPushingOnASmallPieceShovesTheVerticalPiece) {
    settings.pushOthers = 1;
    StartGame(SMALL_ON_VERTICAL);
    PressCell(0);
    EXPECT_EQ(drag.allowedMoves[1], 1);
    MoveFromCentre(0, 40);
    ASSERT_EQ(anim.movingPieceCount, 2);
    // The pushed piece comes first.
    EXPECT_EQ(anim.movingPieces[0].fromCell, 4);
    EXPECT_EQ(anim.movingPieces[0].toCell, 8);
    EXPECT_EQ(anim.movingPieces[0].code, VerticalTop);
    EXPECT_EQ(anim.movingPieces[1].fromCell, 0);
    EXPECT_EQ(anim.movingPieces[1].toCell, 4);
    EXPECT_EQ(anim.movingPieces[1].code, Small);
    for (int cell : {0, 4, 8}) EXPECT_EQ(puzzle.currentLayout[cell], Empty) << cell;
    ReleaseFromCentre(0, 40);

    EXPECT_EQ(puzzle.currentLayout[4], Small);
    EXPECT_EQ(puzzle.currentLayout[8], VerticalTop);
    EXPECT_EQ(puzzle.currentLayout[12], VerticalBottom);
    EXPECT_EQ(puzzle.currentLayout[0], Empty);
    EXPECT_TRUE(BoardsAgree());
    // Recorded as the small piece's move.
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(gameRecord.nodes[0].moveFrom, cellToMailbox[0]);
    EXPECT_EQ(gameRecord.nodes[0].moveTo, cellToMailbox[4]);
    EXPECT_EQ(gameRecord.stepCount, 1);
}

TEST_F(PlayDragTest, WithPushingOffThePieceInTheWayBlocks) {
    settings.pushOthers = 0;
    StartGame(SMALL_ON_VERTICAL);
    PressCell(0);
    EXPECT_EQ(drag.allowedMoves[1], 0);
    MoveFromCentre(0, 40);
    EXPECT_EQ(drag.dragDirection, STEP_NONE);
    ReleaseFromCentre(0, 40);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_TRUE(BoardsAgree());
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(PlayDragTest, AChangeOfDirectionPutsTheFirstMoveBack) {
    StartGame(OPEN_SMALL);
    PressCell(0);
    MoveFromCentre(20, 0);
    ASSERT_EQ(drag.dragDirection, StepRight);
    EXPECT_EQ(anim.movingPieces[0].toCell, 1);
    EXPECT_EQ(gameRecord.board.workBoard[cellToMailbox[0]], Empty);   // lifted off both boards
    EXPECT_EQ(gameRecord.board.workBoard[cellToMailbox[1]], Empty);

    MoveFromCentre(20, 30);
    ASSERT_EQ(drag.dragDirection, StepDown);
    ASSERT_EQ(anim.movingPieceCount, 1);
    EXPECT_EQ(anim.movingPieces[0].toCell, 4);
    EXPECT_EQ(anim.slideOffsetX, 0);
    EXPECT_EQ(anim.slideOffsetY, 30);
    for (int cell : {0, 1, 4}) {
        EXPECT_EQ(puzzle.currentLayout[cell], Empty) << cell;
        EXPECT_EQ(gameRecord.board.workBoard[cellToMailbox[cell]], Empty) << cell;
    }

    MoveFromCentre(0, 0);   // back on the centre: the piece is put back
    EXPECT_EQ(drag.dragDirection, STEP_NONE);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_TRUE(BoardsAgree());
    ReleaseFromCentre(0, 0);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(PlayDragTest, ACrossingOntoTheGoalHoldsThePieceUntilTheRelease) {
    StartGame(ABOVE_GOAL);
    PressCell(9);
    MoveFromCentre(0, 40);
    MoveFromCentre(0, 76);
    EXPECT_EQ(puzzle.lastResult, Solved);
    EXPECT_EQ(puzzle.currentLayout[GOAL_CELL], BigTopLeft);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_TRUE(boxes.empty());
    MoveFromCentre(0, 20);   // ignored
    EXPECT_EQ(drag.dragDirection, STEP_NONE);
    EXPECT_EQ(puzzle.currentLayout[GOAL_CELL], BigTopLeft);
    ReleaseFromCentre(0, 20);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "1 / 1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Congratulations.");
}

TEST_F(PlayDragTest, ALayoutOnTheGoalCannotBePlayedAndTheFirstReleaseAnnouncesIt) {
    struct Case {
        int japanese;
        const char *message;
        const char *title;
    };
    const Case cases[] = {{0, "Congratulations.", "Trandel Solver"}, {1, "解けました。", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.japanese);
        boxes.clear();
        if (c.japanese != Checked(ID_JAPANESE)) Click(ID_JAPANESE);
        StartGame(ON_GOAL);
        EXPECT_EQ(puzzle.lastResult, Solved);
        PressCell(0);
        EXPECT_EQ(drag.pickedCode, 0);
        ReleaseFromCentre(0, 0);
        EXPECT_EQ(dialogState.uiMode, Solution);
        EXPECT_EQ(Text(ID_STEP_OF), "0 / 0");
        EXPECT_EQ(gameRecord.solutionLength, 0);
        EXPECT_EQ(gameRecord.goalNode, gameRecord.firstNode);
        const std::string reportEnd = "Yourself: 0 Steps.\r\nSolution:\r\n";
        EXPECT_EQ(reportState.reportText.substr(reportState.reportText.size() - reportEnd.size()), reportEnd);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].title, c.title ? std::string(c.title) : ShiftJisToUtf8(TextTable[ROW_TITLE][1]));
        EXPECT_EQ(boxes[0].icon, BOX_INFORMATION);
        // A path of no steps: Undo, Redo and Auto do nothing.
        for (int id : {ID_STEP_BACK, ID_STEP_FORWARD, ID_AUTO}) {
            Click(id);
            EXPECT_EQ(dialogState.uiMode, Solution) << id;
            EXPECT_EQ(anim.stepAnimating, 0) << id;
            EXPECT_EQ(Text(ID_STEP_OF), "0 / 0") << id;
        }
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    }
}

}   // namespace
