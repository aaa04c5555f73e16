// The optimal path read off the counts. From a layout of count d, every position one step away is
// tried, piece by piece in cell order; the first of count d - 1 is the next step. Under continuous
// movement the positions one step away are those one piece reaches alone by any run of moves (the
// hint's breadth-first walk over that piece's moves); otherwise by one move.
#include "analysis/optimal_path.h"

#include <cstdint>
#include <cstring>

#include "model/search_node.h"
#include "model/steps.h"
#include "solver/hint_search.h"
#include "solver/search_context.h"

namespace analysis {

namespace {

int StepsOf(const SetAnalysis &analysis, const RuleFlags &rules, const LayoutGrid &layout) {
    const std::uint32_t index = analysis.IndexOf(layout);
    return index == NOT_IN_SET ? -1 : analysis.Steps(rules, index);
}

// Appends to path the moves from reached[0] to reached[last], the last's layout excluded.
void AppendMoves(std::vector<PathPosition> &path, const Continuation *reached, int last) {
    std::vector<int> chain;
    for (int i = last; i > 0; i = reached[i].parent) chain.push_back(i);
    for (auto i = chain.rbegin(); i != chain.rend(); ++i) {
        const Continuation &from = reached[reached[*i].parent];
        path.push_back({from.layout, from.anchor, reached[*i].anchor});
    }
}

// Finds a position of count `wanted` one step of the piece at `anchor` away from `position`,
// appends the moves there to path and makes it the position; false when there is none.
bool StepTo(MoveBoard &board, std::vector<PathPosition> &path, LayoutGrid &position, int anchor, int wanted,
            const RuleFlags &rules, const SetAnalysis &analysis) {
    std::vector<Continuation> reached(MAX_CONTINUATIONS);
    const int count = CollectContinuations(board, reached.data(), position, rules, anchor);
    for (int i = 1; i < count; ++i) {
        // Without continuous movement only the start's own moves are one step.
        if (!rules.continuousMovement && reached[i].parent != 0) continue;
        if (StepsOf(analysis, rules, reached[i].layout) != wanted) continue;
        AppendMoves(path, reached.data(), i);
        position = reached[i].layout;
        return true;
    }
    return false;
}

}   // namespace

std::vector<PathPosition> OptimalPath(MoveBoard &board, const LayoutGrid &layout, const RuleFlags &rules,
                                      const SetAnalysis &analysis) {
    if (!analysis.HasSteps(rules)) return {};
    int steps = StepsOf(analysis, rules, layout);
    if (steps < 0) return {};

    board.workBoard = EmptyMailboxBoard();   // the walls, whatever was written before
    board.activeRules = rules;
    std::vector<PathPosition> path;
    LayoutGrid position = layout;
    for (; steps > 0; --steps) {
        bool stepped = false;
        for (int cell = 0; cell < LAYOUT_CELLS && !stepped; ++cell)
            if (IsAnchorCode(position[cell]))
                stepped = StepTo(board, path, position, cellToMailbox[cell], steps - 1, rules, analysis);
        // Every layout of count d > 0 has a neighbour of count d - 1; counts that say otherwise
        // are not this layout's, and no solution is better than a wrong one.
        if (!stepped) return {};
    }
    path.push_back({position, 0, 0});
    return path;
}

int PathSteps(const std::vector<PathPosition> &path, const RuleFlags &rules) {
    int steps = 0;
    int previousTo = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (!ContinuesStep(rules, previousTo, path[i].moveFrom)) ++steps;
        previousTo = path[i].moveTo;
    }
    return steps;
}

int WritePathToSearch(SearchContext &s, const std::vector<PathPosition> &path, const RuleFlags &rules) {
    if (path.empty() || s.nodePool == nullptr || path.size() > static_cast<std::size_t>(POOL_SLOTS)) return 0;
    s.pieceRanges = RangesFromCounts(CountPieces(path.front().layout));
    MailboxBoard board = EmptyMailboxBoard();
    const int count = static_cast<int>(path.size());
    for (int i = 0; i < count; ++i) {
        SearchNode &node = s.nodePool[i];
        std::memset(node.piecePos, 0, sizeof node.piecePos);
        LayoutToMailbox(path[i].layout, board);
        EncodePosition(board, s.pieceRanges, node.piecePos);
        node.moveFrom = static_cast<std::int8_t>(path[i].moveFrom);
        node.moveTo = path[i].moveTo;
        node.parent = i == 0 ? NO_NODE : static_cast<NodeRef>(i - 1);
        node.next = i + 1 == count ? NO_NODE : static_cast<NodeRef>(i + 1);
    }
    s.nodeCount = count;
    s.firstNode = 0;
    s.goalNode = static_cast<NodeRef>(count - 1);
    s.solutionLength = PathSteps(path, rules);
    s.board.activeRules = rules;   // as a search under rules leaves them: playback moves by them
    return 1;
}

SolveResult SolutionFromAnalysis(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules,
                                 const SetAnalysis &analysis) {
    const std::vector<PathPosition> path = OptimalPath(s.board, layout, rules, analysis);
    if (!path.empty()) return WritePathToSearch(s, path, rules) ? Solved : Overflow;
    const bool counted = analysis.HasSteps(rules) && analysis.IndexOf(layout) != NOT_IN_SET;
    return counted && StepsOf(analysis, rules, layout) < 0 ? Unsolvable : Overflow;
}

}   // namespace analysis
