// Fixed layout of the board view (back-buffer pixels) and the helpers its drawing steps share.
#pragma once

#include "window/window_state.h"
#include "platform/platform.h"
#include "resources/skin_layout.h"

constexpr int COLUMN_LABEL_LEFT = 210;   // "A" at x 210, then every CELL_SIZE
constexpr int COLUMN_LABEL_TOP = 0;
constexpr int ROW_LABEL_LEFT = 158;
constexpr int ROW_LABEL_TOP = 55;        // "1" at y 55, then every CELL_SIZE
constexpr const char *LABEL_FACE = "Arial";
constexpr int LABEL_HEIGHT = 24;
constexpr int LABEL_WEIGHT = 400;
constexpr int LABEL_FIXED_PITCH = 1;
constexpr Color LABEL_COLOR = MakeColor(0, 0, 0);

// Palette images of Edit mode, by piece kind; the big piece has none.
struct PalettePosition {
    int kind, x, y;
};
constexpr PalettePosition PALETTE_POSITIONS[] = {
    {VerticalPiece, 38, 43},
    {HorizontalPiece, 0, 218},
    {SmallPiece, 38, 318},
};

constexpr int GOAL_LEFT = 255;   // over B4, C4, B5 and C5
constexpr int GOAL_TOP = 255;

constexpr int MARKER_SIZE = 30;
constexpr Color MARKER_COLOR = MakeColor(150, 150, 255);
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

static_assert(sizeof PIECE_REGIONS / sizeof PIECE_REGIONS[0] == PIECE_KIND_COUNT, "one skin region per kind");

// Kind of an anchor code, 0 for any other code.
inline int AnchorKind(int code) { return IsAnchorCode(code) ? code / 10 : 0; }
inline int CellLeft(int cell) { return BOARD_LEFT + CELL_SIZE * (cell % BOARD_COLUMNS); }
inline int CellTop(int cell) { return BOARD_TOP + CELL_SIZE * (cell / BOARD_COLUMNS); }

// Copies a skin region into the back buffer with its top-left at (x, y).
void DrawRegion(const SkinRegion &region, int x, int y);
// The image of a piece kind (1 to 4); any other kind draws nothing.
void DrawPiece(int kind, int x, int y);
void DrawMarker(int x, int y);

// The mode-dependent overlay: the held piece, the dragged pieces or the animation.
void DrawOverlay();
