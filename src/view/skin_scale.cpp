// Skins for dense screens. A skin is scaled once, at start-up, so a render stays plain copies.
#include "view/skin_scale.h"

#include "model/board.h"

namespace {

// FitSkinToRatio copies these rectangles and nothing else, so a region missing here would get no
// pixels in a scaled skin.
const SkinRegion SKIN_REGIONS[] = {
    PIECE_REGIONS[SmallPiece],
    PIECE_REGIONS[VerticalPiece],
    PIECE_REGIONS[HorizontalPiece],
    PIECE_REGIONS[BigPiece],
    EMPTY_CELL_REGION,
    GOAL_REGION,
};

}   // namespace

BitmapHandle FitSkinToRatio(BitmapHandle skin, int skinScale, double ratio) {
    if (!skin || ratio == skinScale) return skin;
    BitmapHandle fitted = CreateBitmap(ToPhysical(SKIN_WIDTH, ratio), ToPhysical(SKIN_HEIGHT, ratio));
    if (!fitted) return skin;
    for (const SkinRegion &region : SKIN_REGIONS) {
        // Width and height come from the difference of two scaled edges. Scaling them directly
        // could round differently and leave a gap or overlap where regions touch.
        const int left = ToPhysical(region.x, ratio), top = ToPhysical(region.y, ratio);
        ScaleBlock(fitted, left, top, ToPhysical(region.x + region.width, ratio) - left,
                   ToPhysical(region.y + region.height, ratio) - top, skin, region.x * skinScale, region.y * skinScale,
                   region.width * skinScale, region.height * skinScale);
    }
    // Freed only after the last region is read from it; the early returns hand the same handle
    // back instead.
    DeleteBitmap(skin);
    return fitted;
}

BitmapHandle LoadBuiltInSkin(double ratio) {
    // If the 2x drawing fails to load, the 1x one is scaled up.
    if (ratio > 1.0)
        if (BitmapHandle skin = LoadBitmapResource(SKIN_2X_RESOURCE_ID))
            return FitSkinToRatio(skin, SKIN_2X_SCALE, ratio);
    return FitSkinToRatio(LoadBitmapResource(SKIN_RESOURCE_ID), 1, ratio);
}
