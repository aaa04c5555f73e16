// Play mode: picking, dragging and dropping a piece.
#pragma once

void PickPiece();
void DragPiece();
void DropPiece();
void ComputeAllowedMoves();
// Performs the one-cell move of the piece at `from` towards `to` (MailboxBoard indices) on
// workBoard and fills movingPieces from the log.
void BuildMovingPieces(int from, int to, int code);
// Writes the moving pieces at fromCell (end 0) or toCell (end 1) into currentLayout; with
// withWorkBoard also into workBoard, and then empties the list.
void PlaceMovingPieces(int end, int withWorkBoard);
