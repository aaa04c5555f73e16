// Bevelled wooden pieces.
#pragma once

#include "canvas.h"
#include "palette.h"

struct PieceStyle {
    int margin;   // groove-coloured border, so neighbouring pieces show a gap as the cells do
    int bevel;    // width of the bevelled rim
};

// A piece of width x height pixels at 1x, drawn with scale x scale pixels for each of them; its
// grain runs along x (grainAlongX 1) or y.
Canvas DrawWoodPiece(int width, int height, int grainAlongX, const WoodTone &tone, const PieceStyle &style,
                     int seed, int scale);
