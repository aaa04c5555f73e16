// The dialog's style: Qt's Fusion, with frames that stand out 3:1 from the window (Fusion draws
// every outline from the window's colour, a shade that reads 2:1 at most on it), and for the radio
// buttons and check boxes the small indicators and narrow label gap of the original controls, so
// that short captions ("No", "Yes", "JPN") fit their template widths.
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

#include "platform/qt/qt_internal.h"

namespace {

constexpr const char *BASE_STYLE = "Fusion";
constexpr int INDICATOR_SIZE = 13;   // radio circle and check box square, in pixels
constexpr int LABEL_GAP = 3;         // between the indicator and the caption
// What Fusion is given as the window's colour while it draws: it darkens this for its outlines
// (buttons, boxes, indicators, the report's frame), which then read 3:1 or more on the real one,
// and 3:1 against the focused control's dark blue frame where that runs beside one.
const QColor OUTLINE_SOURCE(0xA5, 0xA5, 0xA5);
const QColor GROUP_FRAME_COLOR(0x76, 0x76, 0x76);   // 4:1 on the window's #efefef
constexpr int GROUP_FRAME_TOP = 0;                  // from the title line's foot

// Runs draw with the option's window colour replaced by OUTLINE_SOURCE, then puts it back. The
// option is the caller's own object, lent for the call.
template <typename Draw>
void WithStrongOutlines(const QStyleOption *option, Draw draw) {
    if (!option) return draw();
    auto *lent = const_cast<QStyleOption *>(option);
    const QPalette saved = lent->palette;
    lent->palette.setColor(QPalette::Window, OUTLINE_SOURCE);
    draw();
    lent->palette = saved;
}

// A group box's frame, which Fusion draws from a light picture: a line of the outlines' strength
// where Fusion puts it (below the title's line).
void DrawGroupFrame(const QStyleOption &option, QPainter *painter) {
    const int top = std::max(INDICATOR_SIZE, option.fontMetrics.height()) + GROUP_FRAME_TOP;
    painter->save();
    painter->setPen(GROUP_FRAME_COLOR);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, top, -1, -1));
    painter->restore();
}

class FramedStyle : public QProxyStyle {
  public:
    FramedStyle() : QProxyStyle(QStyleFactory::create(QString::fromLatin1(BASE_STYLE))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element == PE_FrameGroupBox && option) return DrawGroupFrame(*option, painter);
        WithStrongOutlines(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        WithStrongOutlines(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override {
        WithStrongOutlines(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    }
};

class DialogStyle : public FramedStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return INDICATOR_SIZE;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return LABEL_GAP;
        default: return FramedStyle::pixelMetric(metric, option, widget);
        }
    }
};

}   // namespace

QStyle *CreateDialogLookStyle() { return new FramedStyle; }

QStyle *DialogControlStyle() {
    static DialogStyle *style = new DialogStyle;   // shared by every indicator control
    return style;
}
