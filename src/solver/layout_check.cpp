// Layout consistency: each anchor claims the other cells of its piece; a non-anchor cell that no
// anchor claimed, or an unknown code, makes the layout inconsistent. Anchors come first in
// row-major order, so one pass suffices.
#include "solver/layout_check.h"

#include "model/piece_shapes.h"

int LayoutIsConsistent(const LayoutGrid &layout) {
    bool claimed[LAYOUT_CELLS] = {};
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        const int code = layout[cell];
        if (code == Empty) continue;
        const int kind = code / 10, part = code % 10;
        if (code < 0 || kind >= PIECE_KIND_COUNT || part >= PIECE_SHAPES[kind].partCount) return 0;   // unknown code
        if (part != 0) {
            if (!claimed[cell]) return 0;
            continue;
        }
        const PieceShape &shape = PIECE_SHAPES[kind];
        if (cell / BOARD_COLUMNS + shape.rows > BOARD_ROWS || cell % BOARD_COLUMNS + shape.columns > BOARD_COLUMNS)
            return 0;
        for (int p = 1; p < shape.partCount; ++p) {
            const int at = cell + BOARD_COLUMNS * shape.parts[p].row + shape.parts[p].column;
            if (layout[at] != shape.parts[p].code) return 0;
            claimed[at] = true;
        }
    }
    return 1;
}
