// The analysis of a piece set: every layout of the set, under any of the four rule combinations,
// with its fewest steps to the goal as quib-solve counts them, the figures of each combination
// and the set's groups. A SetAnalysis owns all its state; build as many as wanted, at once, on
// any threads, while the window's solver runs: nothing here touches the core's program-wide
// state.
//
//     std::atomic<bool> cancel{false};
//     auto result = analysis::AnalyseSet(analysis::CLASSIC_SET, analysis::ALL_RULES, &cancel);
//     if (!result) return;                                  // canceled
//     const std::uint32_t i = result->IndexOf(layout);      // NOT_IN_SET for another set's layout
//     analysis::LayoutRank rank = result->RankOf({1, 0}, i);
//     LayoutGrid hardest = result->LayoutAt(result->Summary({1, 0}).hardest.front());
//
// AnalyseSet spreads its work over the processors with oneTBB (SetAnalysisThreads limits them)
// and polls *cancel every few hundred layouts: once it is set, the call returns null within
// milliseconds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/backward_search.h"
#include "analysis/layout_space.h"
#include "analysis/piece_set.h"
#include "model/board.h"
#include "model/rules.h"

namespace analysis {

constexpr std::uint32_t NOT_IN_SET = LayoutSpace::NOT_IN_SET;

// The figures of one rule combination.
struct RuleSummary {
    std::uint32_t layouts = 0;
    std::uint32_t solvable = 0;
    std::uint32_t unsolvable = 0;
    std::uint32_t goal = 0;                 // layouts with the big piece on the goal (0 steps)
    int maxSteps = -1;                      // the largest count of a solvable layout; -1 when none
    std::vector<std::uint32_t> hardest;     // indices of the layouts that need maxSteps, ascending
    std::vector<std::uint32_t> histogram;   // histogram[s]: solvable layouts of s steps, s = 0 .. maxSteps
};

// Where one layout stands among the solvable layouts of its set under one rule combination.
struct LayoutRank {
    int steps;                // -1: unsolvable (then the counts below are 0)
    std::uint32_t easier;     // solvable layouts of fewer steps
    std::uint32_t same;       // solvable layouts of the same count, this one included
    std::uint32_t solvable;   // all solvable layouts of the set
    // "harder than P % of the solvable layouts": 100 x easier / solvable.
    double HarderThanPercent() const { return solvable == 0 ? 0.0 : 100.0 * easier / solvable; }
};

struct AnalysisOptions {
    bool keepSteps = true;   // keep every layout's count (for Steps, RankOf, RandomHardLayout); false
                             // keeps only the summaries, a byte per layout and rule less
    bool groups = true;      // count the groups
    std::atomic<std::uint64_t> *layoutsDone = nullptr;   // when set: the set's layout count is added
                                                         // as each combination ends (for progress)
};

class SetAnalysis {
  public:
    SetAnalysis(const PieceSet &set, unsigned ruleSelection);

    const PieceSet &Set() const { return space_.Set(); }
    std::uint32_t LayoutCount() const { return space_.LayoutCount(); }
    // Bit RuleIndex(rules) set for each combination analysed.
    unsigned RuleSelection() const { return rules_; }
    bool Has(const RuleFlags &rules) const { return (rules_ & RuleBit(rules)) != 0; }
    bool HasSteps(const RuleFlags &rules) const { return Has(rules) && !steps_[RuleIndex(rules)].empty(); }

    // The index of a layout in this set's order, or NOT_IN_SET (another set, or no valid layout).
    std::uint32_t IndexOf(const LayoutGrid &layout) const;
    // The layout at index (below LayoutCount()).
    LayoutGrid LayoutAt(std::uint32_t index) const;

    // The figures of an analysed combination.
    const RuleSummary &Summary(const RuleFlags &rules) const { return summaries_[RuleIndex(rules)]; }
    // The groups (0 when not counted).
    std::uint32_t Groups() const { return groups_; }

    // The following need HasSteps(rules).
    // The fewest steps of the layout at index, or -1 when it is unsolvable.
    int Steps(const RuleFlags &rules, std::uint32_t index) const;
    LayoutRank RankOf(const RuleFlags &rules, std::uint32_t index) const;
    // Up to `count` layouts, hardest first (more steps first, then by index).
    std::vector<std::uint32_t> HardestFirst(const RuleFlags &rules, std::size_t count) const;
    // A layout drawn by `random` (any 64-bit value, e.g. from std::mt19937_64) among the solvable
    // ones that need at least half the largest count; NOT_IN_SET when none is solvable.
    std::uint32_t RandomHardLayout(const RuleFlags &rules, std::uint64_t random) const;

  private:
    friend std::unique_ptr<SetAnalysis> AnalyseSet(const PieceSet &, unsigned, const std::atomic<bool> *,
                                                   const AnalysisOptions &);
    int Run(const std::atomic<bool> *cancel, const AnalysisOptions &options);

    LayoutSpace space_;
    unsigned rules_;
    std::vector<std::uint8_t> steps_[RULE_COMBINATIONS];   // per combination: UNSOLVABLE or the count
    RuleSummary summaries_[RULE_COMBINATIONS];
    std::uint32_t groups_ = 0;
};

// Analyses every layout of set under the combinations of ruleSelection (bits 1 << RuleIndex;
// ALL_RULES for all four). Null when *cancel (may be null) was set before it finished, or when
// the set does not fit the board.
std::unique_ptr<SetAnalysis> AnalyseSet(const PieceSet &set, unsigned ruleSelection, const std::atomic<bool> *cancel,
                                        const AnalysisOptions &options = {});

// The processors every analysis uses from now on (default: all of them).
void SetAnalysisThreads(int threads);

// Analyses every set of `sets` (side by side, each spread over the processors too), in their
// order in the result; counts each finished set in *setsDone when given. Empty when canceled.
std::vector<std::unique_ptr<SetAnalysis>> AnalyseSets(const std::vector<PieceSet> &sets, unsigned ruleSelection,
                                                      const std::atomic<bool> *cancel,
                                                      const AnalysisOptions &options = {},
                                                      std::atomic<unsigned> *setsDone = nullptr);

}   // namespace analysis
