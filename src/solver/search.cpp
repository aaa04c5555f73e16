// The level-by-level breadth-first search. Each pass expands the nodes of one cost in the order
// they were stored; cost-0 moves append to the list being read, cost-1 moves to the other list.
#include "solver/layout_check.h"
#include "solver/moves.h"
#include "solver/path.h"
#include "model/core_state.h"
#include "solver/solver.h"
#include "solver/store.h"
#include "solver/successors.h"

SolveResult RunSearch(const LayoutGrid &layout, const RuleFlags &rules) {
    activeRules = rules;
    LayoutToMailbox(layout, workBoard);
    const PieceCounts counts = CountPieces(layout);

    // No move is possible with fewer than two empty cells.
    if (counts.empty < 2 && !LayoutIsSolved(layout)) return Unsolvable;
    // Boards the move rules cannot work on, or that do not fit a node, are refused the same way,
    // before anything else changes.
    if (!LayoutIsConsistent(layout) || !LayoutFitsNode(layout)) return Unsolvable;
    if (nodePool == nullptr || storeIndex == nullptr) return Overflow;   // no memory: the store can hold nothing

    StartSearchState(layout, rules);

    StorePosition(0, 0, NO_NODE);
    if (goalNode != NO_NODE) {   // the big piece already stands on the goal
        firstNode = goalNode;
        nodePool[firstNode].next = NO_NODE;
        return Solved;
    }
    firstNode = levelList[currentLevel][0];

    for (;;) {
        const LevelEnd end = ExpandLevel();
        if (end == LevelOverflow) return Overflow;
        if (end == LevelCanceled) return Canceled;
        currentLevel = 1 - currentLevel;
        nextLevel = 1 - nextLevel;
        if (levelRead[currentLevel] >= levelFill[currentLevel]) break;
    }

    if (goalNode == NO_NODE) return Unsolvable;
    WritePathToPool(goalNode);
    LinkSolutionPath();
    return Solved;
}
