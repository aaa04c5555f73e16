// Helpers of the solver tests.
#include "solver_fixture.h"

#include "solver/moves.h"
#include "model/core_state.h"
#include "solver/store.h"

void SolverMemory::EmptySearchFor(const LayoutGrid &layout, const RuleFlags &rules) {
    activeRules = rules;
    workBoard = EmptyMailboxBoard();
    LayoutToMailbox(layout, workBoard);
    pieceRanges = RangesFromCounts(CountPieces(layout));
    EmptyStore();
    nodeCount = 0;
    levelFill[0] = levelFill[1] = levelRead[0] = levelRead[1] = 0;
    currentLevel = 0;
    nextLevel = 1;
    goalNode = NO_NODE;
    solutionLength = NO_SOLUTION;
    movedCount = 0;
}

std::vector<std::string> PathMoves() {
    std::vector<std::string> moves;
    for (NodeRef n = firstNode; n != goalNode && n != NO_NODE; n = nodePool[n].next)
        moves.push_back(std::string(SquareNameOfMailbox(nodePool[n].moveFrom)) + " " +
                        SquareNameOfMailbox(nodePool[n].moveTo));
    return moves;
}

std::vector<std::string> PathSteps(int continuous) {
    std::vector<std::string> steps;
    int previousTo = 0;
    for (NodeRef n = firstNode; n != goalNode && n != NO_NODE; n = nodePool[n].next) {
        const SearchNode &node = nodePool[n];
        if (continuous && node.moveFrom == previousTo)
            steps.back() += std::string(" ") + SquareNameOfMailbox(node.moveTo);
        else
            steps.push_back(std::string(SquareNameOfMailbox(node.moveFrom)) + " " + SquareNameOfMailbox(node.moveTo));
        previousTo = node.moveTo;
    }
    return steps;
}
