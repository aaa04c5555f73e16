// RunSearch timings: the classic layout under the four rule combinations, a start-on-goal layout
// (which measures little but emptying the store), and two searches storing over a million
// positions. Each reports the positions stored per second and checks the stored count. A last
// case runs quib-solve on the classic layout as a whole process, the way a user does.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

#include "layout_picture.h"
#include "solver/search_context.h"
#include "solver/solver.h"

namespace {

SearchContext search;   // every case's, allocated by the first

void Search(benchmark::State &state, const LayoutGrid &layout, RuleFlags rules, SolveResult expected,
            int expectedStored) {
    if (!AllocateSolverMemory(search, nullptr, nullptr)) {
        state.SkipWithError("out of memory");
        return;
    }
    OfferLargePagesToSearch(search);   // as quib-solve does
    long long stored = 0;
    for (auto _ : state) {
        const SolveResult result = RunSearch(search, layout, rules);
        if (result != expected || search.nodeCount != expectedStored) {
            state.SkipWithError("unexpected search result");
            return;
        }
        stored += search.nodeCount;
    }
    state.counters["stored"] = search.nodeCount;
    state.counters["stored_per_s"] = benchmark::Counter(static_cast<double>(stored), benchmark::Counter::kIsRate);
}

// `quib-solve > /dev/null` on the classic layout with the default rules: start-up, search, report
// and exit. max_rss_kb is the child's peak resident memory; it counts what the child shares with
// this process before it starts quib-solve, so this case is registered first, before any search.
void BM_WholeProcess(benchmark::State &state) {
    char program[] = QUIB_SOLVE_PATH;
    char *argv[] = {program, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    long maxRss = 0;
    for (auto _ : state) {
        pid_t child;
        if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("quib-solve could not be started");
            break;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quib-solve did not solve the classic layout");
            break;
        }
        maxRss = usage.ru_maxrss > maxRss ? usage.ru_maxrss : maxRss;
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["max_rss_kb"] = static_cast<double>(maxRss);
}
BENCHMARK(BM_WholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Classic(benchmark::State &state) {
    const int continuous = static_cast<int>(state.range(0)), push = static_cast<int>(state.range(1));
    static const int STORED[2][2] = {{24048, 23775}, {78873, 79971}};   // [continuous][push]
    Search(state, CLASSIC_LAYOUT, {continuous, push}, Solved, STORED[continuous][push]);
}
BENCHMARK(BM_Classic)
    ->ArgNames({"continuous", "push"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One position stored: the time is that of emptying the store.
void BM_StartOnGoal(benchmark::State &state) {
    Search(state, LayoutFromPicture({"|**|", "|..|", "*--*", "*@@*", "*@@*"}), {1, 0}, Solved, 1);
}
BENCHMARK(BM_StartOnGoal)->Unit(benchmark::kMillisecond);

// Solved in 15 steps after storing 1,587,128 positions.
void BM_LargeSolved(benchmark::State &state) {
    Search(state, LayoutFromPicture({"*@@*", "*@@*", "....", "|**|", "|--|"}), {1, 0}, Solved, 1587128);
}
BENCHMARK(BM_LargeSolved)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fills the store to its limit.
void BM_Overflow(benchmark::State &state) {
    Search(state, LayoutFromPicture({"*@@*", "*@@*", "|..|", "|..|", "*--*"}), {1, 1}, Overflow, MAX_STORED);
}
BENCHMARK(BM_Overflow)->Unit(benchmark::kMillisecond)->Iterations(2);


}   // namespace

BENCHMARK_MAIN();
