// The keyboard's and the hint's marks, drawn last so that they lie over the pieces.
#include "view/board_marks.h"

#include <algorithm>
#include <cstdlib>

#include "model/piece_shapes.h"
#include "window/window_state.h"
#include "view/view_layout.h"

namespace {

// A ring of `thickness` pixels along the inside of the rectangle.
void DrawRing(int x, int y, int width, int height, int thickness, Color color) {
    FillRectangle(setup.backBuffer, x, y, width, thickness, color);
    FillRectangle(setup.backBuffer, x, y + height - thickness, width, thickness, color);
    FillRectangle(setup.backBuffer, x, y, thickness, height, color);
    FillRectangle(setup.backBuffer, x + width - thickness, y, thickness, height, color);
}

// A ring with a core between two edge lines, all inside the rectangle.
void DrawEdgedRing(int x, int y, int width, int height, int edge, int core, Color edgeColor, Color coreColor) {
    DrawRing(x, y, width, height, edge, edgeColor);
    DrawRing(x + edge, y + edge, width - 2 * edge, height - 2 * edge, core, coreColor);
    DrawRing(x + edge + core, y + edge + core, width - 2 * (edge + core), height - 2 * (edge + core), edge, edgeColor);
}

void DrawFocusFrame(int cell) {
    DrawEdgedRing(CellLeft(cell), CellTop(cell), CELL_SIZE, CELL_SIZE, FOCUS_LINE_WIDTH, FOCUS_CORE_WIDTH,
                  FOCUS_LINE_COLOR, FOCUS_CORE_COLOR);
}

// The marker at the centre of the piece whose anchor is `cell`, as a dragged piece has it.
void DrawPieceMarker(int cell) {
    if (cell < 0 || cell >= LAYOUT_CELLS) return;
    const int kind = AnchorKind(puzzle.currentLayout[cell]);
    if (kind == 0) return;
    DrawMarker(CellLeft(cell) + MARKER_OFFSETS[kind].x, CellTop(cell) + MARKER_OFFSETS[kind].y);
}

// --- The hint's marks, for the piece of `code` along hintMarks.hintPath.

Point PlaceCentre(int code, int cell) {
    return Point{CellLeft(cell) + PieceColumns(code) * CELL_SIZE / 2, CellTop(cell) + PieceRows(code) * CELL_SIZE / 2};
}

// A square of side `side` centred on (x, y).
void FillSquareAt(int x, int y, int side, Color color) {
    FillRectangle(setup.backBuffer, x - side / 2, y - side / 2, side, side, color);
}

// The path's line, `side` pixels thick, and the arrowhead's arms, `armSide` thick: drawn once wide
// in the edge colour and once narrow in the core colour over it, so that the joints stay clean.
void DrawPathStroke(int code, int side, int armSide, Color color) {
    Point from = PlaceCentre(code, hintMarks.hintPath[0]);
    for (int i = 1; i < hintMarks.hintPathLength; ++i) {
        const Point to = PlaceCentre(code, hintMarks.hintPath[i]);
        const int left = std::min(from.x, to.x), top = std::min(from.y, to.y);
        FillRectangle(setup.backBuffer, left - side / 2, top - side / 2, std::abs(to.x - from.x) + side,
                      std::abs(to.y - from.y) + side, color);
        from = to;
    }
    // The arrowhead: two arms back from the end, at right angles to each other.
    const Point before = PlaceCentre(code, hintMarks.hintPath[hintMarks.hintPathLength - 2]);
    const int dx = (from.x > before.x) - (from.x < before.x), dy = (from.y > before.y) - (from.y < before.y);
    for (int k = 0; k <= HINT_HEAD_LENGTH; ++k) {
        FillSquareAt(from.x - k * dx + k * dy, from.y - k * dy + k * dx, armSide, color);
        FillSquareAt(from.x - k * dx - k * dy, from.y - k * dy - k * dx, armSide, color);
    }
}

void DrawHintMarks() {
    if (hintMarks.hintCell < 0 || hintMarks.hintCell >= LAYOUT_CELLS || hintMarks.hintPathLength < 2) return;
    const int code = puzzle.currentLayout[hintMarks.hintCell];
    if (AnchorKind(code) == 0) return;
    const int stop = hintMarks.hintPath[hintMarks.hintPathLength - 1];
    DrawEdgedRing(CellLeft(stop) + HINT_OUTLINE_INSET, CellTop(stop) + HINT_OUTLINE_INSET,
                  PieceColumns(code) * CELL_SIZE - 2 * HINT_OUTLINE_INSET,
                  PieceRows(code) * CELL_SIZE - 2 * HINT_OUTLINE_INSET, HINT_EDGE_WIDTH, HINT_RING_CORE,
                  HINT_EDGE_COLOR, HINT_CORE_COLOR);
    DrawPathStroke(code, HINT_CORE_WIDTH + 2 * HINT_EDGE_WIDTH, HINT_ARM_CORE_WIDTH + 2 * HINT_EDGE_WIDTH,
                   HINT_EDGE_COLOR);
    DrawPathStroke(code, HINT_CORE_WIDTH, HINT_ARM_CORE_WIDTH, HINT_CORE_COLOR);
    const Point start = PlaceCentre(code, hintMarks.hintCell);
    DrawEdgedRing(start.x - HINT_START_SIDE / 2, start.y - HINT_START_SIDE / 2, HINT_START_SIDE, HINT_START_SIDE,
                  HINT_EDGE_WIDTH, HINT_RING_CORE, HINT_EDGE_COLOR, HINT_CORE_COLOR);
}

// The marks the state asks for; -1 (and 0) for a mark not shown.
struct Marks {
    int hintCell, hintPathLength, heldCell, frameCell;
    bool operator==(const Marks &) const = default;
};

Marks MarksOfState() {
    Marks marks{-1, 0, -1, -1};
    if (dialogState.uiMode == Play && drag.dragDirection == STEP_NONE && !anim.undoAnimating) {
        marks.hintCell = hintMarks.hintCell;
        marks.hintPathLength = hintMarks.hintPathLength;
        marks.heldCell = keyFocus.keyHeldCell;
    }
    if (keyFocus.boardFocused && keyFocus.keyboardCues &&
        (dialogState.uiMode == Play || dialogState.uiMode == Solution || dialogState.uiMode == AutoPlay))
        marks.frameCell = keyFocus.focusCell;
    return marks;
}

Marks drawnMarks{-1, 0, -1, -1};   // what the last drawing showed; the view's own, window only

}   // namespace

void DrawBoardMarks() {
    drawnMarks = MarksOfState();
    if (drawnMarks.hintCell >= 0) DrawHintMarks();
    DrawPieceMarker(drawnMarks.heldCell);
    if (drawnMarks.frameCell >= 0) DrawFocusFrame(drawnMarks.frameCell);
}

int BoardMarksOutOfDate() { return !(MarksOfState() == drawnMarks); }
