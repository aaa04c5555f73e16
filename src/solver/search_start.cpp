// The state a search starts from: everything RunSearch resets before it stores the start position.
#include "solver/search_context.h"
#include "solver/solver.h"
#include "solver/store.h"

void StartSearchState(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules) {
    s.board.activeRules = rules;
    LayoutToMailbox(layout, s.board.workBoard);
    s.pieceRanges = RangesFromCounts(CountPieces(layout));
    EmptyStore(s);
    s.currentLevel = 0;
    s.nextLevel = 1;
    s.nodeCount = 0;
    s.levelFill[0] = s.levelFill[1] = 0;
    s.levelRead[0] = s.levelRead[1] = 0;
    s.goalNode = NO_NODE;
    s.solutionLength = NO_SOLUTION;
    s.board.movedCount = 0;   // a search starts no piece move of anyone else's
}
