// Helpers of the solver tests.
#include "solver_fixture.h"

#include "solver/search_context.h"
#include "model/steps.h"

SearchContext search;

void SolverMemory::EmptySearchFor(const LayoutGrid &layout, const RuleFlags &rules) {
    search.board.workBoard = EmptyMailboxBoard();   // walls too: a test may have written anywhere
    StartSearchState(search, layout, rules);
}

std::vector<std::string> PathMoves() {
    std::vector<std::string> moves;
    // Stops at NO_NODE as well, so a broken chain yields a shorter list instead of an index
    // outside the pool. The goal's own move fields are not read.
    for (NodeRef n = search.firstNode; n != search.goalNode && n != NO_NODE; n = search.nodePool[n].next)
        moves.push_back(std::string(SquareNameOfMailbox(search.nodePool[n].moveFrom)) + " " +
                        SquareNameOfMailbox(search.nodePool[n].moveTo));
    return moves;
}

std::vector<std::string> PathSteps(int continuous) {
    std::vector<std::string> steps;
    const RuleFlags rules = {continuous, 0};
    for (NodeRef n = search.firstNode; n != search.goalNode && n != NO_NODE;) {
        // StepEnd gives the node after the step's last move. It has to lie beyond n, or the outer
        // loop would not advance.
        const NodeRef end = StepEnd(search.nodePool, n, search.goalNode, rules);
        std::string step = SquareNameOfMailbox(search.nodePool[n].moveFrom);
        // The origin is written once, then each destination: C5 to C4 and C4 to D4 become "C5 C4
        // D4".
        for (NodeRef m = n; m != end; m = search.nodePool[m].next)
            step += std::string(" ") + SquareNameOfMailbox(search.nodePool[m].moveTo);
        steps.push_back(step);
        n = end;
    }
    return steps;
}
