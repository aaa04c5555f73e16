// Layout consistency: each anchor claims the other cells of its piece; a non-anchor cell that no
// anchor claimed, or an unknown code, makes the layout inconsistent. Anchors come first in
// row-major order, so one pass suffices.
#include "solver/layout_check.h"

namespace {

struct PartCell {
    int rowOffset;
    int columnOffset;
    int code;
};

}  // namespace

int LayoutIsConsistent(const LayoutGrid &layout) {
    static const PartCell VERTICAL_PARTS[] = {{1, 0, VerticalBottom}};
    static const PartCell HORIZONTAL_PARTS[] = {{0, 1, HorizontalRight}};
    static const PartCell BIG_PARTS[] = {{0, 1, BigTopRight}, {1, 0, BigBottomLeft}, {1, 1, BigBottomRight}};

    bool claimed[LAYOUT_CELLS] = {};
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        const int code = layout[cell];
        const PartCell *parts = nullptr;
        int partCount = 0;
        switch (code) {
            case Empty:
            case Small: continue;
            case VerticalTop: parts = VERTICAL_PARTS; partCount = 1; break;
            case HorizontalLeft: parts = HORIZONTAL_PARTS; partCount = 1; break;
            case BigTopLeft: parts = BIG_PARTS; partCount = 3; break;
            case VerticalBottom:
            case HorizontalRight:
            case BigTopRight:
            case BigBottomLeft:
            case BigBottomRight:
                if (!claimed[cell]) return 0;
                continue;
            default: return 0;
        }
        const int row = cell / BOARD_COLUMNS, column = cell % BOARD_COLUMNS;
        for (int p = 0; p < partCount; ++p) {
            const int r = row + parts[p].rowOffset, c = column + parts[p].columnOffset;
            if (r >= BOARD_ROWS || c >= BOARD_COLUMNS) return 0;
            const int part = r * BOARD_COLUMNS + c;
            if (layout[part] != parts[p].code) return 0;
            claimed[part] = true;
        }
    }
    return 1;
}
