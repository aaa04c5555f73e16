// Layout pictures for tests and benchmarks.
#include "layout_picture.h"

#include <cstdio>
#include <cstdlib>

#include "report/layout_reader.h"

LayoutGrid LayoutFromPicture(const std::vector<std::string> &rows) {
    char symbols[BOARD_ROWS][BOARD_COLUMNS];
    const std::size_t lineOf[BOARD_ROWS] = {1, 2, 3, 4, 5};
    // A missing row or a short one makes at() throw; surplus rows and characters are ignored.
    for (int r = 0; r < BOARD_ROWS; ++r)
        for (int c = 0; c < BOARD_COLUMNS; ++c) symbols[r][c] = rows.at(r).at(c);
    LayoutGrid layout{};
    LayoutError error{};
    if (LayoutFromSymbols(symbols, lineOf, layout, error) != LAYOUT_READ) {
        std::fprintf(stderr, "layout picture refused at line %zu, column %zu: %s\n", error.line, error.column,
                     error.message.c_str());
        std::abort();
    }
    return layout;
}
