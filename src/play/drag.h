// Play mode: picking, dragging and dropping a piece, and the moving-piece list the drag, the
// keyboard's moves and the animations share.
#pragma once

// Which cell of each moving piece PlaceMovingPieces writes.
enum MoveEnd : int { AT_FROM_CELL = 0, AT_TO_CELL = 1 };
// Which boards PlaceMovingPieces writes.
enum BoardsToWrite : int { LAYOUT_ONLY = 0, LAYOUT_AND_WORK_BOARD = 1 };

void PickPiece();
void DragPiece();
void DropPiece();
// A mode change lets go of a piece held by the mouse: the pointer is freed and the move being
// dragged forgotten (the caller reloads both layouts).
void CancelDrag();
void ComputeAllowedMoves();
// Performs the one-cell move of the piece at `from` towards `to` (MailboxBoard indices) on
// workBoard and fills the moving-piece list from the log.
void BuildMovingPieces(int from, int to, int code);
// Writes the moving pieces at `end` into currentLayout; with LAYOUT_AND_WORK_BOARD also into
// workBoard, and then empties the list.
void PlaceMovingPieces(MoveEnd end, BoardsToWrite boards);
