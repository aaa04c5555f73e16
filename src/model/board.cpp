// Constant tables of the board.
#include "model/board.h"

// One row of the board a line.
// clang-format off
const LayoutGrid CLASSIC_LAYOUT = {
    20, 40, 41, 20,   // A1-A2 vertical, big piece at B1, D1-D2 vertical
    21, 42, 43, 21,
    20, 30, 31, 20,   // A3-A4 vertical, horizontal B3-C3, D3-D4 vertical
    21, 10, 10, 21,   // small pieces B4, C4
    10, 0,  0,  10,   // small pieces A5, D5; B5 and C5 empty
};
// clang-format on

const char *const SQUARE_NAMES[LAYOUT_CELLS] = {
    "A1", "B1", "C1", "D1", "A2", "B2", "C2", "D2", "A3", "B3",
    "C3", "D3", "A4", "B4", "C4", "D4", "A5", "B5", "C5", "D5",
};

const char *const KIND_SYMBOLS[PIECE_KIND_COUNT] = {".", "*", "|", "-", "@"};

MailboxBoard EmptyMailboxBoard() {
    MailboxBoard board;
    board.fill(Wall);
    for (int m : cellToMailbox) board[m] = Empty;
    return board;
}

void LayoutToMailbox(const LayoutGrid &layout, MailboxBoard &board) {
    for (int i = 0; i < LAYOUT_CELLS; ++i) board[cellToMailbox[i]] = layout[i];
}

void MailboxToLayout(const MailboxBoard &board, LayoutGrid &layout) {
    for (int i = 0; i < LAYOUT_CELLS; ++i) layout[i] = board[cellToMailbox[i]];
}

const char *SquareNameOfMailbox(int mailboxIndex) {
    if (mailboxIndex < 0 || mailboxIndex >= MAILBOX_CELLS) return "";
    int cell = mailboxToCell[mailboxIndex];
    return cell != NO_CELL ? SQUARE_NAMES[cell] : "";
}
