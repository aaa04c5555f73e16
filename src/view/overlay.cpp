// The part of the picture that depends on the mode: the piece held in Edit, the pieces dragged
// in Play with the pointer marker, and the frames of an animated step. It only reads the state:
// the animation code advances the slide.
#include "view/view_layout.h"

namespace {

int MovingCount() {
    if (movingPieceCount < 0) return 0;
    return movingPieceCount < MAX_PIECES ? movingPieceCount : MAX_PIECES;
}

void DrawHeldPiece() { DrawPiece(AnchorKind(pickedCode), pointerX - grabOffsetX, pointerY - grabOffsetY); }

void DrawDraggedPieces() {
    for (int i = 0; i < MovingCount(); ++i) {
        const MovingPiece &piece = movingPieces[i];
        DrawPiece(AnchorKind(piece.code), CellLeft(piece.fromCell) + slideOffsetX,
                  CellTop(piece.fromCell) + slideOffsetY);
    }
    DrawMarker(pointerX + DRAG_MARKER_DX, pointerY + DRAG_MARKER_DY);
}

void DrawAnimationFrame() {
    for (int i = 0; i < MovingCount(); ++i) {
        const MovingPiece &piece = movingPieces[i];
        const int cell = slideForward == 1 ? piece.fromCell : piece.toCell;
        const int kind = AnchorKind(piece.code);
        const int x = CellLeft(cell) + slideOffsetX, y = CellTop(cell) + slideOffsetY;
        DrawPiece(kind, x, y);
        if (cell == pickedCell && kind != 0) DrawMarker(x + MARKER_OFFSETS[kind].x, y + MARKER_OFFSETS[kind].y);
    }
}

}   // namespace

void DrawOverlay() {
    switch (uiMode) {
    case Edit:
        if (pickedCode != 0) DrawHeldPiece();
        break;
    case Play:
        if (undoAnimating) DrawAnimationFrame();
        else if (pickedCode != 0) DrawDraggedPieces();
        break;
    case Solution:
    case AutoPlay:
        if (slideOffsetX != 0 || slideOffsetY != 0) DrawAnimationFrame();
        break;
    default: break;   // Solving: the layout alone
    }
}
