// Helpers of the solver-run tests.
#include "solve_fixture.h"

#include <algorithm>
#include <chrono>

#include "resources/dialog_template.h"

namespace {

// Bound on one wait: far beyond any search of these tests, also in sanitizer builds.
constexpr auto WAIT_BOUND = std::chrono::seconds(300);
// Passed to ProcessEvents between two looks at the mode, so a wait's deadline is also tested only
// once per slice.
constexpr int WAIT_SLICE_MS = 10;

}   // namespace

std::string WithoutCarriageReturns(const std::string &text) {
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

bool SolveTest::WaitWhileSolving() {
    auto deadline = std::chrono::steady_clock::now() + WAIT_BOUND;
    while (dialogState.uiMode == Solving && std::chrono::steady_clock::now() < deadline) {
        ProcessEvents(WAIT_SLICE_MS);
        std::string shown = Text(ID_TIME);
        // Only a change from the last stored text is kept: 0.00, 0.00, 1.00 is stored as 0.00,
        // 1.00.
        if (timeTexts.empty() || timeTexts.back() != shown) timeTexts.push_back(shown);
    }
    return dialogState.uiMode != Solving;
}

bool SolveTest::WaitForTimeText(const std::string &text) {
    auto deadline = std::chrono::steady_clock::now() + WAIT_BOUND;
    while (dialogState.uiMode == Solving && Text(ID_TIME) != text && std::chrono::steady_clock::now() < deadline)
        ProcessEvents(WAIT_SLICE_MS);
    // Checked afresh because the loop has three ways to stop; the awaited text showing after the
    // run has ended still gives false.
    return dialogState.uiMode == Solving && Text(ID_TIME) == text;
}

void SolveTest::SolveAndWait() {
    // WaitWhileSolving only appends, so texts of an earlier run must go before the click.
    timeTexts.clear();
    Click(ID_SOLVE);
    ASSERT_TRUE(WaitWhileSolving()) << "the run did not end";
}
