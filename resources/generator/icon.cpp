// The icon's piece fills the cell up to its margin, where the felt shows through.
#include "icon.h"

#include "palette.h"

namespace {

constexpr int ICON_SEED = 4;   // the big piece's grain, as on the board

}   // namespace

Canvas DrawIcon(int pixels, const PieceStyle &style) {
    Canvas icon = MakeCanvas(pixels, pixels, FELT);
    Canvas piece = DrawWoodPiece(pixels, pixels, 1, CHERRY, style, ICON_SEED, 1);
    for (int y = style.margin; y < pixels - style.margin; ++y)
        for (int x = style.margin; x < pixels - style.margin; ++x) PixelAt(icon, x, y) = PixelAt(piece, x, y);
    return icon;
}
