// Play-mode dragging (filled in by the play work).
#include "play/drag.h"

void PickPiece() {}
void DragPiece() {}
void DropPiece() {}
void ComputeAllowedMoves() {}
void BuildMovingPieces(int, int, int) {}
void PlaceMovingPieces(int, int) {}
