// RunSearch timings: the classic layout under the four rule combinations, a start-on-goal layout
// (which measures little but emptying the store), and two searches storing over a million
// positions. Each reports the positions stored per second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "layout_picture.h"
#include "solver/solver.h"

namespace {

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
    Search(state, LayoutFromPicture({"|**|", "|..|", "*--*", "*@@*", "*@@*"}), {1, 0}, Solved);
}
BENCHMARK(BM_StartOnGoal)->Unit(benchmark::kMillisecond);

// Solved in 15 steps after storing 1,587,128 positions.
void BM_LargeSolved(benchmark::State &state) {
    Search(state, LayoutFromPicture({"*@@*", "*@@*", "....", "|**|", "|--|"}), {1, 0}, Solved);
}
BENCHMARK(BM_LargeSolved)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fills the store to its limit.
void BM_Overflow(benchmark::State &state) {
    Search(state, LayoutFromPicture({"*@@*", "*@@*", "|..|", "|..|", "*--*"}), {1, 1}, Overflow);
}
BENCHMARK(BM_Overflow)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
