// Layout pictures for tests and benchmarks.
#include "layout_picture.h"

LayoutGrid LayoutFromPicture(const std::vector<std::string> &rows) {
    LayoutGrid layout{};
    bool taken[LAYOUT_CELLS] = {};
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        if (taken[cell]) continue;
        auto put = [&](int at, int code) {
            layout[at] = code;
            taken[at] = true;
        };
        switch (rows.at(cell / BOARD_COLUMNS).at(cell % BOARD_COLUMNS)) {
            case '*': put(cell, Small); break;
            case '|': put(cell, VerticalTop); put(cell + 4, VerticalBottom); break;
            case '-': put(cell, HorizontalLeft); put(cell + 1, HorizontalRight); break;
            case '@':
                put(cell, BigTopLeft); put(cell + 1, BigTopRight);
                put(cell + 4, BigBottomLeft); put(cell + 5, BigBottomRight);
                break;
            default: break;
        }
    }
    return layout;
}
