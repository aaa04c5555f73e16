// Piece geometry: the cells a piece of each kind covers from its anchor (its top-left cell) and
// the code of each, the anchor of any cell, and the writes that put a piece into or take it out
// of a layout. The one table of piece shapes; the editor and the drag use it.
#pragma once

#include "model/board.h"

constexpr int MAX_PIECE_CELLS = 4;

// One cell of a piece: its row and column from the anchor, and the code it holds.
struct PiecePart {
    int row, column, code;
};

struct PieceShape {
    int columns, rows;                  // extent in cells
    int partCount;                      // cells covered, the anchor first
    PiecePart parts[MAX_PIECE_CELLS];   // in reading order: the codes count up from the anchor code
};

// ORDER PieceKind: indexed by code / 10; kind 0 covers nothing.
constexpr PieceShape PIECE_SHAPES[PIECE_KIND_COUNT] = {
    {0, 0, 0, {}},
    {1, 1, 1, {{0, 0, Small}}},
    {1, 2, 2, {{0, 0, VerticalTop}, {1, 0, VerticalBottom}}},
    {2, 1, 2, {{0, 0, HorizontalLeft}, {0, 1, HorizontalRight}}},
    {2, 2, 4, {{0, 0, BigTopLeft}, {0, 1, BigTopRight}, {1, 0, BigBottomLeft}, {1, 1, BigBottomRight}}},
};
static_assert(PIECE_SHAPES[SmallPiece].parts[0].code == SmallPiece * 10 &&
                  PIECE_SHAPES[VerticalPiece].parts[1].code == VerticalBottom &&
                  PIECE_SHAPES[HorizontalPiece].parts[1].code == HorizontalRight &&
                  PIECE_SHAPES[BigPiece].parts[3].code == BigBottomRight,
              "each kind's row holds its own codes");

// The shape of the piece with this anchor code; the empty shape for any other code.
const PieceShape &ShapeOfAnchor(int anchorCode);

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
