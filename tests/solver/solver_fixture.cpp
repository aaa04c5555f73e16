// Helpers of the solver tests.
#include "solver_fixture.h"

#include "model/core_state.h"
#include "model/steps.h"

void SolverMemory::EmptySearchFor(const LayoutGrid &layout, const RuleFlags &rules) {
    workBoard = EmptyMailboxBoard();   // walls too: a test may have written anywhere
    StartSearchState(layout, rules);
}

std::vector<std::string> PathMoves() {
    std::vector<std::string> moves;
    // Follows next, so the path must have been linked first. The NO_NODE test ends the walk on a
    // chain that misses the goal.
    for (NodeRef n = firstNode; n != goalNode && n != NO_NODE; n = nodePool[n].next)
        moves.push_back(std::string(SquareNameOfMailbox(nodePool[n].moveFrom)) + " " +
                        SquareNameOfMailbox(nodePool[n].moveTo));
    return moves;
}

std::vector<std::string> PathSteps(int continuous) {
    std::vector<std::string> steps;
    // Only continuous movement is passed on; push is fixed at 0 for the grouping.
    const RuleFlags rules = {continuous, 0};
    for (NodeRef n = firstNode; n != goalNode && n != NO_NODE;) {
        // end is the node where the next step begins. Two moves of one piece, C5 to C4 and C4 to
        // D4, become "C5 C4 D4".
        const NodeRef end = StepEnd(n, goalNode, rules);
        std::string step = SquareNameOfMailbox(nodePool[n].moveFrom);
        for (NodeRef m = n; m != end; m = nodePool[m].next)
            step += std::string(" ") + SquareNameOfMailbox(nodePool[m].moveTo);
        steps.push_back(step);
        n = end;
    }
    return steps;
}
