// A set's analysis: the rule combinations' searches and the group count run side by side (each
// spread over the processors itself), then each combination's counts are summed up.
#include "analysis/set_analysis.h"

#include <algorithm>
#include <numeric>

#include "analysis/parallel_loop.h"
#include "model/piece_shapes.h"

namespace analysis {

namespace {

// Runs one search per selected rule combination over a set's shared, read-only LayoutSpace and
// condenses each array of step counts into a summary. A layout's index ties everything together:
// IndexOf and LayoutAt translate between grids and indices, and the step arrays are addressed by
// it. Run must have finished before the queries are used; those that read single step counts also
// need the arrays kept. AnalyseSets repeats this for many sets, largest first.
constexpr int GROUP_CODES[GROUP_COUNT] = {Small, VerticalTop, HorizontalLeft, BigTopLeft};   // ORDER Group

// Tallies the counts once and derives the other figures from the tally. For steps 0, 2, 2 and one
// UNSOLVABLE, the histogram becomes {1, 0, 2}, solvable 3, unsolvable 1, goal 1 and hardest {1,
// 2}.
RuleSummary Summarise(const std::vector<std::uint8_t> &steps) {
    RuleSummary s;
    s.layouts = static_cast<std::uint32_t>(steps.size());
    std::vector<std::uint32_t> histogram(MAX_STEPS + 1, 0);
    for (std::uint8_t count : steps)
        if (count != UNSOLVABLE) ++histogram[count];
    for (int c = 0; c <= MAX_STEPS; ++c)
        if (histogram[c] != 0) s.maxSteps = c;
    // With nothing solvable maxSteps is still -1, so this empties the histogram, and histogram[0]
    // must not be read below.
    histogram.resize(static_cast<std::size_t>(s.maxSteps + 1));
    for (std::uint32_t h : histogram) s.solvable += h;
    s.unsolvable = s.layouts - s.solvable;
    s.goal = s.maxSteps >= 0 ? histogram[0] : 0;
    for (std::uint32_t i = 0; i < steps.size() && s.maxSteps >= 0; ++i)
        if (steps[i] == s.maxSteps) s.hardest.push_back(i);
    s.histogram = std::move(histogram);
    return s;
}

}   // namespace

// Selection bits beyond the four combinations are dropped, so Run and Has see only valid ones.
SetAnalysis::SetAnalysis(const PieceSet &set, unsigned ruleSelection)
    : space_(set), rules_(ruleSelection & ALL_RULES) {}

int SetAnalysis::Run(const std::atomic<bool> *cancel, const AnalysisOptions &options) {
    std::vector<int> jobs;   // rule indices, and RULE_COMBINATIONS for the groups
    for (int r = 0; r < RULE_COMBINATIONS; ++r)
        if (rules_ >> r & 1) jobs.push_back(r);
    if (options.groups) jobs.push_back(RULE_COMBINATIONS);
    // The jobs side by side, each spread over the processors too.
    std::atomic<bool> ok{true};
    // With a grain of 1 the chunk's begin is the job's number. Each job writes only its own steps_
    // and summaries_ entry, or groups_, so they need no lock; only ok is shared, hence atomic.
    ParallelChunks(jobs.size(), 1, [&](std::size_t j, std::size_t, std::size_t) {
        const int r = jobs[j];
        if (r == RULE_COMBINATIONS) {
            groups_ = CountGroups(space_, cancel);
            return;
        }
        std::vector<std::uint8_t> &steps = steps_[r];
        steps.resize(space_.LayoutCount());
        if (!SolveAllLayouts(space_, RulesOfIndex(r), steps.data(), cancel)) {
            ok = false;
            return;
        }
        summaries_[r] = Summarise(steps);
        if (options.layoutsDone != nullptr) options.layoutsDone->fetch_add(steps.size(), std::memory_order_relaxed);
        // Swapping with an empty vector gives the memory back, which clear() need not do. It must
        // follow Summarise, and it makes HasSteps false.
        if (!options.keepSteps) std::vector<std::uint8_t>().swap(steps);
    });
    // The group job does not touch ok, so the cancel flag is read again here. A cancel that
    // arrives after the last job therefore also discards the result.
    return ok && !(cancel != nullptr && cancel->load());
}

std::unique_ptr<SetAnalysis> AnalyseSet(const PieceSet &set, unsigned ruleSelection, const std::atomic<bool> *cancel,
                                        const AnalysisOptions &options) {
    if (!SetFitsBoard(set)) return nullptr;
    auto analysis = std::make_unique<SetAnalysis>(set, ruleSelection);
    if (!analysis->Run(cancel, options)) return nullptr;
    return analysis;
}

std::vector<std::unique_ptr<SetAnalysis>> AnalyseSets(const std::vector<PieceSet> &sets, unsigned ruleSelection,
                                                      const std::atomic<bool> *cancel, const AnalysisOptions &options,
                                                      std::atomic<unsigned> *setsDone) {
    std::vector<std::unique_ptr<SetAnalysis>> results(sets.size());
    // The largest sets first, so that the small ones fill the gaps at the end.
    std::vector<std::uint32_t> sizes(sets.size());
    // Each space is built only for its count and dropped at once; AnalyseSet builds its own later.
    for (std::size_t i = 0; i < sets.size(); ++i) sizes[i] = LayoutSpace(sets[i]).LayoutCount();
    std::vector<std::size_t> order(sets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts positions, not sets: sizes 10, 30, 20 give the order 1, 2, 0. Equal sizes keep the
    // caller's order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    ParallelChunks(sets.size(), 1, [&](std::size_t begin, std::size_t, std::size_t) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return;   // the sets left are not started
        const std::size_t i = order[begin];
        // Stored under the set's original position, so the result follows `sets` whatever the
        // running order; no two chunks share an entry.
        results[i] = AnalyseSet(sets[i], ruleSelection, cancel, options);
        if (setsDone != nullptr) setsDone->fetch_add(1, std::memory_order_relaxed);
    });
    // A single missing analysis empties the whole result, so callers never meet a null entry.
    for (const auto &r : results)
        if (r == nullptr) return {};
    return results;
}

std::uint32_t SetAnalysis::IndexOf(const LayoutGrid &layout) const {
    const std::optional<PieceSet> set = SetOfLayout(layout);
    if (!set || !(*set == Set())) return NOT_IN_SET;
    Pieces p = {{0, 0, 0, 0}};
    // GROUP_CODES holds one code per group, that of the anchor cell, so a piece sets one bit
    // however many cells it covers.
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
        for (int g = 0; g < GROUP_COUNT; ++g)
            if (layout[cell] == GROUP_CODES[g]) p.anchors[g] |= Cells{1} << BitOfLayoutCell(cell);
    return space_.Find(p);
}

LayoutGrid SetAnalysis::LayoutAt(std::uint32_t index) const {
    LayoutGrid layout{};
    const Pieces p = space_.At(index);
    for (int g = 0; g < GROUP_COUNT; ++g)
        for (Cells a = p.anchors[g]; a != 0; a &= a - 1)
            WritePiece(layout, GROUP_CODES[g], LayoutCellOfBit(__builtin_ctz(a)));
    return layout;
}

int SetAnalysis::Steps(const RuleFlags &rules, std::uint32_t index) const {
    const std::uint8_t count = steps_[RuleIndex(rules)][index];
    return count == UNSOLVABLE ? -1 : count;
}

// With the histogram {2, 3, 5}, a layout of 2 steps gets easier 2 + 3 = 5 and same 5, out of 10
// solvable.
LayoutRank SetAnalysis::RankOf(const RuleFlags &rules, std::uint32_t index) const {
    const RuleSummary &s = Summary(rules);
    LayoutRank rank = {Steps(rules, index), 0, 0, s.solvable};
    if (rank.steps < 0) return rank;
    for (int c = 0; c < rank.steps; ++c) rank.easier += s.histogram[static_cast<std::size_t>(c)];
    rank.same = s.histogram[static_cast<std::size_t>(rank.steps)];
    return rank;
}

std::vector<std::uint32_t> SetAnalysis::HardestFirst(const RuleFlags &rules, std::size_t count) const {
    const RuleSummary &s = Summary(rules);
    const std::vector<std::uint8_t> &steps = steps_[RuleIndex(rules)];
    // A counting sort by count, most steps first, cut at `count`.
    std::vector<std::size_t> start(s.histogram.size() + 1, 0);
    // start[c] is the number of layouts needing more than c steps, which is where those of c steps
    // begin. The histogram {2, 3, 5} gives start[2] = 0, start[1] = 5 and start[0] = 8.
    for (int c = s.maxSteps - 1; c >= 0; --c)
        start[static_cast<std::size_t>(c)] =
            start[static_cast<std::size_t>(c) + 1] + s.histogram[static_cast<std::size_t>(c) + 1];
    std::vector<std::uint32_t> order(std::min<std::size_t>(count, s.solvable));
    for (std::uint32_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == UNSOLVABLE) continue;
        // The slot advances even past the cut, so later layouts of the same count keep their
        // places. Scanning by index leaves equal counts in ascending order.
        const std::size_t at = start[steps[i]]++;
        if (at < order.size()) order[at] = i;
    }
    return order;
}

std::uint32_t SetAnalysis::RandomHardLayout(const RuleFlags &rules, std::uint64_t random) const {
    const RuleSummary &s = Summary(rules);
    if (s.maxSteps < 0) return NOT_IN_SET;
    std::uint64_t eligible = 0;
    // Doubling c avoids rounding the half down: with maxSteps 5, counts from 3 up qualify.
    // histogram[maxSteps] is never 0, so eligible is at least 1 and the modulo below is defined.
    for (int c = 0; c <= s.maxSteps; ++c)
        if (2 * c >= s.maxSteps) eligible += s.histogram[static_cast<std::size_t>(c)];
    std::uint64_t pick = random % eligible;
    const std::vector<std::uint8_t> &steps = steps_[RuleIndex(rules)];
    // pick must be tested last: it then drops only at eligible layouts, and pick = 2 returns the
    // third of them. The condition has to match the one that counted eligible, or the scan could
    // run out.
    for (std::uint32_t i = 0; i < steps.size(); ++i)
        if (steps[i] != UNSOLVABLE && 2 * steps[i] >= s.maxSteps && pick-- == 0) return i;
    return NOT_IN_SET;
}

void SetAnalysisThreads(int threads) { LimitLoopThreads(threads); }

}   // namespace analysis
