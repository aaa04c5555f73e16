// Piece shapes: extents and the cell writes of the editor.
#include "model/piece_shapes.h"

int PieceColumns(int anchorCode) {
    switch (anchorCode) {
        case Small: return 1;
        case VerticalTop: return 1;
        case HorizontalLeft: return 2;
        case BigTopLeft: return 2;
        default: return 0;
    }
}

int PieceRows(int anchorCode) {
    switch (anchorCode) {
        case Small: return 1;
        case VerticalTop: return 2;
        case HorizontalLeft: return 1;
        case BigTopLeft: return 2;
        default: return 0;
    }
}

int AnchorOfCell(const LayoutGrid &layout, int cell) {
    switch (layout[cell]) {
        case VerticalBottom:
        case BigBottomLeft: return cell - BOARD_COLUMNS;       // one row up
        case HorizontalRight:
        case BigTopRight: return cell - 1;                     // one column left
        case BigBottomRight: return cell - BOARD_COLUMNS - 1;  // one row up, one column left
        default: return cell;
    }
}

int PieceFits(const LayoutGrid &layout, int anchorCode, int anchor) {
    int columns = PieceColumns(anchorCode), rows = PieceRows(anchorCode);
    int column = anchor % BOARD_COLUMNS, row = anchor / BOARD_COLUMNS;
    if (columns == 0 || column + columns > BOARD_COLUMNS || row + rows > BOARD_ROWS) return 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (layout[anchor + BOARD_COLUMNS * r + c] != Empty) return 0;
    return 1;
}

// The part codes count up from the anchor code in reading order: 20 21, 30 31, 40 41 42 43.
void WritePiece(LayoutGrid &layout, int anchorCode, int anchor) {
    int columns = PieceColumns(anchorCode), rows = PieceRows(anchorCode);
    int part = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) layout[anchor + BOARD_COLUMNS * r + c] = anchorCode + part++;
}

void ErasePiece(LayoutGrid &layout, int anchorCode, int anchor) {
    int columns = PieceColumns(anchorCode), rows = PieceRows(anchorCode);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) layout[anchor + BOARD_COLUMNS * r + c] = Empty;
}
