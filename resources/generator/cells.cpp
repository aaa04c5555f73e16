// Felt surfaces with an inner shadow along the top and left edges, so the cells look sunk into
// the board and the pieces stand on it.
#include "cells.h"

#include <algorithm>

#include "letters.h"
#include "noise.h"
#include "palette.h"

namespace {

constexpr int SHADOW_WIDTH = 5;
constexpr double SHADOW_STRENGTH = 0.30;
constexpr double FELT_GRAIN = 0.05;   // brightness variation of the felt

void DrawFelt(Canvas &canvas, int groove, Rgb felt, int seed, int scale) {
    const int inner = canvas.width - 2 * groove;
    const int shadowWidth = SHADOW_WIDTH * scale;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            Rgb &pixel = PixelAt(canvas, x, y);
            const int u = x - groove, v = y - groove;
            if (u < 0 || v < 0 || u >= inner || v >= canvas.height - 2 * groove) {
                pixel = GROOVE;
                continue;
            }
            const double grain = FractalNoise(AtScale(x, scale) * 0.35, AtScale(y, scale) * 0.35, seed, 2);
            Rgb colour = Scale(felt, 1.0 + FELT_GRAIN * grain);
            const int fromLit = std::min(u, v);   // distance to the shadowed top or left edge
            if (fromLit < shadowWidth)
                colour = Mix(colour, BLACK, SHADOW_STRENGTH * (shadowWidth - fromLit) / shadowWidth);
            const int fromFar = std::min(inner - 1 - u, canvas.height - 2 * groove - 1 - v);
            if (fromFar < scale) colour = Mix(colour, WHITE, 0.25);   // light catching the far rim
            pixel = colour;
        }
    }
}

}   // namespace

Canvas DrawEmptyCell(int size, int groove, int seed, int scale) {
    Canvas cell = MakeCanvas(size * scale, size * scale, GROOVE);
    DrawFelt(cell, groove * scale, FELT, seed, scale);
    return cell;
}

Canvas DrawGoalPanel(int size, int groove, int seed, int scale) {
    const int side = size * scale;
    Canvas panel = MakeCanvas(side, side, GROOVE);
    DrawFelt(panel, groove * scale, GOAL_FELT, seed, scale);
    // A thin inner line marks the panel's square, where the big piece comes to rest.
    const int inset = (groove + 10) * scale;
    for (int i = inset; i < side - inset; ++i) {
        for (int line = 0; line < scale; ++line) {
            for (int edge : {inset + line, side - inset - 1 - line}) {
                PixelAt(panel, i, edge) = Mix(PixelAt(panel, i, edge), GOAL_INK, 0.55);
                PixelAt(panel, edge, i) = Mix(PixelAt(panel, edge, i), GOAL_INK, 0.55);
            }
        }
    }
    const Lettering lettering = {30.0 * scale, 6.0 * scale, 6.0 * scale};
    const double width = WordWidth("GOAL", lettering);
    // In the lower half, over the bottom row: the big piece's last two squares, which stay free
    // in most start layouts, so the word shows there.
    const double left = (side - width) / 2.0, top = side * 0.75 - lettering.height / 2.0;
    DrawWord(panel, "GOAL", left + scale, top + scale, lettering, GOAL_SHINE);   // engraved: light below right
    DrawWord(panel, "GOAL", left, top, lettering, GOAL_INK);
    return panel;
}
