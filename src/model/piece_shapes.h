// Piece shapes as the editor needs them: which cells a piece covers from its anchor, how large its
// image is, and the writes that put it into or take it out of a layout.
#pragma once

#include "model/board.h"

// Columns and rows a piece of this anchor code covers (small 1x1 ... big 2x2); 0 for no piece.
int PieceColumns(int anchorCode);
int PieceRows(int anchorCode);

// The anchor cell of the piece covering `cell`; `cell` itself for an anchor or an empty cell.
int AnchorOfCell(const LayoutGrid &layout, int cell);

// 1 when every cell the piece would cover from anchor cell `anchor` is Empty.
int PieceFits(const LayoutGrid &layout, int anchorCode, int anchor);

// Writes the piece's codes (anchor and parts) from `anchor`; the piece must lie on the board.
void WritePiece(LayoutGrid &layout, int anchorCode, int anchor);
// Empties every cell of the piece anchored at `anchor`.
void ErasePiece(LayoutGrid &layout, int anchorCode, int anchor);
