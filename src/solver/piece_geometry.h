// The solver's view of the piece shapes, worked out at compile time from the model's one table
// (PIECE_SHAPES): the kind groups, each part's offset from its anchor on a MailboxBoard, and the
// cells a piece enters (its front) and leaves (its rear) in each direction.
#pragma once

#include <array>

#include "model/board.h"
#include "model/piece_shapes.h"

// The kinds as the solver counts them, from 0: the order of a node's ranges and of its masks.
enum KindGroup : int {
    SmallGroup = SmallPiece - 1,
    VerticalGroup = VerticalPiece - 1,
    HorizontalGroup = HorizontalPiece - 1,
    BigGroup = BigPiece - 1,
    KIND_GROUPS = PIECE_KIND_COUNT - 1,
};
constexpr PieceKind KindOfGroup(int group) { return static_cast<PieceKind>(group + 1); }
constexpr int GroupOfKind(int kind) { return kind - 1; }
constexpr const PieceShape &ShapeOfGroup(int group) { return PIECE_SHAPES[KindOfGroup(group)]; }
static_assert(GroupOfKind(SmallPiece) == SmallGroup && KindOfGroup(BigGroup) == BigPiece, "groups follow the kinds");

// A part's offset from its anchor on a MailboxBoard.
constexpr int PartOffset(const PiecePart &part) { return MAILBOX_COLUMNS * part.row + part.column; }

// 1 when a piece of this shape covers the cell at offset from its anchor. A piece is at most two
// cells wide, so an offset names one cell: a row's step to the left never reaches the row above.
constexpr bool Covers(const PieceShape &shape, int offset) {
    for (int p = 0; p < shape.partCount; ++p)
        if (PartOffset(shape.parts[p]) == offset) return true;
    return false;
}

// The edge cells of a piece toward a direction, as offsets from its anchor: the first and the last
// in reading order (the same twice for a one-cell edge). A piece is at most two cells wide.
using EdgeOffsets = std::array<std::array<std::array<int, 2>, STEP_DIRECTION_COUNT>, KIND_GROUPS>;

// EdgeOffsetsBy(shift)[g][d]: the cells c of a group g piece whose neighbour c + DIRECTION_STEPS[d]
// lies outside it, each moved by shift * DIRECTION_STEPS[d].
constexpr EdgeOffsets EdgeOffsetsBy(int shift) {
    EdgeOffsets edges{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < STEP_DIRECTION_COUNT; ++d) {
            const PieceShape &shape = ShapeOfGroup(g);
            const int step = DIRECTION_STEPS[d];
            int count = 0;
            for (int p = 0; p < shape.partCount; ++p) {
                const int offset = PartOffset(shape.parts[p]);
                if (Covers(shape, offset + step)) continue;
                if (count == 2) throw "an edge of more than two cells";   // not a constant: fails to compile
                edges[g][d][count++] = offset + shift * step;
            }
            if (count == 1) edges[g][d][1] = edges[g][d][0];
        }
    return edges;
}

// FRONT_OFFSETS[g][d]: the cells a piece of group g enters when it moves in direction d.
constexpr EdgeOffsets FRONT_OFFSETS = EdgeOffsetsBy(1);
// REAR_OFFSETS[g][d]: the cells it leaves then, the cells a chain pushing in d runs into.
constexpr EdgeOffsets REAR_OFFSETS = [] {
    EdgeOffsets rears{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
            for (int i = 0; i < 2; ++i)
                rears[g][d][i] = FRONT_OFFSETS[g][Opposite(static_cast<StepDirection>(d))][i] + DIRECTION_STEPS[d];
    return rears;
}();
static_assert(FRONT_OFFSETS[BigGroup][StepDown][0] == 10 && FRONT_OFFSETS[BigGroup][StepDown][1] == 11 &&
                  FRONT_OFFSETS[VerticalGroup][StepLeft][1] == 4 && REAR_OFFSETS[HorizontalGroup][StepLeft][0] == 1,
              "fronts and rears follow the shapes");
