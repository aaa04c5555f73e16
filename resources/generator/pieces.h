// Bevelled wooden pieces.
#pragma once

#include "canvas.h"
#include "palette.h"

struct PieceStyle {
    int margin;            // groove-coloured border, so neighbouring pieces show a gap as the cells do
    int bevel;             // width of the bevelled rim
    int outline = 1;       // width of the dark edge (and of the crease inside the rim)
    double grain = 1.0;    // grain lines per pixel, relative to the board's pieces
    double fibre = 0.16;   // strength of the fine fibres; a small picture drops them, as they only speckle
};

// A piece of width x height pixels at 1x, drawn with scale x scale pixels for each of them; its
// grain runs along x (grainAlongX 1) or y.
Canvas DrawWoodPiece(int width, int height, int grainAlongX, const WoodTone &tone, const PieceStyle &style, int seed,
                     int scale);
