// The board view's geometry, the one home of its numbers: cell size, the board's place in the
// view, the view's size, the labels, the palette, the goal and the markers (logical pixels, the
// back buffer's coordinates). The editor, play and the drawing all read it from here.
#pragma once

#include "model/board.h"
#include "platform/platform.h"

// The board in the view.
constexpr int CELL_SIZE = 75;
constexpr int BOARD_LEFT = 180;   // view x of the board's left edge (the palette lies left of it)
constexpr int BOARD_TOP = 30;     // view y of the board's top edge (below the label strip)
constexpr int BOARD_WIDTH = BOARD_COLUMNS * CELL_SIZE;
constexpr int BOARD_HEIGHT = BOARD_ROWS * CELL_SIZE;
constexpr int VIEW_WIDTH = BOARD_LEFT + BOARD_WIDTH;
constexpr int VIEW_HEIGHT = BOARD_TOP + BOARD_HEIGHT;
static_assert(VIEW_WIDTH == 480 && VIEW_HEIGHT == 405, "the view's fixed size");

// Grab offsets: half an image's pixel size, rounded down.
constexpr int HALF_CELL = CELL_SIZE / 2;   // one cell
constexpr int HALF_PIECE = CELL_SIZE;      // two cells

// The column and row labels.
constexpr int COLUMN_LABEL_LEFT = 210;   // "A" at x 210, then every CELL_SIZE
constexpr int COLUMN_LABEL_TOP = 0;
constexpr int ROW_LABEL_LEFT = 158;
constexpr int ROW_LABEL_TOP = 55;   // "1" at y 55, then every CELL_SIZE

// Palette images of Edit mode, by piece kind; the big piece has none.
struct PalettePosition {
    int kind, x, y;
};
constexpr PalettePosition PALETTE_POSITIONS[] = {
    {VerticalPiece, 38, 43},
    {HorizontalPiece, 0, 218},
    {SmallPiece, 38, 318},
};
// Palette bands: a press anywhere in a band's height takes that band's piece.
constexpr int PALETTE_VERTICAL_END = 205;     // y 30 to 204: vertical piece
constexpr int PALETTE_HORIZONTAL_END = 305;   // y 205 to 304: horizontal; 305 to 404: small

constexpr int GOAL_LEFT = 255;   // over B4, C4, B5 and C5
constexpr int GOAL_TOP = 255;

constexpr int MARKER_SIZE = 30;
// A dragged piece's marker is centred on the pointer, which holds the board-relative centre.
constexpr int DRAG_MARKER_DX = BOARD_LEFT - MARKER_SIZE / 2;
constexpr int DRAG_MARKER_DY = BOARD_TOP - MARKER_SIZE / 2;
// The marker at the centre of an animated piece's image, by piece kind.
constexpr Point MARKER_OFFSETS[PIECE_KIND_COUNT] = {
    {0, 0},     // 0: no piece
    {22, 22},   // SmallPiece
    {22, 60},   // VerticalPiece
    {60, 22},   // HorizontalPiece
    {60, 60},   // BigPiece
};

// The keyboard's focus frame lies inside its cell, so that edge cells keep the whole frame: a dark
// core between two light lines (colours in view/view_layout.h).
constexpr int FOCUS_LINE_WIDTH = 1;   // each light line
constexpr int FOCUS_CORE_WIDTH = 2;

// The hint's marks, each a light core edged with dark lines: a ring on the piece to move, a line
// from there through the centres of the places it passes, an arrowhead where it stops, and the
// outline of the piece at that place.
constexpr int HINT_EDGE_WIDTH = 1;       // the dark line on either side of a core
constexpr int HINT_CORE_WIDTH = 4;       // the path's line
constexpr int HINT_ARM_CORE_WIDTH = 2;   // the arrowhead's arms: where they meet, the core stays narrow
constexpr int HINT_START_SIDE = 22;      // the ring on the piece to move, centred on it
constexpr int HINT_RING_CORE = 3;        // the core of that ring and of the outline
constexpr int HINT_OUTLINE_INSET = 6;    // the outline inside the piece's place, clear of the grooves
constexpr int HINT_HEAD_LENGTH = 14;     // each arm of the arrowhead, along the path and across it

inline int CellLeft(int cell) { return BOARD_LEFT + CELL_SIZE * (cell % BOARD_COLUMNS); }
inline int CellTop(int cell) { return BOARD_TOP + CELL_SIZE * (cell / BOARD_COLUMNS); }
