// The analysis of whole sets: the classic set's figures under all four rule combinations, the
// dense rank, the queries the window makes, cancellation and analyses on many threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "analysis/set_analysis.h"
#include "layout_picture.h"

namespace {

using analysis::AnalyseSet;
using analysis::CLASSIC_SET;
using analysis::SetAnalysis;

// With 964,656 layouts this is the largest count the AllSets test finds, so the Cancel test can
// count on its analysis still running when the flag flips.
constexpr analysis::PieceSet LARGEST_SET = {1, 1, 6};   // 964,656 layouts

// The function-local static runs the analysis once, at the first call, and later tests share the
// result read-only. The reference stays valid until the program exits.
const SetAnalysis &ClassicAnalysis() {
    static const std::unique_ptr<SetAnalysis> classic = AnalyseSet(CLASSIC_SET, analysis::ALL_RULES, nullptr);
    return *classic;
}

// The layout hardest under all four combinations at once.
const LayoutGrid HARDEST_EVERYWHERE = LayoutFromPicture({"|@@.", "|@@*", "|--|", "|.||", "**|*"});

// One row of expected results for a rule combination; `hardest` is the number of layouts that need
// exactly `maxSteps`.
struct RuleFigures {
    RuleFlags rules;
    int maxSteps;
    std::size_t hardest;
    int classicLayoutSteps;   // quib-solve's count for the classic layout
};

// The flags read {continuousMovement, pushOthers}. The {1, 0} row reappears in the rank test below
// as its literal 81 steps and its two hardest layouts, so the two must change together.
const RuleFigures CLASSIC_FIGURES[] = {
    {{0, 0}, 126, 4, 116},
    {{0, 1}, 83, 6, 76},
    {{1, 0}, 93, 2, 81},
    {{1, 1}, 65, 6, 58},
};

// The rules change how many steps a layout takes but not whether it can be solved, so the layout
// counts are literals shared by all four rows: 53954 solvable + 11926 unsolvable = 65880.
TEST(ClassicSet, FiguresUnderEveryRuleCombination) {
    const SetAnalysis &a = ClassicAnalysis();
    EXPECT_EQ(a.LayoutCount(), 65880u);
    EXPECT_EQ(a.Groups(), 898u);
    const std::uint32_t hardestEverywhere = a.IndexOf(HARDEST_EVERYWHERE);
    // Fatal on purpose: NOT_IN_SET must not go on to Steps as if it were an index.
    ASSERT_NE(hardestEverywhere, analysis::NOT_IN_SET);
    for (const RuleFigures &f : CLASSIC_FIGURES) {
        SCOPED_TRACE(testing::Message() << "rules " << f.rules.continuousMovement << f.rules.pushOthers);
        const analysis::RuleSummary &s = a.Summary(f.rules);
        EXPECT_EQ(s.layouts, 65880u);
        EXPECT_EQ(s.solvable, 53954u);
        EXPECT_EQ(s.unsolvable, 11926u);
        EXPECT_EQ(s.goal, 6795u);
        EXPECT_EQ(s.maxSteps, f.maxSteps);
        EXPECT_EQ(s.hardest.size(), f.hardest);
        // One bin for each step count from 0 to maxSteps: a maximum of 126 gives 127 bins, and the
        // last holds the 4 hardest layouts.
        EXPECT_EQ(s.histogram.size(), static_cast<std::size_t>(f.maxSteps) + 1);
        EXPECT_EQ(s.histogram.back(), f.hardest);
        EXPECT_EQ(a.Steps(f.rules, hardestEverywhere), f.maxSteps);
        EXPECT_EQ(a.Steps(f.rules, a.IndexOf(CLASSIC_LAYOUT)), f.classicLayoutSteps);
    }
}

// Walks every index to show that LayoutAt and IndexOf are inverses; the set of layouts seen then
// proves that no two indices share one.
TEST(ClassicSet, EveryIndexIsADistinctLayoutOfTheSetThatRanksBack) {
    const SetAnalysis &a = ClassicAnalysis();
    std::set<LayoutGrid> seen;
    int goals = 0;
    for (std::uint32_t i = 0; i < a.LayoutCount(); ++i) {
        const LayoutGrid layout = a.LayoutAt(i);
        ASSERT_EQ(analysis::SetOfLayout(layout), CLASSIC_SET) << i;
        ASSERT_EQ(a.IndexOf(layout), i);
        seen.insert(layout);
        goals += LayoutIsSolved(layout);
        // Zero steps must mean solved and nothing else; an unsolvable layout reports -1 and so
        // counts as not solved here.
        ASSERT_EQ(LayoutIsSolved(layout) != 0, a.Steps({1, 0}, i) == 0);
    }
    EXPECT_EQ(seen.size(), a.LayoutCount());
    EXPECT_EQ(goals, 6795);
}

TEST(ClassicSet, LayoutsOfOtherSetsOrNoLayoutHaveNoIndex) {
    const SetAnalysis &a = ClassicAnalysis();
    // One small piece short: three instead of the classic four, leaving three empty cells.
    EXPECT_EQ(a.IndexOf(LayoutFromPicture({"|@@|", "|@@|", "|--|", "|*.|", "*..*"})), analysis::NOT_IN_SET);
    // The big piece is missing, its four cells left empty.
    EXPECT_EQ(a.IndexOf(LayoutFromPicture({"|..|", "|..|", "|--|", "|**|", "**.."})), analysis::NOT_IN_SET);
    LayoutGrid torn = CLASSIC_LAYOUT;
    // Cell 0 is in the top row, so a bottom half there can have no top half above it.
    torn[0] = VerticalBottom;
    EXPECT_EQ(a.IndexOf(torn), analysis::NOT_IN_SET);
}

TEST(ClassicSet, RankHardestFirstAndRandomHardLayout) {
    const SetAnalysis &a = ClassicAnalysis();
    const RuleFlags rules = {1, 0};
    const analysis::RuleSummary &s = a.Summary(rules);
    const analysis::LayoutRank classic = a.RankOf(rules, a.IndexOf(CLASSIC_LAYOUT));
    std::uint32_t easier = 0, same = 0;
    for (std::uint32_t i = 0; i < a.LayoutCount(); ++i) {
        const int steps = a.Steps(rules, i);
        // The lower bound keeps out unsolvable layouts, whose -1 would otherwise pass as easier
        // than 81.
        easier += steps >= 0 && steps < 81;
        same += steps == 81;
    }
    EXPECT_EQ(classic.steps, 81);
    EXPECT_EQ(classic.easier, easier);
    EXPECT_EQ(classic.same, same);
    EXPECT_EQ(classic.solvable, 53954u);
    // The percentage is taken over the solvable layouts only, not over all 65880.
    EXPECT_NEAR(classic.HarderThanPercent(), 100.0 * easier / 53954, 1e-9);

    // Finds the first unsolvable index; the loop ends because the set has 11926 of them.
    std::uint32_t unsolvable = 0;
    while (a.Steps(rules, unsolvable) >= 0) ++unsolvable;
    EXPECT_EQ(a.RankOf(rules, unsolvable).steps, -1);
    EXPECT_EQ(a.RankOf(rules, unsolvable).easier, 0u);

    const std::vector<std::uint32_t> first = a.HardestFirst(rules, 100);
    ASSERT_EQ(first.size(), 100u);
    // Two entries are the whole of `s.hardest` under these rules, so this checks their order too.
    EXPECT_EQ(std::vector<std::uint32_t>(first.begin(), first.begin() + 2), s.hardest);
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_GE(a.Steps(rules, first[i - 1]), a.Steps(rules, first[i]));
    // A request beyond the solvable layouts is cut to their number; unsolvable ones are not used
    // as filler.
    EXPECT_EQ(a.HardestFirst(rules, 1000000).size(), 53954u);

    std::set<std::uint32_t> drawn;
    for (std::uint64_t r = 0; r < 200; ++r) {
        // The multiplier is odd, so the products, which wrap at 64 bits, are distinct for all 200
        // values of r and spread over the whole range.
        const std::uint32_t i = a.RandomHardLayout(rules, r * 0x9E3779B97F4A7C15ull);
        ASSERT_NE(i, analysis::NOT_IN_SET);
        // Doubling avoids rounding: with a maximum of 93 a drawn layout needs at least 47 steps,
        // where 93 / 2 would let 46 through.
        EXPECT_GE(2 * a.Steps(rules, i), s.maxSteps);
        drawn.insert(i);
    }
    EXPECT_GT(drawn.size(), 150u);
}

TEST(AllSets, TwoHundredAndThreeSetsWithMovesAndTheirLayouts) {
    const std::vector<analysis::PieceSet> sets = analysis::SetsWithMoves();
    std::uint64_t layouts = 0;
    std::uint32_t largest = 0;
    for (const analysis::PieceSet &set : sets) {
        const std::uint32_t n = analysis::LayoutSpace(set).LayoutCount();
        layouts += n;
        largest = std::max(largest, n);
    }
    EXPECT_EQ(sets.size(), 203u);
    EXPECT_EQ(layouts, 29334498u);
    EXPECT_EQ(largest, 964656u);
}

// Every set under every combination: a few seconds on all processors, so CTest runs it on its
// own (AnalysisAllSetsTotals, not in the sanitizer builds); by hand:
//   analysis_tests --gtest_also_run_disabled_tests --gtest_filter='AllSets.DISABLED_*'
TEST(AllSets, DISABLED_TotalsOfEverySetUnderEveryCombination) {
    std::uint64_t layouts = 0, solvable = 0, groups = 0;
    // Starts at -1, the maximum that a set without layouts reports.
    int maxSteps[analysis::RULE_COMBINATIONS] = {-1, -1, -1, -1};
    analysis::AnalysisOptions options;
    // Only summaries and group counts are read below, so the steps of some 29 million layouts need
    // not be held.
    options.keepSteps = false;
    const auto all = analysis::AnalyseSets(analysis::SetsWithMoves(), analysis::ALL_RULES, nullptr, options);
    ASSERT_EQ(all.size(), 203u);
    for (const auto &a : all) {
        layouts += a->LayoutCount();
        groups += a->Groups();
        // Added up for one combination only; the inner loop checks that the other three agree.
        solvable += a->Summary({0, 0}).solvable;
        for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r) {
            EXPECT_EQ(a->Summary(analysis::RulesOfIndex(r)).solvable, a->Summary({0, 0}).solvable);
            maxSteps[r] = std::max(maxSteps[r], a->Summary(analysis::RulesOfIndex(r)).maxSteps);
        }
    }
    EXPECT_EQ(layouts, 29334498u);
    EXPECT_EQ(solvable, 28913089u);
    EXPECT_EQ(groups, 25422u);
    EXPECT_EQ(maxSteps[analysis::RuleIndex({0, 0})], 179);
    EXPECT_EQ(maxSteps[analysis::RuleIndex({0, 1})], 115);
    EXPECT_EQ(maxSteps[analysis::RuleIndex({1, 0})], 138);
    EXPECT_EQ(maxSteps[analysis::RuleIndex({1, 1})], 93);
}

// With the big piece's four cells these sets fill 19 and 20 of the 20 cells. The big piece needs
// two free cells side by side to move, so only layouts already at the goal count as solvable.
TEST(Sets, TooFewEmptyCellsLeaveOnlyTheGoalLayoutsSolved) {
    for (const analysis::PieceSet set : {analysis::PieceSet{4, 1, 5}, analysis::PieceSet{4, 1, 6}}) {
        const auto a = AnalyseSet(set, analysis::ALL_RULES, nullptr);
        ASSERT_NE(a, nullptr);
        for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r) {
            const analysis::RuleSummary &s = a->Summary(analysis::RulesOfIndex(r));
            EXPECT_GT(s.goal, 0u);
            EXPECT_EQ(s.solvable, s.goal);
            EXPECT_EQ(s.maxSteps, 0);
        }
    }
    EXPECT_EQ(AnalyseSet({8, 1, 0}, analysis::ALL_RULES, nullptr), nullptr);   // does not fit the board
    // Eight verticals and the big piece fill all 20 cells, but a column beside the big piece has
    // five cells, which two-cell pieces cannot fill. The result is an empty analysis, not the null
    // of a set that is too large.
    const auto none = AnalyseSet({8, 0, 0}, analysis::ALL_RULES, nullptr);     // fits, but no layout
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->LayoutCount(), 0u);
    EXPECT_EQ(none->Summary({1, 0}).maxSteps, -1);
}

TEST(Cancel, AFlagSetBeforeOrDuringTheAnalysisEndsItWithoutAResult) {
    std::atomic<bool> cancel{true};
    EXPECT_EQ(AnalyseSet(CLASSIC_SET, analysis::ALL_RULES, &cancel), nullptr);
    cancel = false;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel = true;
    });
    // The largest set takes far longer than 20 ms on any machine.
    EXPECT_EQ(AnalyseSet(LARGEST_SET, analysis::ALL_RULES, &cancel), nullptr);
    // Must be reached before `cancel` and the thread go out of scope: the thread writes `cancel`
    // by reference, and destroying a joinable std::thread terminates the program.
    canceller.join();
}

TEST(Threads, SetsAnalysedAtOnceOnManyThreadsAgreeWithOneAtATime) {
    const analysis::PieceSet sets[] = {{1, 1, 2}, {2, 2, 1}, {0, 3, 2}, {4, 1, 1}};
    // Sized before the threads start, so each writes its own slot without a lock and no
    // reallocation moves the slots.
    std::vector<std::unique_ptr<SetAnalysis>> together(std::size(sets));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(sets); ++i)
        threads.emplace_back([&, i] { together[i] = AnalyseSet(sets[i], analysis::ALL_RULES, nullptr); });
    for (std::thread &t : threads) t.join();
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        const auto alone = AnalyseSet(sets[i], analysis::ALL_RULES, nullptr);
        ASSERT_NE(together[i], nullptr);
        EXPECT_EQ(together[i]->Groups(), alone->Groups());
        for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r) {
            const RuleFlags rules = analysis::RulesOfIndex(r);
            EXPECT_EQ(together[i]->Summary(rules).histogram, alone->Summary(rules).histogram);
            // Equal histograms could still hide steps swapped between layouts, so each layout is
            // compared as well.
            for (std::uint32_t l = 0; l < alone->LayoutCount(); ++l)
                ASSERT_EQ(together[i]->Steps(rules, l), alone->Steps(rules, l));
        }
    }
}

}   // namespace
