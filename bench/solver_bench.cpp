// RunSearch timings: the classic layout under the four rule combinations, a start-on-goal layout
// (which measures little but emptying the store), and two searches storing over a million
// positions. Each reports the positions stored per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "solver/solver.h"

namespace {

// Layout codes from a picture of 20 symbols, row by row.
LayoutGrid Picture(const char *symbols) {
    LayoutGrid grid{};
    bool taken[LAYOUT_CELLS] = {};
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        if (taken[cell]) continue;
        switch (symbols[cell]) {
            case '*': grid[cell] = Small; break;
            case '|': grid[cell] = VerticalTop; grid[cell + 4] = VerticalBottom; taken[cell + 4] = true; break;
            case '-': grid[cell] = HorizontalLeft; grid[cell + 1] = HorizontalRight; taken[cell + 1] = true; break;
            case '@':
                grid[cell] = BigTopLeft;
                grid[cell + 1] = BigTopRight;
                grid[cell + 4] = BigBottomLeft;
                grid[cell + 5] = BigBottomRight;
                taken[cell + 1] = taken[cell + 4] = taken[cell + 5] = true;
                break;
            default: break;
        }
    }
    return grid;
}

void Search(benchmark::State &state, const LayoutGrid &layout, RuleFlags rules, SolveResult expected) {
    if (!AllocateSolverMemory(nullptr, nullptr)) {
        state.SkipWithError("out of memory");
        return;
    }
    long long stored = 0;
    for (auto _ : state) {
        const SolveResult result = RunSearch(layout, rules);
        if (result != expected) {
            state.SkipWithError("unexpected search result");
            return;
        }
        stored += nodeCount;
    }
    state.counters["stored"] = nodeCount;
    state.counters["stored_per_s"] = benchmark::Counter(static_cast<double>(stored), benchmark::Counter::kIsRate);
}

void BM_Classic(benchmark::State &state) {
    Search(state, CLASSIC_LAYOUT, {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}, Solved);
}
BENCHMARK(BM_Classic)->ArgNames({"continuous", "push"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One position stored: the time is that of emptying the 2,000,003 slots.
void BM_StartOnGoal(benchmark::State &state) {
    Search(state, Picture("|**||..|*--**@@**@@*"), {1, 0}, Solved);
}
BENCHMARK(BM_StartOnGoal)->Unit(benchmark::kMillisecond);

// Solved in 15 steps after storing 1,587,128 positions.
void BM_LargeSolved(benchmark::State &state) {
    Search(state, Picture("*@@**@@*....|**||--|"), {1, 0}, Solved);
}
BENCHMARK(BM_LargeSolved)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fills the store to its limit.
void BM_Overflow(benchmark::State &state) {
    Search(state, Picture("*@@**@@*|..||..|*--*"), {1, 1}, Overflow);
}
BENCHMARK(BM_Overflow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
