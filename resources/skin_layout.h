// Layout of a skin bitmap: six fixed regions that the board view copies from. Shared by the view
// and by the generator of the built-in skin, so both agree on where each image lies.
#pragma once

constexpr int SKIN_WIDTH = 525;
constexpr int SKIN_HEIGHT = 150;

constexpr int SKIN_RESOURCE_ID = 103;      // the built-in skin bitmap
constexpr int SKIN_2X_RESOURCE_ID = 104;   // the same drawn at twice the pixels, for dense screens
constexpr int SKIN_2X_SCALE = 2;
constexpr int ICON_RESOURCE_ID = 102;   // the window icon
constexpr int ICON_SIZE = 48;

struct SkinRegion {
    int x, y, width, height;
};

// Index = piece kind (cell code / 10); row 0 is unused, as code 0 has no image.
constexpr SkinRegion PIECE_REGIONS[5] = {
    {0, 0, 0, 0},        // 0: empty, no piece image
    {225, 75, 75, 75},   // 1: SmallPiece, code 10
    {150, 0, 75, 150},   // 2: VerticalPiece, code 20
    {225, 0, 150, 75},   // 3: HorizontalPiece, code 30
    {0, 0, 150, 150},    // 4: BigPiece, code 40
};
constexpr SkinRegion EMPTY_CELL_REGION = {300, 75, 75, 75};
constexpr SkinRegion GOAL_REGION = {375, 0, 150, 150};
