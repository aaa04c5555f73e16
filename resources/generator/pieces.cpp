// Wood grain (rings distorted by noise, with fine fibres along the grain) under a bevelled rim
// lit from the top left.
#include "pieces.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RING_PERIOD = 11.0;   // pixels between grain lines
constexpr double TOP_LIGHT = 0.50;     // bevel faces: share of white or black mixed in
constexpr double LEFT_LIGHT = 0.32;
constexpr double RIGHT_SHADE = 0.28;
constexpr double BOTTOM_SHADE = 0.42;

Rgb WoodAt(double along, double across, const WoodTone &tone, int seed, double fibreStrength) {
    const double warp = 7.0 * FractalNoise(along * 0.010, across * 0.025, seed, 3);
    const double phase = (across + warp) / RING_PERIOD + 0.8 * FractalNoise(along * 0.004, across * 0.01, seed + 3, 2);
    double ring = 0.5 + 0.5 * std::sin(2.0 * PI * phase);
    ring = ring * ring * ring;   // thin dark lines, wide light bands
    const double fibre = FractalNoise(along * 0.06, across * 0.9, seed + 7, 3);
    const double blotch = FractalNoise(along * 0.02, across * 0.02, seed + 11, 2);
    return Mix(tone.light, tone.dark, 0.12 + 0.50 * ring + fibreStrength * fibre + 0.10 * blotch);
}

}   // namespace

Canvas DrawWoodPiece(int width, int height, int grainAlongX, const WoodTone &tone, const PieceStyle &style, int seed,
                     int scale) {
    Canvas piece = MakeCanvas(width * scale, height * scale, GROOVE);
    const int margin = style.margin * scale, bevel = style.bevel * scale, outline = style.outline * scale;
    const int left = margin, top = margin;
    const int right = width * scale - 1 - margin, bottom = height * scale - 1 - margin;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            Rgb &pixel = PixelAt(piece, x, y);
            const int toLeft = x - left, toTop = y - top, toRight = right - x, toBottom = bottom - y;
            const int nearest = std::min({toLeft, toTop, toRight, toBottom});
            if (nearest < outline) {
                pixel = PIECE_OUTLINE;
                continue;
            }
            const double along = (grainAlongX ? AtScale(x, scale) : AtScale(y, scale)) * style.grain;
            const double across = (grainAlongX ? AtScale(y, scale) : AtScale(x, scale)) * style.grain;
            Rgb wood = WoodAt(along + seed * 37.0, across + seed * 13.0, tone, seed, style.fibre);
            // A faint fall of light from top to bottom over the whole face.
            wood = Scale(wood, 1.06 - 0.10 * (y - top) / std::max(1, bottom - top));
            if (nearest < bevel + outline) {
                // Stronger towards the outer edge: the rim reads as rounded.
                const double depth = 1.0 - 0.45 * (AtScale(nearest, scale) - style.outline) / std::max(1, style.bevel);
                if (nearest == toTop) wood = Mix(wood, WHITE, TOP_LIGHT * depth);
                else if (nearest == toLeft) wood = Mix(wood, WHITE, LEFT_LIGHT * depth);
                else if (nearest == toBottom) wood = Mix(wood, BLACK, BOTTOM_SHADE * depth);
                else wood = Mix(wood, BLACK, RIGHT_SHADE * depth);
            } else if (nearest < bevel + 2 * outline) {
                // The crease where the rim meets the face.
                wood = Mix(wood, BLACK, 0.10);
            }
            pixel = wood;
        }
    }
    return piece;
}
