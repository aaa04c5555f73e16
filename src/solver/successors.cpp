// Successor generation with the continuous-movement cost rule.
#include "solver/successors.h"

#include "solver/moves.h"
#include "solver/store.h"

namespace {

constexpr int DIRECTIONS[4] = {STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT};   // generation order

int ExpandPiece(int code, int anchor, NodeRef node) {
    // A move of the piece that made the node's move continues that step for free. Pushed pieces
    // do not count as moved: the key is always the generator's own piece.
    const int increment = activeRules.continuousMovement && anchor == nodePool[node].lastMoved ? 0 : 1;
    for (int step : DIRECTIONS) {
        const int saved = movedCount;
        if (!MovePiece(code, anchor, step, 1)) continue;   // tests every run before moving any
        const int stored = StorePosition(increment, anchor + step, node);
        UndoCellMoves(saved);
        if (!stored) return 0;
    }
    return 1;
}

}  // namespace

int ExpandSmall(int anchor, NodeRef node) { return ExpandPiece(Small, anchor, node); }
int ExpandVertical(int anchor, NodeRef node) { return ExpandPiece(VerticalTop, anchor, node); }
int ExpandHorizontal(int anchor, NodeRef node) { return ExpandPiece(HorizontalLeft, anchor, node); }
int ExpandBig(int anchor, NodeRef node) { return ExpandPiece(BigTopLeft, anchor, node); }
