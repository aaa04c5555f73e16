// Captions that fit their controls in any face: a caption wider (or, wrapped, taller) than its
// control is shown a pixel smaller at a time, down to a legible floor. The template's sizes are
// made for IPAPGothic; a wider face (VL Gothic, or whatever fontconfig falls back to) would
// otherwise cut "Continuous Movement" or push the status line's end out of sight.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <climits>

#include "platform/qt/qt_internal.h"

namespace {

constexpr int MIN_CAPTION_PIXELS = 9;   // the smallest size a caption is shrunk to
constexpr int BUTTON_TEXT_MARGIN = 3;   // each side of a push button's caption, inside its frame
constexpr int GROUP_TITLE_MARGIN = 8;   // each side of a group box's title on its frame line

bool Fits(const QWidget *control, const QFont &font) {
    const QFontMetrics metrics(font);
    const QRect box = control->rect();
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (!label->wordWrap())
            return metrics.horizontalAdvance(label->text()) <= box.width() && metrics.height() <= box.height();
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), INT_MAX), Qt::TextWordWrap | Qt::AlignLeft, label->text());
        return needed.width() <= box.width() && needed.height() <= box.height();
    }
    if (auto *box2 = qobject_cast<const QGroupBox *>(control))
        return metrics.horizontalAdvance(box2->title()) + 2 * GROUP_TITLE_MARGIN <= box.width();
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        int used = metrics.horizontalAdvance(button->text());
        if (qobject_cast<const QRadioButton *>(control))
            used += button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
        else if (qobject_cast<const QCheckBox *>(control))
            used += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
                    button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
        else
            used +=
                2 * (button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control) + BUTTON_TEXT_MARGIN);
        return used <= box.width();
    }
    return true;
}

}   // namespace

void FitCaption(QWidget *control) {
    if (!control || !control->parentWidget()) return;
    const bool captioned = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control) ||
                           qobject_cast<QGroupBox *>(control);
    if (!captioned) return;
    QFont font = control->parentWidget()->font();   // the dialog's font, the size it is made for
    int pixels = font.pixelSize();
    while (pixels > MIN_CAPTION_PIXELS && !Fits(control, font)) font.setPixelSize(--pixels);
    if (font.pixelSize() == control->parentWidget()->font().pixelSize()) {
        if (control->testAttribute(Qt::WA_SetFont)) control->setFont(QFont());   // the dialog's again
        return;
    }
    control->setFont(font);
}
