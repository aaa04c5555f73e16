// The two board forms, their index tables, square names and the goal.
#include <gtest/gtest.h>

#include "model/board.h"

TEST(Board, ClassicLayoutOnTheMailboxBoard) {
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(CLASSIC_LAYOUT, board);
    // Read the 35 entries in rows of five, not by the line breaks: five walls, then five rows of
    // four squares and a closing wall, then five walls.
    const MailboxBoard expected = {
        99, 99, 99, 99, 99, 20, 40, 41, 20, 99, 21, 42, 43, 21, 99, 20, 30, 31,
        20, 99, 21, 10, 10, 21, 99, 10, 0,  0,  10, 99, 99, 99, 99, 99, 99,
    };
    EXPECT_EQ(board, expected);
}

TEST(Board, IndexTablesAreInverse) {
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) EXPECT_EQ(mailboxToCell[cellToMailbox[cell]], cell);
    int walls = 0;
    // The first loop proves the round trip from the cells. This count, 35 - 20 = 15, proves that
    // no further mailbox entry claims a cell.
    for (int m = 0; m < MAILBOX_CELLS; ++m) walls += mailboxToCell[m] == 99;
    EXPECT_EQ(walls, MAILBOX_CELLS - LAYOUT_CELLS);
}

TEST(Board, EveryStepOffThePlayingAreaMeetsAWall) {
    const MailboxBoard board = EmptyMailboxBoard();
    for (int row = 0; row < BOARD_ROWS; ++row) {
        // Row 0 spans the entries 5 to 8 and row 1 spans 10 to 13. The one wall between them,
        // entry 9, stops both a step right from 8 and a step left from 10.
        int first = 5 * (row + 1), last = first + 3;
        EXPECT_EQ(board[first + STEP_LEFT], Wall) << "row " << row;
        EXPECT_EQ(board[last + STEP_RIGHT], Wall) << "row " << row;
    }
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        // Entries 5 to 8 are the top row and 25 to 28 the bottom row.
        EXPECT_EQ(board[5 + column + STEP_UP], Wall);
        EXPECT_EQ(board[25 + column + STEP_DOWN], Wall);
    }
}

TEST(Board, SquareNamesByMailboxIndex) {
    EXPECT_STREQ(SquareNameOfMailbox(5), "A1");
    // 21 = 5 + 3 * 5 + 1, that is the fourth row and second column, hence B4. The indexes 0, 9 and
    // 34 are walls and give an empty name.
    EXPECT_STREQ(SquareNameOfMailbox(21), "B4");
    EXPECT_STREQ(SquareNameOfMailbox(28), "D5");
    EXPECT_STREQ(SquareNameOfMailbox(0), "");
    EXPECT_STREQ(SquareNameOfMailbox(9), "");
    EXPECT_STREQ(SquareNameOfMailbox(34), "");
}

TEST(Board, GoalIsTheBigAnchorOnB4) {
    EXPECT_FALSE(LayoutIsSolved(CLASSIC_LAYOUT));
    LayoutGrid solved{};
    // Cell 13 = 3 * 4 + 1 is B4 in the grid of four columns; the big piece also covers 14, 17 and
    // 18.
    solved[13] = 40;
    solved[14] = 41;
    solved[17] = 42;
    solved[18] = 43;
    EXPECT_TRUE(LayoutIsSolved(solved));
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(solved, board);
    EXPECT_TRUE(BoardIsSolved(board));
    EXPECT_EQ(cellToMailbox[GOAL_CELL], GOAL_MAILBOX);
}
