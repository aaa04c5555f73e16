// Edit mode: pieces are lifted from the palette or the board, dragged with the pointer confined
// to the view below the label strip, and dropped where the centred image snaps to the grid.
#include "editor/editor.h"

#include "model/piece_shapes.h"
#include "model/search_node.h"
#include "view/render.h"
#include "view/view_geometry.h"
#include "window/layout_on_show.h"

namespace {

constexpr int NO_ORIGIN = -1;
constexpr int SNAP_ROUNDING = HALF_CELL;   // rounds an image corner to the nearest cell corner

void HoldPiece(int anchorCode) {
    editDrag.pickedCode = anchorCode;
    editDrag.grabOffsetX = PieceColumns(anchorCode) == 2 ? HALF_PIECE : HALF_CELL;
    editDrag.grabOffsetY = PieceRows(anchorCode) == 2 ? HALF_PIECE : HALF_CELL;
}

void ReleasePointer(DialogHandle dialog) {
    ConfinePointer(nullptr);
    StopTimer(dialog, TIMER_EDITDRAG);
}

// Both layouts hold the same position throughout Edit mode: the board shows each change of the
// layout defined at once.
void PlaceHeldPiece(int anchor) {
    WritePiece(puzzle.startLayout, editDrag.pickedCode, anchor);
    ShowLayout(puzzle.startLayout);
}

int PieceCount(const LayoutGrid &layout) {
    PieceCounts counts = CountPieces(layout);
    return counts.small + counts.vertical + counts.horizontal + counts.big;
}

// The anchor cell where the held image snaps to, clamped so that the whole piece lies on the
// board. The place follows from the centred image, not from where the piece was grabbed.
int SnappedAnchor() {
    int column = (viewPointer.x - editDrag.grabOffsetX - BOARD_LEFT + SNAP_ROUNDING) / CELL_SIZE;
    int row = (viewPointer.y - editDrag.grabOffsetY - BOARD_TOP + SNAP_ROUNDING) / CELL_SIZE;
    if (column < 0) column = 0;
    if (row < 0) row = 0;
    int lastColumn = BOARD_COLUMNS - PieceColumns(editDrag.pickedCode);
    int lastRow = BOARD_ROWS - PieceRows(editDrag.pickedCode);
    if (column > lastColumn) column = lastColumn;
    if (row > lastRow) row = lastRow;
    return column + BOARD_COLUMNS * row;
}

// Where the held piece ends up over the board: the snapped place if it is free, else where it
// was lifted from (NO_ORIGIN for a palette piece, which then vanishes).
int DropTarget() {
    int target = SnappedAnchor();
    if (!PieceFits(puzzle.currentLayout, editDrag.pickedCode, target)) return editDrag.pickOrigin;
    // The editor never makes a layout of more pieces than a search node holds.
    if (editDrag.pickOrigin == NO_ORIGIN && PieceCount(puzzle.currentLayout) >= MAX_PIECES) return NO_ORIGIN;
    return target;
}

}   // namespace

void EditPress(DialogHandle dialog) {
    if (viewPointer.x < 0 || viewPointer.x >= VIEW_WIDTH || viewPointer.y < BOARD_TOP || viewPointer.y >= VIEW_HEIGHT)
        return;
    // A second press while a piece is held would lose it: the drag in progress goes on.
    if (editDrag.pickedCode != 0) return;

    if (viewPointer.x < BOARD_LEFT) {
        if (viewPointer.y < PALETTE_VERTICAL_END) HoldPiece(VerticalTop);
        else if (viewPointer.y < PALETTE_HORIZONTAL_END) HoldPiece(HorizontalLeft);
        else HoldPiece(Small);
        editDrag.pickOrigin = NO_ORIGIN;
    } else {
        int cell = (viewPointer.x - BOARD_LEFT) / CELL_SIZE + BOARD_COLUMNS * ((viewPointer.y - BOARD_TOP) / CELL_SIZE);
        int anchor = AnchorOfCell(puzzle.currentLayout, cell);
        int code = anchor >= 0 ? puzzle.currentLayout[anchor] : Empty;
        editDrag.pickOrigin = anchor >= 0 ? anchor : cell;
        if (IsAnchorCode(code)) {
            HoldPiece(code);
            ErasePiece(puzzle.startLayout, code, anchor);
            ShowLayout(puzzle.startLayout);
        } else {
            editDrag.pickedCode = 0;   // an empty cell: nothing held, but the drag runs as for any press
        }
    }

    // The first frame of the drag comes with the first tick.
    editDrag.redrawPending = 1;
    StartTimer(dialog, TIMER_EDITDRAG, FRAME_PERIOD_MS);
    Point corner = ClientToScreen(setup.editOrigin.x, setup.editOrigin.y);
    Rect area = {corner.x, corner.y, corner.x + VIEW_WIDTH, corner.y + BOARD_HEIGHT};
    ConfinePointer(&area);
}

void EditPointerMoved() { editDrag.redrawPending = 1; }

void EditDragTick(DialogHandle dialog) {
    if (!editDrag.redrawPending) return;
    RenderBoard();
    InvalidateRectangle(dialog, setup.viewRect);
    UpdateNow(dialog);
    editDrag.redrawPending = 0;
}

void EditDrop(DialogHandle dialog) {
    ReleasePointer(dialog);
    if (editDrag.pickedCode != 0) {
        int target;
        if (viewPointer.x < BOARD_LEFT) {
            // Over the palette a piece is removed; the big piece alone can never be removed.
            target = editDrag.pickedCode == BigTopLeft ? editDrag.pickOrigin : NO_ORIGIN;
        } else {
            target = DropTarget();
        }
        if (target != NO_ORIGIN) PlaceHeldPiece(target);
    }
    editDrag.pickedCode = 0;
    RenderBoard();
    InvalidateRectangle(dialog, setup.viewRect);
    UpdateNow(dialog);
}

void DefineLayout(const LayoutGrid &layout) { puzzle.startLayout = layout; }

void ClearBoard(DialogHandle) {
    editDrag.beforeClear = puzzle.startLayout;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
        if (puzzle.startLayout[cell] < BigTopLeft) puzzle.startLayout[cell] = Empty;
    ShowLayout(puzzle.startLayout);
    editDrag.cleared = 1;
    editDrag.afterClear = puzzle.startLayout;
    RenderBoard();
}

void UndoClear(DialogHandle) {
    if (dialogState.uiMode != Edit || editDrag.pickedCode != 0 || !ClearCanBeUndone(puzzle.currentLayout)) return;
    DefineLayout(editDrag.beforeClear);
    ShowLayout(puzzle.startLayout);
    editDrag.cleared = 0;
    RenderBoard();
}

void ClearOrUndoClear(DialogHandle dialog) {
    if (ClearCanBeUndone(puzzle.currentLayout)) UndoClear(dialog);
    else ClearBoard(dialog);
}

void EditCancelDrag(DialogHandle dialog) {
    if (editDrag.pickedCode == 0) return;
    ReleasePointer(dialog);
    if (editDrag.pickOrigin != NO_ORIGIN) PlaceHeldPiece(editDrag.pickOrigin);
    editDrag.pickedCode = 0;
}
