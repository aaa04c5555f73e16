// The dialog's controls: texts, enabling, check states, fonts, colours and rectangles. Every
// call may come from the solver thread; it is carried out on the dialog's thread.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"

// Null for a null dialog as well as for an unknown id, so callers need one test for both. It
// searches with find, which adds no entry to the map for an id that is not there.
QWidget *FindControl(DialogHandle dialog, int id) {
    if (!dialog) return nullptr;
    auto found = dialog->controls.find(id);
    return found == dialog->controls.end() ? nullptr : found->second;
}

namespace {

// Also null when the id belongs to a control that is not a button.
QAbstractButton *FindButton(DialogHandle dialog, int id) {
    return qobject_cast<QAbstractButton *>(FindControl(dialog, id));
}

void SetWidgetText(QWidget *control, const QString &text) {
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        box->setTitle(text);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
        // The editor takes "\n" as its line end, so the program's "\r\n" pairs are turned first.
        QString lines = text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        edit->setPlainText(lines);
    }
    // Comes last, so that it works with the text just set.
    FitCaption(control);
}

// The counterpart of SetWidgetText for the same four kinds. A text field's lines come back with
// "\n", whatever line ends were set.
QString WidgetText(QWidget *control) {
    if (auto *label = qobject_cast<QLabel *>(control)) return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control)) return button->text();
    if (auto *box = qobject_cast<QGroupBox *>(control)) return box->title();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) return edit->toPlainText();
    return QString();
}

// Gives right and bottom just past the last pixel: left 100 and width 50 make right 150, where
// QRect::right() would say 149.
Rect ScreenRect(QWidget *widget, QRect local) {
    QPoint topLeft = widget->mapToGlobal(local.topLeft());
    return Rect{topLeft.x(), topLeft.y(), topLeft.x() + local.width(), topLeft.y() + local.height()};
}

}   // namespace

void SetControlText(DialogHandle dialog, int id, const char *ansiText) {
    QString text = DecodeAnsi(ansiText);
    RunOnDialogThread([dialog, id, text] {
        QWidget *control = FindControl(dialog, id);
        if (!control) return;
        // Must be read before the new text is set, or the two would always be equal. It keeps a
        // live control from speaking the same text again.
        const bool changed = WidgetText(control) != text;
        SetWidgetText(control, text);
        // Other controls may be named after this one, so the names are brought up to date before
        // the text is spoken.
        NameControlsForAccess(dialog);
        // A live control's new text is spoken (the status line: a hint, an answer).
        if (changed && (dialog->styles[id] & STYLE_LIVE)) AnnounceText(dialog, text);
    });
}

void EnableControl(DialogHandle dialog, int id, int enable) {
    RunOnDialogThread([dialog, id, enable] {
        if (QWidget *control = FindControl(dialog, id)) control->setEnabled(enable != 0);
    });
}

// A control that does not exist gives 0, the same as one without the focus.
int ControlHasFocus(DialogHandle dialog, int id) {
    return RunOnDialogThread([dialog, id] {
        QWidget *control = FindControl(dialog, id);
        return control && control->hasFocus() ? 1 : 0;
    });
}

int IsControlEnabled(DialogHandle dialog, int id) {
    return RunOnDialogThread([dialog, id] {
        QWidget *control = FindControl(dialog, id);
        return control && control->isEnabled() ? 1 : 0;
    });
}

void SetCheck(DialogHandle dialog, int id, int checked) {
    RunOnDialogThread([dialog, id, checked] {
        QAbstractButton *button = FindButton(dialog, id);
        // A plain push button has no check state, so the call is ignored.
        if (!button || !button->isCheckable()) return;
        QButtonGroup *group = button->group();
        // An exclusive group refuses to uncheck its checked button; the program may uncheck all.
        if (!checked && group && group->exclusive()) {
            // The group is exclusive again right after, so the next click on a radio still clears
            // the others. Checking a button needs no such step, as the group itself unchecks the
            // old one.
            group->setExclusive(false);
            button->setChecked(false);
            group->setExclusive(true);
        } else {
            button->setChecked(checked != 0);
        }
    });
}

// Gives 0 for an unchecked button, a missing one and a control that is not a button alike.
int GetCheck(DialogHandle dialog, int id) {
    return RunOnDialogThread([dialog, id] {
        QAbstractButton *button = FindButton(dialog, id);
        return button && button->isChecked() ? 1 : 0;
    });
}

void SetControlFont(DialogHandle dialog, int id, FontHandle font) {
    if (!font) return;
    RunOnDialogThread([dialog, id, font] {
        if (QWidget *control = FindControl(dialog, id)) control->setFont(font->font);
    });
}

void SetStaticColor(DialogHandle dialog, int id, Color textColor) {
    RunOnDialogThread([dialog, id, textColor] {
        QWidget *control = FindControl(dialog, id);
        if (!control) return;
        QPalette palette = control->palette();
        // Red is in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0. The palette is
        // a copy with one role changed, so the control's other colours stay.
        palette.setColor(QPalette::WindowText,
                         QColor(textColor & 0xFF, (textColor >> 8) & 0xFF, (textColor >> 16) & 0xFF));
        control->setPalette(palette);
    });
}

// Lines count from 0. A negative line, or one past the end, clears the selection and scrolls to
// the start.
void SelectTextLine(DialogHandle dialog, int id, int line) {
    RunOnDialogThread([dialog, id, line] {
        auto *edit = qobject_cast<QPlainTextEdit *>(FindControl(dialog, id));
        if (!edit) return;
        QTextBlock block = line >= 0 ? edit->document()->findBlockByNumber(line) : QTextBlock();
        QTextCursor cursor(edit->document());
        if (block.isValid()) {
            cursor.setPosition(block.position());
            // The anchor stays at the start of the line, so the line is selected without its line
            // break.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        edit->setTextCursor(cursor);   // no line: the cursor at the start, nothing selected
        edit->ensureCursorVisible();
    });
}

// The window rectangle is the client area grown by the frame. Its right and bottom edges use
// the left frame's width, so that the program's rule (frame = half the width difference,
// caption = the rest of the height difference) finds the client origin exactly even where a
// window manager's bottom border differs from its side borders.
Rect GetWindowRectangle(DialogHandle dialog) {
    if (!dialog) return Rect{0, 0, 0, 0};
    return RunOnDialogThread([dialog] {
        QWidget *widget = dialog->widget;
        QRect client(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QRect frame = widget->frameGeometry();
        // The frame's width is what lies between the outer and the client origin. Where no frame
        // is reported both differences are 0, and the result is the client area itself.
        int side = std::max(0, widget->geometry().x() - frame.x());
        int top = std::max(0, widget->geometry().y() - frame.y());
        // With the frame at (100, 50) and a client area of 400 by 300 at (104, 80), side is 4 and
        // top is 30, which gives 100, 50, 508, 384. Half the width difference is then 4, and the
        // caption 334 - 300 - 4 = 30.
        return Rect{client.left() - side, client.top() - top, client.left() + client.width() + side,
                    client.top() + client.height() + side};
    });
}

Rect GetClientRectangle(DialogHandle dialog) {
    // Tested here because the lambda reads the dialog's widget directly.
    if (!dialog) return Rect{0, 0, 0, 0};
    return RunOnDialogThread([dialog] { return Rect{0, 0, dialog->widget->width(), dialog->widget->height()}; });
}

Rect GetControlRectangle(DialogHandle dialog, int id) {
    return RunOnDialogThread([dialog, id] {
        QWidget *control = FindControl(dialog, id);
        if (!control) return Rect{0, 0, 0, 0};
        // The control's geometry is relative to the dialog, so the dialog's widget does the
        // mapping. An unknown id has given four zeros above.
        return ScreenRect(dialog->widget, control->geometry());
    });
}

// An unknown id and a control without text both give an empty string.
std::string ControlTextUtf8(DialogHandle dialog, int id) {
    return RunOnDialogThread([dialog, id] {
        QWidget *control = FindControl(dialog, id);
        return control ? WidgetText(control).toStdString() : std::string();
    });
}
