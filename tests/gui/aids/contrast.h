// Contrast of rendered colours as the accessibility guidelines measure it: the ratio of the
// relative luminances (sRGB, linearised), each plus 0.05, the lighter over the darker.
#pragma once

#include <QRgb>

#include "platform/platform.h"

double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb a, QRgb b);
QRgb QRgbOf(Color color);   // a platform colour (red in the low byte) as Qt's
