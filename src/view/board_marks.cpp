// The keyboard's and the hint's marks, drawn last so that they lie over the pieces.
#include "view/board_marks.h"

#include "window/window_state.h"
#include "view/view_layout.h"

namespace {

void DrawFocusFrame(int cell) {
    const int x = CellLeft(cell), y = CellTop(cell), w = FOCUS_FRAME_WIDTH;
    FillRectangle(backBuffer, x, y, CELL_SIZE, w, MARKER_COLOR);
    FillRectangle(backBuffer, x, y + CELL_SIZE - w, CELL_SIZE, w, MARKER_COLOR);
    FillRectangle(backBuffer, x, y, w, CELL_SIZE, MARKER_COLOR);
    FillRectangle(backBuffer, x + CELL_SIZE - w, y, w, CELL_SIZE, MARKER_COLOR);
}

// The marker at the centre of the piece whose anchor is `cell`, as a dragged piece has it.
void DrawPieceMarker(int cell) {
    if (cell < 0 || cell >= LAYOUT_CELLS) return;
    const int kind = AnchorKind(currentLayout[cell]);
    if (kind == 0) return;
    DrawMarker(CellLeft(cell) + MARKER_OFFSETS[kind].x, CellTop(cell) + MARKER_OFFSETS[kind].y);
}

}  // namespace

void DrawBoardMarks() {
    if (uiMode == Play && dragDirection == DIR_NONE && !undoAnimating) {
        DrawPieceMarker(hintCell);
        DrawPieceMarker(keyHeldCell);
    }
    if (boardFocused && (uiMode == Play || uiMode == Solution || uiMode == AutoPlay)) DrawFocusFrame(focusCell);
}
