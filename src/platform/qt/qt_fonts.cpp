// Fonts by the program's face names, mapped to faces this system has.
#include <QFontDatabase>

#include <cstring>

#include "platform/qt/qt_internal.h"

namespace {

constexpr const char *JAPANESE_GOTHIC_FACE = "IPAGothic";   // stands in for "MS UI Gothic"

QFont FaceFont(const char *faceName) {
    if (!faceName) return QFont();
    if (std::strcmp(faceName, "MS UI Gothic") == 0) return QFont(QString::fromLatin1(JAPANESE_GOTHIC_FACE));
    if (std::strcmp(faceName, "FixedSys") == 0) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Others by name; fontconfig finds the metric-compatible face ("Arial": Liberation Sans).
    return QFont(QString::fromLatin1(faceName));
}

}  // namespace

QFont MapDialogFont(const char *faceName, int points) {
    QFont font = FaceFont(faceName);
    if (points > 0) font.setPointSize(points);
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
