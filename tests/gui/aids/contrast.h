// Contrast of rendered colours as the accessibility guidelines measure it: the ratio of the
// relative luminances (sRGB, linearised), each plus 0.05, the lighter over the darker.
#pragma once

#include <QRgb>

double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb a, QRgb b);
