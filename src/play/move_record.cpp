// The record of the player's moves: node k of the game in slot k of the game record, linked both
// ways in path form, and the step count that groups runs of one piece under continuous movement.
#include "play/move_record.h"

#include <cstring>

#include "window/window_state.h"
#include "model/search_node.h"
#include "model/steps.h"
#include "solver/moves.h"
#include "solver/solver.h"

void RecordMove(int fromCell, int toCell) {
    if (puzzle.lastResult == Solved) return;   // the game is over: nothing more is recorded
    int n = gameRecord.nodeCount;
    ++gameRecord.generation;   // a hint asked before the move answers another position
    // A full pool, or a position wider than a node, is refused rather than written past.
    if (n >= GAME_RECORD_SLOTS || gameRecord.pieceRanges.pieceCount > MAX_PIECES) return;

    const int from = cellToMailbox[fromCell], to = cellToMailbox[toCell];
    // The move Undo took back from here, made again, keeps the moves after it for Redo (their
    // nodes stay as they are); any other move drops them.
    const int keepsRedo = n > 0 && n < gameRecord.redoNodeCount && gameRecord.nodes[n - 1].moveFrom == from &&
                          gameRecord.nodes[n - 1].moveTo == to;
    if (!keepsRedo) gameRecord.redoNodeCount = 0;

    SearchNode &node = gameRecord.nodes[n];
    std::memset(node.piecePos, 0, sizeof node.piecePos);
    EncodePosition(gameRecord.board.workBoard, gameRecord.pieceRanges, node.piecePos);
    if (!keepsRedo) {
        node.moveFrom = 0;
        node.moveTo = 0;
        node.next = NO_NODE;
    }

    if (n > 0) {
        SearchNode &previous = gameRecord.nodes[n - 1];
        node.parent = static_cast<NodeRef>(n - 1);
        previous.moveFrom = static_cast<std::int8_t>(from);
        previous.moveTo = to;
        previous.next = static_cast<NodeRef>(n);
        // The same piece moving on from where it stopped continues the step.
        if (!ContinuesStep(gameRecord.board.activeRules, n >= 2 ? gameRecord.nodes[n - 2].moveTo : 0, from))
            ++gameRecord.stepCount;
    } else {
        node.parent = NO_NODE;
        gameRecord.firstNode = 0;
    }

    gameRecord.currentNode = static_cast<NodeRef>(n);
    gameRecord.nodeCount = n + 1;
    if (LayoutIsSolved(puzzle.currentLayout)) puzzle.lastResult = Solved;
}
