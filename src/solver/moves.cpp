// The four move primitives, the push rule and the moved-cell log.
#include "solver/moves.h"

#include "model/piece_shapes.h"
#include "solver/piece_geometry.h"

namespace {

struct Run {
    int leading;   // leading cell of the run
    int length;    // 1 or 2
};

// Anchor of the piece owning the cell at `index` with code `code`. A switch, as this is hot; it is
// checked against the model's table of piece shapes below.
constexpr int AnchorOf(int code, int index) {
    switch (code) {
    case VerticalBottom: return index - 5;
    case HorizontalRight: return index - 1;
    case BigTopRight: return index - 1;
    case BigBottomLeft: return index - 5;
    case BigBottomRight: return index - 6;
    default: return index;
    }
}

constexpr bool AnchorOfMatchesPieceShapes() {
    constexpr int CELL = 2 * STEP_DOWN + 2;   // any cell with two rows and columns above and left
    for (const PieceShape &shape : PIECE_SHAPES)
        for (int p = 0; p < shape.partCount; ++p) {
            const PiecePart &part = shape.parts[p];
            if (AnchorOf(part.code, CELL) != CELL - part.row * STEP_DOWN - part.column * STEP_RIGHT) return false;
        }
    return true;
}
static_assert(AnchorOfMatchesPieceShapes(), "AnchorOf follows the piece shapes");

// The runs of a whole-piece move of the piece with anchor code `code` at `a` by `step`, in the
// order in which they are tested and performed. Returns their number (0 for a non-piece code).
// Checked against the piece shapes below.
constexpr int PieceRuns(int code, int a, int step, Run runs[2]) {
    switch (code) {
    case Small: runs[0] = {a, 1}; return 1;
    case VerticalTop:
        if (step == STEP_UP) {
            runs[0] = {a, 2};
            return 1;
        }
        if (step == STEP_DOWN) {
            runs[0] = {a + 5, 2};
            return 1;
        }
        runs[0] = {a, 1};
        runs[1] = {a + 5, 1};
        return 2;
    case HorizontalLeft:
        if (step == STEP_LEFT) {
            runs[0] = {a, 2};
            return 1;
        }
        if (step == STEP_RIGHT) {
            runs[0] = {a + 1, 2};
            return 1;
        }
        runs[0] = {a, 1};
        runs[1] = {a + 1, 1};
        return 2;
    case BigTopLeft:
        switch (step) {
        case STEP_UP:
            runs[0] = {a, 2};
            runs[1] = {a + 1, 2};
            break;
        case STEP_DOWN:
            runs[0] = {a + 5, 2};
            runs[1] = {a + 6, 2};
            break;
        case STEP_LEFT:
            runs[0] = {a, 2};
            runs[1] = {a + 5, 2};
            break;
        default:
            runs[0] = {a + 1, 2};
            runs[1] = {a + 6, 2};
            break;
        }
        return 2;
    default: return 0;
    }
}

// 1 when a cell with `code` can stand directly in front of a run moving by `step` in a
// consistent board: it must lie on the edge of its piece that faces the run. Checked below.
constexpr int FacesRun(int code, int step) {
    switch (step) {
    case STEP_UP:   // bottom edge
        return code == Small || code == VerticalBottom || code == HorizontalLeft || code == HorizontalRight ||
               code == BigBottomLeft || code == BigBottomRight;
    case STEP_DOWN:   // top edge
        return code == Small || code == VerticalTop || code == HorizontalLeft || code == HorizontalRight ||
               code == BigTopLeft || code == BigTopRight;
    case STEP_LEFT:   // right edge
        return code == Small || code == VerticalTop || code == VerticalBottom || code == HorizontalRight ||
               code == BigTopRight || code == BigBottomRight;
    default:   // left edge
        return code == Small || code == VerticalTop || code == VerticalBottom || code == HorizontalLeft ||
               code == BigTopLeft || code == BigBottomLeft;
    }
}

// A whole-piece move is one run for each line of the piece along the step: from the line's front
// cell (whose neighbour ahead lies outside the piece), as long as the piece's extent that way, in
// reading order. A cell faces a run moving by step when its neighbour behind lies outside its piece.
constexpr bool RunsMatchPieceShapes() {
    constexpr int CELL = 2 * STEP_DOWN + 2;   // any cell with two rows and columns around it
    for (int g = 0; g < KIND_GROUPS; ++g) {
        const PieceShape &shape = ShapeOfGroup(g);
        for (int d = 0; d < STEP_DIRECTION_COUNT; ++d) {
            const int step = DIRECTION_STEPS[d];
            const int length = d == StepUp || d == StepDown ? shape.rows : shape.columns;
            Run runs[2] = {};
            const int count = PieceRuns(shape.parts[0].code, CELL, step, runs);
            int expected = 0;
            for (int p = 0; p < shape.partCount; ++p) {
                const int offset = PartOffset(shape.parts[p]);
                if (FacesRun(shape.parts[p].code, step) != !Covers(shape, offset - step)) return false;
                if (Covers(shape, offset + step)) continue;
                if (expected == count || runs[expected].leading != CELL + offset || runs[expected].length != length)
                    return false;
                ++expected;
            }
            if (expected != count) return false;
        }
    }
    return true;
}
static_assert(RunsMatchPieceShapes(), "PieceRuns and FacesRun follow the piece shapes");

int MoveRun(MoveBoard &b, int index, int length, int step, int perform) {
    int front = b.workBoard[index + step];
    int canMove;
    if (front == Empty) {
        canMove = 1;
    } else if (!b.activeRules.pushOthers || !FacesRun(front, step)) {
        canMove = 0;   // a wall, or pushing is off
    } else {
        int anchor = AnchorOf(front, index + step);
        Run runs[2];
        int count = PieceRuns(b.workBoard[anchor], anchor, step, runs);
        if (count == 0) {
            canMove = 0;   // no piece owns that cell: only a torn board gets here
        } else if (!perform) {
            canMove = 1;
            for (int r = 0; r < count && canMove; ++r) canMove = MoveRun(b, runs[r].leading, runs[r].length, step, 0);
        } else if (count == 1) {
            canMove = MoveRun(b, runs[0].leading, runs[0].length, step, 1);
        } else {
            for (int r = 0; r < count; ++r) MoveRun(b, runs[r].leading, runs[r].length, step, 1);
            canMove = 1;   // the preceding test guarantees success
        }
    }
    if (canMove && perform) RecordCellMove(b, index, length, step);
    return canMove;
}

}   // namespace

int MoveUp(MoveBoard &b, int index, int length, int perform) { return MoveRun(b, index, length, STEP_UP, perform); }
int MoveDown(MoveBoard &b, int index, int length, int perform) { return MoveRun(b, index, length, STEP_DOWN, perform); }
int MoveLeft(MoveBoard &b, int index, int length, int perform) { return MoveRun(b, index, length, STEP_LEFT, perform); }
int MoveRight(MoveBoard &b, int index, int length, int perform) {
    return MoveRun(b, index, length, STEP_RIGHT, perform);
}

void RecordCellMove(MoveBoard &b, int index, int length, int step) {
    b.movedFrom[b.movedCount] = static_cast<std::uint8_t>(index);
    b.movedTo[b.movedCount] = static_cast<std::uint8_t>(index + step);
    ++b.movedCount;
    b.workBoard[index + step] = b.workBoard[index];
    int vacated = index;
    if (length == 2) {
        b.movedFrom[b.movedCount] = static_cast<std::uint8_t>(index - step);
        b.movedTo[b.movedCount] = static_cast<std::uint8_t>(index);
        ++b.movedCount;
        b.workBoard[index] = b.workBoard[index - step];
        vacated = index - step;
    }
    b.workBoard[vacated] = Empty;
}

void UndoCellMoves(MoveBoard &b, int savedCount) {
    while (b.movedCount > savedCount) {
        --b.movedCount;
        b.workBoard[b.movedFrom[b.movedCount]] = b.workBoard[b.movedTo[b.movedCount]];
        b.workBoard[b.movedTo[b.movedCount]] = Empty;
    }
}

int MovePiece(MoveBoard &b, int code, int anchor, int step, int perform) {
    Run runs[2];
    int count = PieceRuns(code, anchor, step, runs);
    if (count == 0) return 0;
    for (int r = 0; r < count; ++r)
        if (!MoveRun(b, runs[r].leading, runs[r].length, step, 0)) return 0;
    if (perform)
        for (int r = 0; r < count; ++r) MoveRun(b, runs[r].leading, runs[r].length, step, 1);
    return 1;
}
