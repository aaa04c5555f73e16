// The state a search starts from: everything RunSearch resets before it stores the start position.
#include "model/core_state.h"
#include "solver/solver.h"
#include "solver/store.h"
#include "solver/successors.h"

void StartSearchState(const LayoutGrid &layout, const RuleFlags &rules) {
    activeRules = rules;
    LayoutToMailbox(layout, workBoard);
    pieceRanges = RangesFromCounts(CountPieces(layout));
    EmptyStore();
    currentLevel = 0;
    nextLevel = 1;
    nodeCount = 0;
    levelFill[0] = levelFill[1] = 0;
    levelRead[0] = levelRead[1] = 0;
    goalNode = NO_NODE;
    solutionLength = NO_SOLUTION;
    movedCount = 0;   // a search starts no piece move of anyone else's
}
