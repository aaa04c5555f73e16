// The move primitives, the push rule and the exact undo of the moved-cell log.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solver/moves.h"

namespace {

using Log = std::vector<std::pair<int, int>>;

MoveBoard board;   // the board the tests move pieces on

// Puts the layout on workBoard with the given push rule and an empty log.
void PutOnWorkBoard(const LayoutGrid &layout, int push) {
    board.workBoard = EmptyMailboxBoard();
    LayoutToMailbox(layout, board.workBoard);
    board.activeRules = {0, push};
    board.movedCount = 0;
}

Log CurrentLog() {
    Log log;
    for (int k = 0; k < board.movedCount; ++k) log.emplace_back(board.movedFrom[k], board.movedTo[k]);
    return log;
}

LayoutGrid Layout(std::initializer_list<std::pair<int, int>> cells) {
    LayoutGrid layout{};
    for (auto [cell, code] : cells) layout[cell] = code;
    return layout;
}

}   // namespace

TEST(Moves, SmallPieceUpIntoAnEmptyCell) {
    PutOnWorkBoard(Layout({{16, 10}}), 0);   // A5
    ASSERT_EQ(MoveUp(board, 25, 1, 1), 1);
    EXPECT_EQ(CurrentLog(), (Log{{25, 20}}));
    EXPECT_EQ(board.workBoard[20], 10);
    EXPECT_EQ(board.workBoard[25], 0);
}

TEST(Moves, VerticalRunOfTwoMovesUp) {
    PutOnWorkBoard(Layout({{4, 20}, {8, 21}}), 0);   // A2-A3, anchor 10
    ASSERT_EQ(MoveUp(board, 10, 2, 1), 1);
    EXPECT_EQ(CurrentLog(), (Log{{10, 5}, {15, 10}}));
    EXPECT_EQ(board.workBoard[5], 20);
    EXPECT_EQ(board.workBoard[10], 21);
    EXPECT_EQ(board.workBoard[15], 0);
}

TEST(Moves, PushingOnShovesTheSmallPieceInFront) {
    LayoutGrid layout = Layout({{18, 10}, {14, 10}});   // C5, C4; C3 empty
    PutOnWorkBoard(layout, 1);
    ASSERT_EQ(MoveUp(board, 27, 1, 0), 1);
    EXPECT_EQ(board.movedCount, 0) << "a test moves nothing";
    ASSERT_EQ(MoveUp(board, 27, 1, 1), 1);
    EXPECT_EQ(CurrentLog(), (Log{{22, 17}, {27, 22}}));
    PutOnWorkBoard(layout, 0);
    EXPECT_EQ(MoveUp(board, 27, 1, 0), 0);
}

TEST(Moves, AChainAgainstTheWallIsBlockedAndChangesNothing) {
    // A column of pieces from A5 up to A1: vertical A1-A2, small A3, vertical A4-A5.
    PutOnWorkBoard(Layout({{0, 20}, {4, 21}, {8, 10}, {12, 20}, {16, 21}}), 1);
    const MailboxBoard before = board.workBoard;
    EXPECT_EQ(MoveUp(board, 20, 2, 0), 0);
    EXPECT_EQ(MovePiece(board, VerticalTop, 20, STEP_UP, 1), 0);
    EXPECT_EQ(board.workBoard, before);
    EXPECT_EQ(board.movedCount, 0);
}

TEST(Moves, BigPieceUpUnderAHorizontalPieceLogsSixEntries) {
    // Horizontal B1-C1 across the big piece's top at B2; the big piece moves up.
    PutOnWorkBoard(Layout({{1, 30}, {2, 31}, {5, 40}, {6, 41}, {9, 42}, {10, 43}}), 1);
    ASSERT_EQ(MovePiece(board, BigTopLeft, 11, STEP_UP, 0), 0) << "the wall row stops the chain";
    PutOnWorkBoard(Layout({{5, 30}, {6, 31}, {9, 40}, {10, 41}, {13, 42}, {14, 43}}), 1);
    ASSERT_EQ(MovePiece(board, BigTopLeft, 16, STEP_UP, 1), 1);
    EXPECT_EQ(CurrentLog(), (Log{{11, 6}, {12, 7}, {16, 11}, {21, 16}, {17, 12}, {22, 17}}));
    EXPECT_EQ(board.workBoard[6], 30);
    EXPECT_EQ(board.workBoard[7], 31);
    EXPECT_EQ(board.workBoard[11], 40);
    EXPECT_EQ(board.workBoard[22], 0);
}

TEST(Moves, EveryWholePieceMoveOfTheClassicLayout) {
    // Under both push settings: each piece and direction, test agrees with perform, perform moves
    // the anchor by the step, and the undo restores the board exactly.
    for (int push = 0; push <= 1; ++push) {
        PutOnWorkBoard(CLASSIC_LAYOUT, push);
        const MailboxBoard start = board.workBoard;
        int movable = 0;
        for (int m : cellToMailbox) {
            int code = start[m];
            if (!IsAnchorCode(code)) continue;
            for (int step : {STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT}) {
                int canMove = MovePiece(board, code, m, step, 0);
                ASSERT_EQ(board.workBoard, start);
                if (!canMove) continue;
                ++movable;
                ASSERT_EQ(MovePiece(board, code, m, step, 1), 1);
                EXPECT_EQ(board.workBoard[m + step], code);
                UndoCellMoves(board, 0);
                EXPECT_EQ(board.workBoard, start);
                EXPECT_EQ(board.movedCount, 0);
            }
        }
        EXPECT_EQ(movable, push ? 6 : 4) << "push " << push;
    }
}

TEST(Moves, UndoRestoresAPartOfTheLogOnly) {
    PutOnWorkBoard(Layout({{16, 10}, {17, 10}}), 1);   // A5, B5
    ASSERT_EQ(MovePiece(board, Small, 25, STEP_UP, 1), 1);
    const MailboxBoard afterFirst = board.workBoard;
    int saved = board.movedCount;
    ASSERT_EQ(MovePiece(board, Small, 26, STEP_LEFT, 1), 1);   // B5 into the freed A5
    EXPECT_EQ(MovePiece(board, Small, 20, STEP_DOWN, 1), 0) << "A4 down: the piece on A5 stands on the wall";
    UndoCellMoves(board, saved);
    EXPECT_EQ(board.workBoard, afterFirst);
    EXPECT_EQ(board.movedCount, saved);
}
