// An optimal solution read off an analysis's counts, for a layout whose own search runs out of
// room: from the layout, a step to a layout whose count is one less, until the goal. A step is
// the solver's step under the rules (one move of one piece, or under continuous movement one
// piece's run, pushing others where the rules allow), so the solution has exactly the layout's
// count of steps, and the report and the playback treat it as any solver's solution. Everything
// works on the board and the search context it is given.
#pragma once

#include <vector>

#include "analysis/set_analysis.h"
#include "model/board.h"
#include "model/rules.h"
#include "solver/moves.h"
#include "solver/solver.h"

struct SearchContext;

namespace analysis {

// One position of a solution, and the single-cell move that leads from it to the next.
struct PathPosition {
    LayoutGrid layout;
    int moveFrom;   // MailboxBoard anchor of the piece that moves on to the next position; 0 at the last
    int moveTo;     // that piece's anchor in the next position; 0 at the last
};

// The positions of a solution with the fewest steps under rules, one single-cell move apart, from
// layout (first) to a goal layout (last). Empty when layout is not of the analysis's set, the
// analysis holds no counts for rules, or layout is unsolvable. The pieces are moved with the
// solver's move primitives on board, which is left with rules active and the last tried position.
std::vector<PathPosition> OptimalPath(MoveBoard &board, const LayoutGrid &layout, const RuleFlags &rules,
                                      const SetAnalysis &analysis);

// Writes path into s's node pool in the path form a solved search leaves (s.firstNode ..
// s.goalNode along next, with moveFrom and moveTo; its piece ranges, nodeCount, the rules on its
// board, and solutionLength the path's steps under rules), for the report, the playback and
// TakeSolutionPath. 1, or 0 when path is empty, too long for the pool, or s holds no memory (then
// nothing is written).
int WritePathToSearch(SearchContext &s, const std::vector<PathPosition> &path, const RuleFlags &rules);

// A search of layout under rules in s that overflowed, answered from analysis: Solved with the
// optimal path read off the counts (on s's board) and written into s as WritePathToSearch does;
// Unsolvable when the analysis finds layout unsolvable too; Overflow when it holds no count of
// layout under rules or the path does not fit s.
SolveResult SolutionFromAnalysis(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules,
                                 const SetAnalysis &analysis);

// The steps of path under rules: its moves, a run of one piece counted once under continuous
// movement, as the report numbers them.
int PathSteps(const std::vector<PathPosition> &path, const RuleFlags &rules);

}   // namespace analysis
