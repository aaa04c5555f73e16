// The skin at the back buffer's pixel ratio: the built-in skin drawn at the nearest scale, and any
// skin resampled region by region to the ratio.
#pragma once

#include "platform/platform.h"
#include "resources/skin_layout.h"

// The skin for a back buffer at `ratio`, from one drawn at `skinScale` (1: 525 x 150 pixels,
// 2: 1050 x 300). Takes the skin over: returns it as it is when the two agree; otherwise a new
// bitmap in which each of the six regions is resampled smoothly from its own pixels alone (so no
// region takes colour from its neighbour) to where CopyBlock reads it at that ratio. Keeps the
// skin unchanged if no new bitmap can be had.
BitmapHandle FitSkinToRatio(BitmapHandle skin, int skinScale, double ratio);

// The built-in skin at the ratio: the 1x drawing at ratio 1 and below, otherwise the 2x drawing,
// scaled smoothly to ratios other than 2. Null if neither loads.
BitmapHandle LoadBuiltInSkin(double ratio);
