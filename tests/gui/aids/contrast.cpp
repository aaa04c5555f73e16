// Relative luminance and contrast ratio of rendered pixels.
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Channels 0 to 10 take the linear branch: 10 / 255 is about 0.039, 11 / 255 about 0.043.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}   // namespace

double RelativeLuminance(QRgb colour) {
    // The weights sum to 1, so white gives 1; alpha is ignored.
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) + 0.0722 * Linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Black and white give 1.05 / 0.05 = 21 in either order, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
