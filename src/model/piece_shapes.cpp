// Piece geometry read from PIECE_SHAPES.
#include "model/piece_shapes.h"

// Looks up a shape by anchor code and walks its parts to test, write or erase layout cells. A code
// that is no anchor gets the empty shape, so PieceFits returns 0 and the two writers do nothing.
// The writers check no bounds.
const PieceShape &ShapeOfAnchor(int anchorCode) { return PIECE_SHAPES[IsAnchorCode(anchorCode) ? anchorCode / 10 : 0]; }

int PieceColumns(int anchorCode) { return ShapeOfAnchor(anchorCode).columns; }
int PieceRows(int anchorCode) { return ShapeOfAnchor(anchorCode).rows; }

int AnchorOfCell(const LayoutGrid &layout, int cell) {
    const int code = layout[cell];
    const int kind = code / 10, part = code % 10;
    if (code < 0 || kind >= PIECE_KIND_COUNT || part >= PIECE_SHAPES[kind].partCount) return cell;
    const PiecePart &offset = PIECE_SHAPES[kind].parts[part];
    // BigBottomRight (43) at cell 14 has offset (1, 1): 14 - 4 - 1 = 9, the anchor.
    return cell - BOARD_COLUMNS * offset.row - offset.column;
}

int PieceFits(const LayoutGrid &layout, int anchorCode, int anchor) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    int column = anchor % BOARD_COLUMNS, row = anchor / BOARD_COLUMNS;
    // Must precede the cell reads: a two-column piece at column 3 (3 + 2 > 4) would wrap into the
    // next row.
    if (shape.columns == 0 || column + shape.columns > BOARD_COLUMNS || row + shape.rows > BOARD_ROWS) return 0;
    for (int p = 0; p < shape.partCount; ++p)
        if (layout[anchor + BOARD_COLUMNS * shape.parts[p].row + shape.parts[p].column] != Empty) return 0;
    return 1;
}

void WritePiece(LayoutGrid &layout, int anchorCode, int anchor) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    for (int p = 0; p < shape.partCount; ++p)
        layout[anchor + BOARD_COLUMNS * shape.parts[p].row + shape.parts[p].column] = shape.parts[p].code;
}

void ErasePiece(LayoutGrid &layout, int anchorCode, int anchor) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    for (int p = 0; p < shape.partCount; ++p)
        layout[anchor + BOARD_COLUMNS * shape.parts[p].row + shape.parts[p].column] = Empty;
}
