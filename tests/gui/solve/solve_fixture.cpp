// Helpers of the solver-run tests.
#include "solve_fixture.h"

#include <algorithm>
#include <chrono>

#include "resources/dialog_template.h"

namespace {

// Bound on one wait: far beyond any search of these tests, also in sanitizer builds.
constexpr auto WAIT_BOUND = std::chrono::seconds(300);
constexpr int WAIT_SLICE_MS = 10;

}  // namespace

LayoutGrid LayoutFromPicture(const std::vector<std::string> &rows) {
    LayoutGrid layout{};
    int bigAnchor = -1;
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            int cell = row * BOARD_COLUMNS + column;
            switch (rows.at(row).at(column)) {
            case '*': layout[cell] = Small; break;
            case '|':
                layout[cell] = row > 0 && layout[cell - BOARD_COLUMNS] == VerticalTop ? VerticalBottom
                                                                                      : VerticalTop;
                break;
            case '-':
                layout[cell] = column > 0 && layout[cell - 1] == HorizontalLeft ? HorizontalRight
                                                                                : HorizontalLeft;
                break;
            case '@':
                if (bigAnchor < 0) bigAnchor = cell;
                layout[cell] = BigTopLeft + (cell - bigAnchor) / BOARD_COLUMNS * 2 +
                               (cell - bigAnchor) % BOARD_COLUMNS;
                break;
            default: layout[cell] = Empty; break;
            }
        }
    }
    return layout;
}

std::string WithoutCarriageReturns(const std::string &text) {
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

bool SolveTest::WaitWhileSolving() {
    auto deadline = std::chrono::steady_clock::now() + WAIT_BOUND;
    while (uiMode == Solving && std::chrono::steady_clock::now() < deadline) {
        ProcessEvents(WAIT_SLICE_MS);
        std::string shown = Text(ID_TIME);
        if (timeTexts.empty() || timeTexts.back() != shown) timeTexts.push_back(shown);
    }
    return uiMode != Solving;
}

bool SolveTest::WaitForTimeText(const std::string &text) {
    auto deadline = std::chrono::steady_clock::now() + WAIT_BOUND;
    while (uiMode == Solving && Text(ID_TIME) != text && std::chrono::steady_clock::now() < deadline)
        ProcessEvents(WAIT_SLICE_MS);
    return uiMode == Solving && Text(ID_TIME) == text;
}

void SolveTest::SolveAndWait() {
    timeTexts.clear();
    Click(ID_SOLVE);
    ASSERT_TRUE(WaitWhileSolving()) << "the run did not end";
}
