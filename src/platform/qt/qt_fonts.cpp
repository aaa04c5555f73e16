// Fonts by the program's face names, mapped to faces this system has.

#include <algorithm>
#include <cstring>

#include "platform/qt/qt_internal.h"

namespace {

// Stands in for "MS UI Gothic": the proportional face of the IPA Gothic pair, as that one is
// proportional too (the fixed-pitch IPAGothic makes Latin captions too wide for their controls).
constexpr const char *JAPANESE_GOTHIC_FACE = "IPAPGothic";

QFont FaceFont(const char *faceName) {
    if (!faceName) return QFont();
    if (std::strcmp(faceName, "MS UI Gothic") == 0) return QFont(QString::fromLatin1(JAPANESE_GOTHIC_FACE));
    if (std::strcmp(faceName, "FixedSys") == 0) return FixedPitchFont();
    // Others by name; fontconfig finds the metric-compatible face ("Arial": Liberation Sans).
    return QFont(QString::fromLatin1(faceName));
}

}   // namespace

// The dialog font is sized in pixels, like the dialog units, so that the window looks the same at
// every screen resolution: 10 pt gives 12 px. That is a pixel below the original face's size, as
// the IPA faces run wider and every template caption must still fit its control.
QFont MapDialogFont(const char *faceName, int points) {
    QFont font = FaceFont(faceName);
    if (points > 0) font.setPixelSize(std::max(1, (points * 96 + 36) / 72 - 1));
    return font;
}

FontHandle CreateFontHandle(const char *faceName, int height, int weight, int fixedPitch) {
    auto *handle = new PlatformFont{FaceFont(faceName)};
    if (height > 0) handle->font.setPixelSize(height);
    if (weight >= 100 && weight <= 900) handle->font.setWeight(static_cast<QFont::Weight>(weight));
    if (fixedPitch) handle->font.setFixedPitch(true);
    return handle;
}

void DeleteFontHandle(FontHandle font) { delete font; }
