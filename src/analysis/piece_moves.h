// The moves of the analysis, on anchor masks: one piece's plain moves, and the pulls that undo
// pushes. Without pushing a move is undone by the opposite move, so the layouts a move of a
// piece comes from are those its plain moves reach. A push moves the pusher and every piece
// joined to it through direct contact in front, one cell; undone, the pusher steps back and
// drags along a set of the pieces joined to it in front, when the cells it and they step into
// are empty. Which set it was cannot be told afterwards, so every set is a possible origin.
#pragma once

#include "analysis/cell_masks.h"

namespace analysis {

// The group and anchor of the piece covering `cell` (a bit of an occupied cell).
inline int GroupAt(const Pieces &p, Cells cell, Cells &anchor) {
    if ((anchor = p.anchors[SMALL_GROUP] & cell) != 0) return SMALL_GROUP;
    if ((anchor = p.anchors[VERTICAL_GROUP] & (cell | cell >> MASK_COLUMNS)) != 0) return VERTICAL_GROUP;
    if ((anchor = p.anchors[HORIZONTAL_GROUP] & (cell | cell >> 1)) != 0) return HORIZONTAL_GROUP;
    anchor = p.anchors[BIG_GROUP] & (cell | cell >> 1 | cell >> MASK_COLUMNS | cell >> (MASK_COLUMNS + 1));
    return BIG_GROUP;
}

// Pieces moving together: their anchors per group and the cells they cover.
struct MovingGroup {
    Cells anchors[GROUP_COUNT];
    Cells cells;
};

// `p` with the pieces of `g` moved one cell in direction d.
inline Pieces Moved(const Pieces &p, const MovingGroup &g, int d) {
    Pieces q;
    for (int k = 0; k < GROUP_COUNT; ++k) q.anchors[k] = (p.anchors[k] & ~g.anchors[k]) | Shift(g.anchors[k], d);
    return q;
}

// 1 when the cells of g can move one cell in direction d into empty cells.
inline bool CanMove(const MovingGroup &g, Cells occupied, int d) {
    return (g.cells & EDGE[d]) == 0 && (Shift(g.cells, d) & ~g.cells & occupied) == 0;
}

// Every set of pieces joined to g in front (direction `front`) that can step back with it (the
// opposite direction), g alone included: emit(group) for each. `excluded`: cells of the pieces
// already left out.
template <typename Emit>
void PullSets(const Pieces &p, Cells occupied, int front, const MovingGroup &g, Cells excluded, const Emit &emit) {
    const int back = front ^ 1;
    if ((g.cells & EDGE[back]) != 0) return;   // more pieces cannot bring it back on the board
    const Cells ahead = Shift(g.cells, front) & ~g.cells & occupied & ~excluded;
    if (ahead == 0) {
        if ((Shift(g.cells, back) & ~g.cells & occupied) == 0) emit(g);
        return;
    }
    Cells anchor;
    const int k = GroupAt(p, ahead & (0u - ahead), anchor);
    const Cells cover = Cover(k, anchor);
    MovingGroup with = g;
    with.anchors[k] |= anchor;
    with.cells |= cover;
    PullSets(p, occupied, front, with, excluded, emit);
    PullSets(p, occupied, front, g, excluded | cover, emit);
}

// The layouts from which one move of the piece (group k, anchor bit `anchor`) reaches p, as
// emit(layout, the piece's anchor there, whether a piece other than a small one moved). With
// PUSH, every pull as well; without it these are also the piece's plain moves. The pieces a
// pull drags along all lie wholly in front of the piece, so the cells behind the piece itself
// must be empty whatever it drags: that test alone passes over most directions.
template <bool PUSH, typename Emit>
inline void MoveOrigins(const Pieces &p, Cells occupied, int k, Cells anchor, const Emit &emit) {
    MovingGroup piece = {{0, 0, 0, 0}, Cover(k, anchor)};
    piece.anchors[k] = anchor;
    for (int d = 0; d < STEP_DIRECTION_COUNT; ++d) {   // d: the way the piece moved
        const int back = d ^ 1;
        if (!CanMove(piece, occupied, back)) continue;
        const Cells origin = Shift(anchor, back);
        if (PUSH && (Shift(piece.cells, d) & ~piece.cells & occupied) != 0) {
            PullSets(p, occupied, d, piece, 0, [&](const MovingGroup &g) {
                const bool frameMoved =
                    (g.anchors[VERTICAL_GROUP] | g.anchors[HORIZONTAL_GROUP] | g.anchors[BIG_GROUP]) != 0;
                emit(Moved(p, g, back), origin, frameMoved);
            });
        } else {
            Pieces q = p;
            q.anchors[k] = (p.anchors[k] & ~anchor) | origin;
            emit(q, origin, k != SMALL_GROUP);
        }
    }
}

// Calls f(group, anchor bit) for every piece of p.
template <typename F>
inline void ForEachPiece(const Pieces &p, const F &f) {
    for (int k = 0; k < GROUP_COUNT; ++k)
        for (Cells a = p.anchors[k]; a != 0; a &= a - 1) f(k, a & (0u - a));
}

}   // namespace analysis
