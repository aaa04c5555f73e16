// An optimal solution read off an analysis's counts, for a layout whose own search runs out of
// room: from the layout, a step to a layout whose count is one less, until the goal. A step is
// the solver's step under the rules (one move of one piece, or under continuous movement one
// piece's run, pushing others where the rules allow), so the solution has exactly the layout's
// count of steps, and the report and the playback treat it as any solver's solution.
#pragma once

#include <vector>

#include "analysis/set_analysis.h"
#include "model/board.h"
#include "model/rules.h"

namespace analysis {

// One position of a solution, and the single-cell move that leads from it to the next.
struct PathPosition {
    LayoutGrid layout;
    int moveFrom;   // MailboxBoard anchor of the piece that moves on to the next position; 0 at the last
    int moveTo;     // that piece's anchor in the next position; 0 at the last
};

// The positions of a solution with the fewest steps under rules, one single-cell move apart, from
// layout (first) to a goal layout (last). Empty when layout is not of the analysis's set, the
// analysis holds no counts for rules, or layout is unsolvable. Moves the pieces with the solver's
// move primitives on workBoard and puts workBoard, activeRules and the move log back as they
// were: call it only while no search and no drag runs.
std::vector<PathPosition> OptimalPath(const LayoutGrid &layout, const RuleFlags &rules, const SetAnalysis &analysis);

// Writes path into the node pool in the path form a solved search leaves (firstNode .. goalNode
// along next, with moveFrom and moveTo; pieceRanges, nodeCount, and solutionLength its steps
// under rules), for the report and the playback. 1, or 0 when path is empty, too long for the
// pool, or the pool is missing (then nothing is written).
int WritePathToNodePool(const std::vector<PathPosition> &path, const RuleFlags &rules);

// The steps of path under rules: its moves, a run of one piece counted once under continuous
// movement, as the report numbers them.
int PathSteps(const std::vector<PathPosition> &path, const RuleFlags &rules);

}   // namespace analysis
