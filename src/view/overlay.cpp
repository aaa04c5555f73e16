// The part of the picture that depends on the mode: the piece held in Edit, the pieces dragged
// in Play with the pointer marker, and the frames of an animated step. It only reads the state:
// the animation code advances the slide.
#include "view/view_layout.h"

namespace {

int MovingCount() {
    if (anim.movingPieceCount < 0) return 0;
    return anim.movingPieceCount < MAX_PIECES ? anim.movingPieceCount : MAX_PIECES;
}

void DrawHeldPiece() {
    DrawPiece(AnchorKind(editDrag.pickedCode), viewPointer.x - editDrag.grabOffsetX,
              viewPointer.y - editDrag.grabOffsetY);
}

void DrawDraggedPieces() {
    for (int i = 0; i < MovingCount(); ++i) {
        const MovingPiece &piece = anim.movingPieces[i];
        DrawPiece(AnchorKind(piece.code), CellLeft(piece.fromCell) + anim.slideOffsetX,
                  CellTop(piece.fromCell) + anim.slideOffsetY);
    }
    DrawMarker(drag.markerX + DRAG_MARKER_DX, drag.markerY + DRAG_MARKER_DY);
}

void DrawAnimationFrame() {
    for (int i = 0; i < MovingCount(); ++i) {
        const MovingPiece &piece = anim.movingPieces[i];
        const int cell = anim.slideForward == 1 ? piece.fromCell : piece.toCell;
        const int kind = AnchorKind(piece.code);
        const int x = CellLeft(cell) + anim.slideOffsetX, y = CellTop(cell) + anim.slideOffsetY;
        DrawPiece(kind, x, y);
        if (cell == anim.markedCell && kind != 0) DrawMarker(x + MARKER_OFFSETS[kind].x, y + MARKER_OFFSETS[kind].y);
    }
}

}   // namespace

void DrawOverlay() {
    switch (dialogState.uiMode) {
    case Edit:
        if (editDrag.pickedCode != 0) DrawHeldPiece();
        break;
    case Play:
        if (anim.undoAnimating) DrawAnimationFrame();
        else if (drag.pickedCode != 0) DrawDraggedPieces();
        break;
    case Solution:
    case AutoPlay:
        if (anim.slideOffsetX != 0 || anim.slideOffsetY != 0) DrawAnimationFrame();
        break;
    default: break;   // Solving: the layout alone
    }
}
