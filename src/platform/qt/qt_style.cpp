// The dialog's style: the platform's own, with the small radio and check indicators and the narrow
// label gap of the original controls, so that short captions ("No", "Yes", "JPN") fit their
// template widths.
#include <QProxyStyle>

#include "platform/qt/qt_internal.h"

namespace {

constexpr int INDICATOR_SIZE = 13;   // radio circle and check box square, in pixels
constexpr int LABEL_GAP = 3;         // between the indicator and the caption

class DialogStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight: return INDICATOR_SIZE;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return LABEL_GAP;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

}   // namespace

QStyle *DialogControlStyle() {
    static DialogStyle *style = new DialogStyle;   // shared by every indicator control
    return style;
}
