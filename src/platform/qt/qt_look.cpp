// The window's own look, whatever the desktop's theme: Qt's Fusion style (with strong frames,
// qt_style.cpp) and its light palette,
// and a report font that is really fixed-pitch. The board, the skin and the marks are drawn in
// fixed light colours, so the controls around them keep the light palette too: a dark theme's
// palette (qt6ct's, GTK's) would put its light text on the window's light surfaces, or the
// board's light pictures on a dark face.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPalette>
#include <QStyle>

#include "platform/qt/qt_internal.h"

namespace {

// Disabled texts (a counter that does not count in this mode, a button that is off) in a grey that
// still reads 4.5:1 on the window and the buttons; the style's own light grey reads 1.6:1.
const QColor DISABLED_TEXT_COLOR(0x69, 0x69, 0x69);
// Asked of fontconfig when the desktop's fixed font is proportional (a theme may set any face).
constexpr const char *MONOSPACE_FAMILY = "Monospace";

// Every role of every group set one by one, so that each is marked as the application's own and
// a theme that changes its palette later leaves it alone.
QPalette OwnPalette(const QPalette &source) {
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(g, r, source.brush(g, r));
        }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, DISABLED_TEXT_COLOR);
    return palette;
}

}   // namespace

void ApplyDialogLook() {
    static bool applied = false;
    if (applied || !qApp) return;
    applied = true;
    QStyle *style = CreateDialogLookStyle();
    QApplication::setStyle(style);   // the application owns it from here
    QApplication::setPalette(OwnPalette(style->standardPalette()));
}

QFont FixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch()) return font;
    QFont monospace(QString::fromLatin1(MONOSPACE_FAMILY));
    monospace.setStyleHint(QFont::TypeWriter);
    monospace.setFixedPitch(true);
    if (font.pointSizeF() > 0) monospace.setPointSizeF(font.pointSizeF());
    return monospace;
}
