// The analysis's board: one bit per cell, bit 5 x row + column, so that a column of wall bits
// (column 4) stops a sideways shift from wrapping into the next row. A piece moves by shifting
// its cells; the same masks serve every rule combination.
#pragma once

#include <cstdint>

#include "model/board.h"

namespace analysis {

using Cells = std::uint32_t;

constexpr int MASK_COLUMNS = 5;   // four playing columns and the wall column

constexpr int MaskBit(int row, int column) { return MASK_COLUMNS * row + column; }

constexpr Cells BOARD_CELLS = [] {
    Cells cells = 0;
    for (int row = 0; row < BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) cells |= Cells{1} << MaskBit(row, column);
    return cells;
}();
constexpr Cells COLUMN0 = 0x0108421u;   // column 0 of every row
static_assert(COLUMN0 == (BOARD_CELLS & ~(BOARD_CELLS << 1)), "bits 0, 5, 10, 15 and 20");

// The directions are the board's StepDirection (model/board.h), whose opposites differ in the lowest
// bit. ORDER StepDirection: the cells a move in each direction would push off the board.
constexpr Cells EDGE[STEP_DIRECTION_COUNT] = {
    BOARD_CELLS & 0x1Fu,                                        // up: the top row
    BOARD_CELLS &(Cells{0x1F} << MaskBit(BOARD_ROWS - 1, 0)),   // down: the bottom row
    COLUMN0,                                                    // left: column 0
    COLUMN0 << (BOARD_COLUMNS - 1),                             // right: column 3
};

// Cells moved one step in direction d; bits leaving the board must be excluded by EDGE first.
inline Cells Shift(Cells cells, int d) {
    switch (d) {
    case StepUp: return cells >> MASK_COLUMNS;
    case StepDown: return cells << MASK_COLUMNS;
    case StepLeft: return cells >> 1;
    default: return cells << 1;
    }
}

// The analysis's kind groups, in the solver's group order.
enum Group : int { SMALL_GROUP = 0, VERTICAL_GROUP = 1, HORIZONTAL_GROUP = 2, BIG_GROUP = 3, GROUP_COUNT = 4 };

// Cells covered by the pieces of group g with the anchors in `anchors`.
inline Cells Cover(int g, Cells anchors) {
    switch (g) {
    case SMALL_GROUP: return anchors;
    case VERTICAL_GROUP: return anchors | anchors << MASK_COLUMNS;
    case HORIZONTAL_GROUP: return anchors | anchors << 1;
    default: return anchors | anchors << 1 | anchors << MASK_COLUMNS | anchors << (MASK_COLUMNS + 1);
    }
}

// The big piece's anchor on the goal.
constexpr Cells GOAL_ANCHOR = Cells{1} << MaskBit(GOAL_CELL / BOARD_COLUMNS, GOAL_CELL % BOARD_COLUMNS);

// A layout as anchor masks, one per group (the big group holds one anchor).
struct Pieces {
    Cells anchors[GROUP_COUNT];
};

inline Cells Occupied(const Pieces &p) {
    return Cover(SMALL_GROUP, p.anchors[0]) | Cover(VERTICAL_GROUP, p.anchors[1]) |
           Cover(HORIZONTAL_GROUP, p.anchors[2]) | Cover(BIG_GROUP, p.anchors[3]);
}

// Cells mirrored left to right (column c to column 3 - c).
inline Cells MirrorCells(Cells cells) {
    return (cells & COLUMN0) << 3 | (cells & COLUMN0 << 1) << 1 | (cells & COLUMN0 << 2) >> 1 |
           (cells & COLUMN0 << 3) >> 3;
}

// The anchors of group g's pieces in the mirror image: a two-column piece's anchor is its left cell.
inline Cells MirrorAnchors(int g, Cells anchors) {
    const Cells mirrored = MirrorCells(anchors);
    return g == HORIZONTAL_GROUP || g == BIG_GROUP ? mirrored >> 1 : mirrored;
}

// The LayoutGrid cell of a mask bit, and back.
constexpr int LayoutCellOfBit(int bit) { return bit / MASK_COLUMNS * BOARD_COLUMNS + bit % MASK_COLUMNS; }
constexpr int BitOfLayoutCell(int cell) { return MaskBit(cell / BOARD_COLUMNS, cell % BOARD_COLUMNS); }

}   // namespace analysis
