// The level-by-level breadth-first search. Each pass expands the nodes of one cost in the order
// they were stored; cost-0 moves append to the list being read, cost-1 moves to the other list.
#include "solver/layout_check.h"
#include "solver/path.h"
#include "solver/search_context.h"
#include "solver/solver.h"
#include "solver/store.h"
#include "solver/successors.h"

SolveResult RunSearch(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules) {
    s.board.activeRules = rules;
    LayoutToMailbox(layout, s.board.workBoard);
    const PieceCounts counts = CountPieces(layout);

    // No move is possible with fewer than two empty cells.
    if (counts.empty < 2 && !LayoutIsSolved(layout)) return Unsolvable;
    // Boards the move rules cannot work on, or that do not fit a node, are refused the same way,
    // before anything else changes.
    if (!LayoutIsConsistent(layout) || !LayoutFitsNode(layout)) return Unsolvable;
    if (s.nodePool == nullptr || s.storeIndex == nullptr) return Overflow;   // no memory: the store can hold nothing

    StartSearchState(s, layout, rules);

    StorePosition(s, 0, 0, NO_NODE);
    if (s.goalNode != NO_NODE) {   // the big piece already stands on the goal
        s.firstNode = s.goalNode;
        s.nodePool[s.firstNode].next = NO_NODE;
        return Solved;
    }
    s.firstNode = s.levelList[s.currentLevel][0];

    for (;;) {
        const LevelEnd end = ExpandLevel(s);
        if (end == LevelOverflow) return Overflow;
        if (end == LevelCanceled) return Canceled;
        s.currentLevel = 1 - s.currentLevel;
        s.nextLevel = 1 - s.nextLevel;
        // The list just read through receives the next cost from its start again, so the lists
        // touch only as much memory as the widest level needs.
        s.levelFill[s.nextLevel] = 0;
        s.levelRead[s.nextLevel] = 0;
        if (s.levelRead[s.currentLevel] >= s.levelFill[s.currentLevel]) break;
    }

    if (s.goalNode == NO_NODE) return Unsolvable;
    WritePathToPool(s, s.goalNode);
    LinkSolutionPath(s);
    return Solved;
}
