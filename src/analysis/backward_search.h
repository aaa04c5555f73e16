// The breadth-first search backwards from every goal layout of a set at once, for one rule
// combination, and the set's groups. The work of each level is spread over the processors with
// oneTBB; everything it writes lives in the arrays it is given or builds, never in the core's
// program-wide state, so any number of searches may run at once.
#pragma once

#include <atomic>
#include <cstdint>

#include "analysis/layout_space.h"
#include "model/rules.h"

namespace analysis {

constexpr std::uint8_t UNSOLVABLE = 255;    // steps of a layout from which no goal is reached
constexpr int MAX_STEPS = UNSOLVABLE - 1;   // the search stops before a count would reach UNSOLVABLE

// Writes, for every layout of space, the fewest steps under rules to a goal layout (as quib-solve
// counts them), or UNSOLVABLE, into steps[0 .. LayoutCount()). 0 when *cancel was set (polled
// every few hundred layouts); the counts are then incomplete.
int SolveAllLayouts(const LayoutSpace &space, const RuleFlags &rules, std::uint8_t *steps,
                    const std::atomic<bool> *cancel);

// The number of groups of the set: classes of layouts joined by plain one-cell moves (no
// pushing). 0 when *cancel was set.
std::uint32_t CountGroups(const LayoutSpace &space, const std::atomic<bool> *cancel);

}   // namespace analysis
