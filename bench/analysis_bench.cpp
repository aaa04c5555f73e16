// The layout analysis: the classic set on one thread, the largest set on every processor, and
// every set under all four rule combinations on every processor and on one (as
// `quib-analyse --all-sets --all-rules` runs it), with the peak resident memory of the process.
// The every-set cases take seconds to minutes an iteration; run them on their own:
//   analysis_bench --benchmark_filter=EverySet --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <thread>

#include "analysis/set_analysis.h"

namespace {

constexpr analysis::PieceSet LARGEST_SET = {1, 1, 6};   // 964,656 layouts
constexpr int LARGEST_SET_MAX = 28;                     // its largest count without either rule

std::size_t Processors() { return std::max(1u, std::thread::hardware_concurrency()); }

void AnalyseOne(benchmark::State &state, const analysis::PieceSet &set, std::size_t threads, int expectedMax) {
    analysis::SetAnalysisThreads(static_cast<int>(threads));
    for (auto _ : state) {
        const auto a = analysis::AnalyseSet(set, analysis::ALL_RULES, nullptr);
        if (a == nullptr || a->Summary({0, 0}).maxSteps != expectedMax) {
            state.SkipWithError("unexpected analysis");
            return;
        }
        state.counters["layouts"] = a->LayoutCount();
    }
}

void BM_ClassicSetOneThread(benchmark::State &state) { AnalyseOne(state, analysis::CLASSIC_SET, 1, 126); }
void BM_ClassicSetAllProcessors(benchmark::State &state) {
    AnalyseOne(state, analysis::CLASSIC_SET, Processors(), 126);
}
void BM_LargestSetAllProcessors(benchmark::State &state) {
    AnalyseOne(state, LARGEST_SET, Processors(), LARGEST_SET_MAX);
}
void BM_LargestSetOneThread(benchmark::State &state) { AnalyseOne(state, LARGEST_SET, 1, LARGEST_SET_MAX); }

void EverySet(benchmark::State &state, std::size_t threads) {
    analysis::SetAnalysisThreads(static_cast<int>(threads));
    const std::vector<analysis::PieceSet> sets = analysis::SetsWithMoves();
    analysis::AnalysisOptions options;
    options.keepSteps = false;   // as quib-analyse --all-sets keeps only the figures
    for (auto _ : state) {
        const auto results = analysis::AnalyseSets(sets, analysis::ALL_RULES, nullptr, options);
        std::uint64_t groups = 0;
        for (const auto &r : results) groups += r->Groups();
        if (groups != 25422) {
            state.SkipWithError("unexpected group count");
            return;
        }
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["threads"] = static_cast<double>(threads);
}

void BM_EverySetAllProcessors(benchmark::State &state) { EverySet(state, Processors()); }
void BM_EverySetOneThread(benchmark::State &state) { EverySet(state, 1); }

}   // namespace

BENCHMARK(BM_ClassicSetOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClassicSetAllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestSetAllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LargestSetOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_EverySetAllProcessors)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_EverySetOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_MAIN();
