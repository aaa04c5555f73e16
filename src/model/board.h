// The board in its two forms: the 20-cell LayoutGrid the editor and the view use, and the
// 35-cell MailboxBoard with a wall border that the move rules work on.
#pragma once

#include <array>

// The integer in one board cell. A piece's top-left cell (its anchor) holds 10, 20, 30 or 40.
enum CellCode : int {
    Empty = 0,
    Small = 10,
    VerticalTop = 20,
    VerticalBottom = 21,
    HorizontalLeft = 30,
    HorizontalRight = 31,
    BigTopLeft = 40,
    BigTopRight = 41,
    BigBottomLeft = 42,
    BigBottomRight = 43,
    Wall = 99,
};

// Kind of a piece cell: its code divided by 10.
enum PieceKind : int {
    SmallPiece = 1,
    VerticalPiece = 2,
    HorizontalPiece = 3,
    BigPiece = 4,
    PIECE_KIND_COUNT = 5,   // size of the tables indexed by code / 10 (0: no piece)
};

constexpr int BOARD_COLUMNS = 4;
constexpr int BOARD_ROWS = 5;
constexpr int LAYOUT_CELLS = BOARD_COLUMNS * BOARD_ROWS;
constexpr int MAILBOX_COLUMNS = 5;                                  // four playing columns and a wall column
constexpr int MAILBOX_CELLS = MAILBOX_COLUMNS * (BOARD_ROWS + 2);   // a wall row above and below

// The four directions of a one-square move, in the order the solver tries them. A direction and
// its opposite differ in the lowest bit.
enum StepDirection : int {
    STEP_NONE = -1,   // no direction (a drag that has not chosen one)
    StepUp = 0,
    StepDown = 1,
    StepLeft = 2,
    StepRight = 3,
    STEP_DIRECTION_COUNT = 4,
};
constexpr StepDirection Opposite(StepDirection d) { return static_cast<StepDirection>(d ^ 1); }

// ORDER StepDirection: the neighbour step of each direction on a MailboxBoard.
constexpr int DIRECTION_STEPS[STEP_DIRECTION_COUNT] = {-MAILBOX_COLUMNS, MAILBOX_COLUMNS, -1, 1};
constexpr int STEP_UP = DIRECTION_STEPS[StepUp];
constexpr int STEP_DOWN = DIRECTION_STEPS[StepDown];
constexpr int STEP_LEFT = DIRECTION_STEPS[StepLeft];
constexpr int STEP_RIGHT = DIRECTION_STEPS[StepRight];
// ORDER StepDirection: the neighbour step of each direction on a LayoutGrid.
constexpr int CELL_STEPS[STEP_DIRECTION_COUNT] = {-BOARD_COLUMNS, BOARD_COLUMNS, -1, 1};
static_assert(STEP_DOWN == -STEP_UP && STEP_RIGHT == -STEP_LEFT && Opposite(StepUp) == StepDown &&
                  Opposite(StepLeft) == StepRight,
              "a direction's opposite steps back");

// 20 cells, row-major: cell 4 x row + column.
using LayoutGrid = std::array<int, LAYOUT_CELLS>;
// 7 rows of 5 with a wall border; playing cell (r, c) at 5 x (r + 1) + c.
using MailboxBoard = std::array<int, MAILBOX_CELLS>;

constexpr int NO_CELL = 99;   // mailboxToCell of a wall

// LayoutGrid index -> MailboxBoard index.
constexpr std::array<int, LAYOUT_CELLS> cellToMailbox = [] {
    std::array<int, LAYOUT_CELLS> mailbox{};
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
        mailbox[cell] = MAILBOX_COLUMNS * (cell / BOARD_COLUMNS + 1) + cell % BOARD_COLUMNS;
    return mailbox;
}();
// MailboxBoard index -> LayoutGrid index, NO_CELL on walls.
constexpr std::array<int, MAILBOX_CELLS> mailboxToCell = [] {
    std::array<int, MAILBOX_CELLS> cells{};
    for (int &cell : cells) cell = NO_CELL;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) cells[cellToMailbox[cell]] = cell;
    return cells;
}();
static_assert(cellToMailbox[0] == 5 && cellToMailbox[LAYOUT_CELLS - 1] == 28 && mailboxToCell[9] == NO_CELL,
              "playing cell (r, c) lies at 5 x (r + 1) + c");

// The big piece's anchor on "B4" solves the puzzle.
constexpr int GOAL_CELL = 13;
constexpr int GOAL_MAILBOX = cellToMailbox[GOAL_CELL];
static_assert(GOAL_MAILBOX == 21, "B4 is row 4, column 2");

extern const LayoutGrid CLASSIC_LAYOUT;                    // the layout every start begins with
extern const char *const SQUARE_NAMES[LAYOUT_CELLS];       // "A1" .. "D5" in LayoutGrid order
extern const char *const KIND_SYMBOLS[PIECE_KIND_COUNT];   // ".", "*", "|", "-", "@" by code / 10

// A MailboxBoard holding Wall everywhere but the 20 playing cells, which are Empty.
MailboxBoard EmptyMailboxBoard();

// Writes the layout's 20 codes into the playing cells of board; walls stay.
void LayoutToMailbox(const LayoutGrid &layout, MailboxBoard &board);
// Reads the 20 playing cells of board back into a layout.
void MailboxToLayout(const MailboxBoard &board, LayoutGrid &layout);

// Name of the square at a MailboxBoard index; "" for a wall index (so 0 names no square).
const char *SquareNameOfMailbox(int mailboxIndex);

// 1 when the big piece's anchor stands on the goal.
inline int LayoutIsSolved(const LayoutGrid &layout) { return layout[GOAL_CELL] == BigTopLeft; }
inline int BoardIsSolved(const MailboxBoard &board) { return board[GOAL_MAILBOX] == BigTopLeft; }

// The symbol of a cell's kind as the report draws it; "?" for a code of no kind.
inline const char *KindSymbol(int code) {
    const int kind = code / 10;
    return kind >= 0 && kind < PIECE_KIND_COUNT ? KIND_SYMBOLS[kind] : "?";
}

// 1 for the anchor codes 10, 20, 30, 40.
inline int IsAnchorCode(int code) {
    return code == Small || code == VerticalTop || code == HorizontalLeft || code == BigTopLeft;
}
