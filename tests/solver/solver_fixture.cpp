// Helpers of the solver tests.
#include "solver_fixture.h"

#include "solver/moves.h"
#include "solver/search_state.h"

void SolverMemory::EmptySearchFor(const LayoutGrid &layout, const RuleFlags &rules) {
    activeRules = rules;
    workBoard = EmptyMailboxBoard();
    LayoutToMailbox(layout, workBoard);
    pieceRanges = RangesFromCounts(CountPieces(layout));
    for (int i = 0; i < POOL_SLOTS; ++i) nodePool[i].cost = EMPTY_SLOT;
    nodeCount = 0;
    levelFill[0] = levelFill[1] = levelRead[0] = levelRead[1] = 0;
    currentLevel = 0;
    nextLevel = 1;
    goalNode = NO_NODE;
    solutionLength = NO_SOLUTION;
    movedCount = 0;
}

LayoutGrid Picture(const std::vector<std::string> &rows) {
    LayoutGrid grid{};
    bool taken[LAYOUT_CELLS] = {};
    for (int r = 0; r < BOARD_ROWS; ++r) {
        for (int c = 0; c < BOARD_COLUMNS; ++c) {
            const int cell = r * BOARD_COLUMNS + c;
            if (taken[cell]) continue;
            switch (rows[r][c]) {
                case '*': grid[cell] = Small; break;
                case '|': grid[cell] = VerticalTop; grid[cell + 4] = VerticalBottom; taken[cell + 4] = true; break;
                case '-': grid[cell] = HorizontalLeft; grid[cell + 1] = HorizontalRight; taken[cell + 1] = true; break;
                case '@':
                    grid[cell] = BigTopLeft;
                    grid[cell + 1] = BigTopRight;
                    grid[cell + 4] = BigBottomLeft;
                    grid[cell + 5] = BigBottomRight;
                    taken[cell + 1] = taken[cell + 4] = taken[cell + 5] = true;
                    break;
                default: break;
            }
        }
    }
    return grid;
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
