// The dialog window: built from the template table, run modally, and the translation of Qt's
// events into the dialog's messages.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_test_access.h"

// ---- Event translation ------------------------------------------------------------------------

DialogWidget::DialogWidget(PlatformDialog *dialog) : dialog_(dialog) {
    setMouseTracking(true);   // moves arrive without a button held, as on the other platform
    setAcceptDrops(true);     // files dragged from a file manager (qt_drop.cpp)
    // The board view is drawn on the dialog's own area: Tab reaches it, a click on the view
    // gives it the focus through FocusDialogArea.
    setFocusPolicy(Qt::TabFocus);
}

void DialogWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PlatformPaint paint{&painter};
    DeliverMessage(dialog_, MSG_PAINT, reinterpret_cast<std::uintptr_t>(&paint), 0);
}

// ---- The focused control's frame ---------------------------------------------------------------

namespace {

// Dark blue, 2 pixels wide, 1 pixel outside the control: every control shows the focus whatever
// the style draws for it, and the frame stands out from the window's colour.
const QColor CONTROL_FOCUS_COLOR(20, 20, 140);
constexpr int CONTROL_FOCUS_GAP = 1;
constexpr int CONTROL_FOCUS_WIDTH = 2;

// A layer over all the controls (their neighbours would hide a frame drawn on the dialog)
// that takes no input and draws only the frame.
class FocusFrameLayer : public QWidget {
  public:
    explicit FocusFrameLayer(QWidget *dialog) : QWidget(dialog) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(dialog->rect());
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        if (!static_cast<DialogWidget *>(parentWidget())->KeyboardCuesShown()) return;
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused->parentWidget() != parentWidget()) return;
        const int grow = CONTROL_FOCUS_GAP + CONTROL_FOCUS_WIDTH;
        const QRect box = focused->geometry();
        const QRect around = box.adjusted(-grow, -grow, grow, grow);
        const QRect inside = box.adjusted(-CONTROL_FOCUS_GAP, -CONTROL_FOCUS_GAP, CONTROL_FOCUS_GAP, CONTROL_FOCUS_GAP);
        QPainter painter(this);
        painter.setClipRegion(QRegion(around).subtracted(QRegion(inside)));
        painter.fillRect(around, CONTROL_FOCUS_COLOR);
    }
};

}   // namespace

void DialogWidget::closeEvent(QCloseEvent *event) {
    // The procedure decides: it ends the dialog itself. A close request that arrives while one
    // is being handled (say, while the close waits for the solver thread) is dropped.
    event->ignore();
    if (dialog_->closing || dialog_->ended) return;
    dialog_->closing = 1;
    DeliverMessage(dialog_, MSG_CLOSE, 0, 0);
    dialog_->closing = 0;
}

void DialogWidget::DeliverMouse(unsigned message, QPointF globalPosition) {
    QPoint screen = globalPosition.toPoint();
    if (ClampToConfinement(screen)) MovePointer(screen);   // put back inside
    SetLastPointerPosition(screen);
    QPoint client = mapFromGlobal(screen);
    DeliverMessage(dialog_, message, 0, PackPoint(client.x(), client.y()));
}

void DialogWidget::mouseMoveEvent(QMouseEvent *event) { DeliverMouse(MSG_MOUSEMOVE, event->globalPosition()); }

void DialogWidget::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) DeliverMouse(MSG_LBUTTONDOWN, event->globalPosition());
}

void DialogWidget::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) DeliverMouse(MSG_LBUTTONUP, event->globalPosition());
}

void DialogWidget::PostPointerMove() {
    if (pointerMovePending_) return;   // coalesced, as the window system does with motion
    pointerMovePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pointerMovePending_ = false;
            DeliverMouse(MSG_MOUSEMOVE, QPointF(LastPointerPosition()));
        },
        Qt::QueuedConnection);
}

// Enter and Esc become commands 1 and 2 and nothing else: no default button, no close.
bool DialogWidget::HandleDialogKey(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: DeliverMessage(dialog_, MSG_COMMAND, 1, 0); return true;
    case Qt::Key_Escape: DeliverMessage(dialog_, MSG_COMMAND, 2, 0); return true;
    default: return false;
    }
}

// Letter keys (H, Ctrl+V, Ctrl+Z) reach the procedure whichever control has the focus, before
// that control sees them; a key the procedure does not take (FALSE) goes on to the control.
bool DialogWidget::DeliverLetterKey(QKeyEvent *event) {
    unsigned key = 0, modifiers = 0;
    if (!TranslateKey(*event, key, modifiers) || key < 'A' || key > 'Z') return false;
    return DeliverMessage(dialog_, MSG_KEYDOWN, key, modifiers) != 0;
}

// Keys pressed on the dialog's own area, and those a focused control left unused, go to the
// procedure; a key it does not take goes on as Qt would send it.
void DialogWidget::keyPressEvent(QKeyEvent *event) {
    if (HandleDialogKey(event) || DeliverMenuKey(event)) return;
    unsigned key = 0, modifiers = 0;
    if (TranslateKey(*event, key, modifiers) && DeliverMessage(dialog_, MSG_KEYDOWN, key, modifiers)) return;
    QWidget::keyPressEvent(event);
}

// The Menu key and Shift+F10 ask for the context menu while the dialog's own area has the focus.
bool DialogWidget::DeliverMenuKey(QKeyEvent *event) {
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!(menuKey || shiftF10) || !hasFocus()) return false;
    DeliverMessage(dialog_, MSG_CONTEXTMENU, 0, CONTEXT_MENU_FROM_KEYBOARD);
    return true;
}

// A right click (the keyboard's requests come as key presses, above, and are not taken twice).
void DialogWidget::contextMenuEvent(QContextMenuEvent *event) {
    if (event->reason() == QContextMenuEvent::Keyboard) return;
    QPoint screen = event->globalPos();
    DeliverMessage(dialog_, MSG_CONTEXTMENU, 0, PackPoint(screen.x(), screen.y()));
}

void DialogWidget::focusInEvent(QFocusEvent *) {
    DeliverMessage(dialog_, MSG_SETFOCUS, 0, 0);
    NotifyBoardFocus(dialog_);   // a screen reader follows the focus onto the framed cell
}
void DialogWidget::focusOutEvent(QFocusEvent *) { DeliverMessage(dialog_, MSG_KILLFOCUS, 0, 0); }

namespace {

// The keys of the keyboard's navigation: Tab and Shift+Tab, the arrows, Space, Home and End, and
// the menu keys.
bool IsNavigationKey(const QKeyEvent &key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Menu: return true;
    case Qt::Key_F10: return key.modifiers() == Qt::ShiftModifier;
    default: return false;
    }
}

}   // namespace

void DialogWidget::FollowInputForCues(const QEvent *event) {
    bool shown = keyboardCues_;
    if (event->type() == QEvent::KeyPress && IsNavigationKey(*static_cast<const QKeyEvent *>(event))) shown = true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) shown = false;
    if (shown == keyboardCues_) return;
    keyboardCues_ = shown;
    if (focusLayer_) focusLayer_->update();
    DeliverMessage(dialog_, MSG_KEYBOARD_CUES, shown ? 1 : 0, 0);
}

bool DialogWidget::event(QEvent *event) {
    FollowInputForCues(event);
    return QWidget::event(event);
}

namespace {

// A group of push-like radios (the mode buttons): the arrows move the focus along the group and
// press nothing, Space and Enter press. A click there may throw a game away, so it never comes
// from an arrow key. True when the key was taken.
bool HandleModeButtonKey(QObject *watched, const QKeyEvent &key) {
    auto *button = qobject_cast<QPushButton *>(watched);
    QButtonGroup *group = button && button->isCheckable() ? button->group() : nullptr;
    if (!group || key.modifiers() != Qt::NoModifier) return false;
    int step = 0;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: button->click(); return true;
    default: return false;
    }
    const QList<QAbstractButton *> buttons = group->buttons();
    const int count = static_cast<int>(buttons.size());
    for (int at = static_cast<int>(buttons.indexOf(button)) + step; at >= 0 && at < count; at += step) {
        if (!buttons[at]->isEnabled()) continue;
        buttons[at]->setFocus(Qt::OtherFocusReason);
        break;
    }
    return true;
}

}   // namespace

bool DialogWidget::eventFilter(QObject *watched, QEvent *event) {
    FollowInputForCues(event);
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && focusLayer_) focusLayer_->update();
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (HandleModeButtonKey(watched, *key) || HandleDialogKey(key) || DeliverLetterKey(key)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The Tab ring ------------------------------------------------------------------------------

namespace {

// The widget a stop of the ring gives the focus to, or null when it takes none now (disabled or
// hidden). A radio's stop is its group's checked button, or its first enabled one when none is.
QWidget *StopWidget(PlatformDialog *dialog, int id) {
    if (id == DIALOG_AREA_STOP) return dialog->widget;
    QWidget *control = FindControl(dialog, id);
    if (!control) return nullptr;
    auto *button = qobject_cast<QAbstractButton *>(control);
    QButtonGroup *group = button ? button->group() : nullptr;
    if (!group) return control->isEnabled() && control->isVisibleTo(dialog->widget) ? control : nullptr;
    QAbstractButton *checked = group->checkedButton();
    if (checked) return checked->isEnabled() ? checked : nullptr;
    for (QAbstractButton *member : group->buttons())
        if (member->isEnabled()) return member;
    return nullptr;
}

// Whether `widget` belongs to the stop: it is the stop's control, or a radio of its group.
bool InStop(PlatformDialog *dialog, int id, QWidget *widget) {
    if (id == DIALOG_AREA_STOP) return widget == dialog->widget;
    QWidget *control = FindControl(dialog, id);
    if (control == widget) return true;
    auto *button = qobject_cast<QAbstractButton *>(control);
    auto *other = qobject_cast<QAbstractButton *>(widget);
    return button && other && button->group() && button->group() == other->group();
}

}   // namespace

void DialogWidget::CreateFocusLayer() {
    focusLayer_ = new FocusFrameLayer(this);
    focusLayer_->raise();
}

bool DialogWidget::focusNextPrevChild(bool next) {
    const std::vector<int> &ring = dialog_->tabOrder;
    const int count = static_cast<int>(ring.size());
    if (count == 0) return false;
    QWidget *current = focusWidget();
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i)
        if (current && InStop(dialog_, ring[i], current)) at = i;
    if (at < 0) at = next ? count - 1 : 0;   // from outside the ring: its first stop, or its last
    for (int step = 1; step <= count; ++step) {
        const int index = ((at + (next ? step : -step)) % count + count) % count;
        if (QWidget *target = StopWidget(dialog_, ring[index])) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// ---- Delivery ----------------------------------------------------------------------------------

std::intptr_t DeliverMessage(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!dialog || !dialog->proc || dialog->ended) return 0;
    return dialog->proc(dialog, message, wParam, lParam);
}

// ---- Building ---------------------------------------------------------------------------------

namespace {

QWidget *CreateControlWidget(const ControlTemplate &control, QWidget *parent) {
    QString caption = DecodeAnsi(control.caption);
    switch (control.kind) {
    case GroupBox: {
        auto *box = new QGroupBox(caption, parent);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        return box;
    }
    case PushLikeRadio: {
        auto *button = new QPushButton(caption, parent);
        button->setCheckable(true);
        button->setAutoDefault(false);
        return button;
    }
    case RadioButton: {
        auto *radio = new QRadioButton(caption, parent);
        radio->setStyle(DialogControlStyle());
        return radio;
    }
    case PushButton: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        return button;
    }
    case Static:
    case StaticRight: {
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        const Qt::Alignment vertical = control.style & STYLE_CENTER_VERTICALLY ? Qt::AlignVCenter : Qt::AlignTop;
        label->setAlignment((control.kind == StaticRight ? Qt::AlignRight : Qt::AlignLeft) | vertical);
        label->setWordWrap(control.kind == Static);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case ReportEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setReadOnly(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setPlainText(caption);
        return edit;
    }
    case CheckBox: {
        auto *box = new QCheckBox(caption, parent);
        box->setStyle(DialogControlStyle());
        return box;
    }
    }
    return nullptr;
}

bool IsRadio(ControlKind kind) { return kind == PushLikeRadio || kind == RadioButton; }

PlatformDialog *BuildDialog(const DialogTemplate &dialogTemplate, DialogProc proc) {
    ApplyDialogLook();
    InstallDialogAccessFactory();
    auto *dialog = new PlatformDialog;
    dialog->proc = proc;
    auto *widget = new DialogWidget(dialog);
    dialog->widget = widget;
    widget->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    widget->setFont(MapDialogFont(dialogTemplate.fontFace, dialogTemplate.fontPoints));
    widget->setFixedSize(DialogUnitsToPixelsX(dialogTemplate.width), DialogUnitsToPixelsY(dialogTemplate.height));
    widget->setWindowTitle(DecodeAnsi(dialogTemplate.title));

    // Radios are exclusive within a group: the controls from one STYLE_GROUP mark to the next.
    int group = 0;
    std::map<int, QButtonGroup *> radioGroups;
    for (int i = 0; i < dialogTemplate.controlCount; ++i) {
        const ControlTemplate &control = dialogTemplate.controls[i];
        if (control.style & STYLE_GROUP) ++group;
        QWidget *child = CreateControlWidget(control, widget);
        if (!child) continue;
        child->setGeometry(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y),
                           DialogUnitsToPixelsX(control.width), DialogUnitsToPixelsY(control.height));
        FitCaption(child);
        child->installEventFilter(widget);
        dialog->controls[control.id] = child;
        dialog->kinds[control.id] = control.kind;
        dialog->styles[control.id] = control.style;
        dialog->controlOrder.push_back(control.id);
        if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            if (IsRadio(control.kind)) {
                QButtonGroup *&buttons = radioGroups[group];
                if (!buttons) buttons = new QButtonGroup(widget);
                buttons->addButton(button);
            }
            int id = control.id;
            // clicked() also comes for a click on a radio that is already checked.
            QObject::connect(button, &QAbstractButton::clicked, widget,
                             [dialog, id] { DeliverMessage(dialog, MSG_COMMAND, static_cast<std::uintptr_t>(id), 0); });
        }
    }
    widget->CreateFocusLayer();
    if (dialogTemplate.tabOrder) {
        dialog->tabOrder.assign(dialogTemplate.tabOrder, dialogTemplate.tabOrder + dialogTemplate.tabOrderCount);
    } else {
        dialog->tabOrder.push_back(DIALOG_AREA_STOP);
        for (int i = 0; i < dialogTemplate.controlCount; ++i)
            if (dialogTemplate.controls[i].style & STYLE_TABSTOP)
                dialog->tabOrder.push_back(dialogTemplate.controls[i].id);
    }
    CreateDialogAccess(dialog);
    RegisterOpenDialog(dialog);
    return dialog;
}

// Centred, but never with its top-left corner (where the title bar starts) off the screen: a
// window larger than the screen, as at a high scaling, hangs over the right and bottom edges.
void CentreOnScreen(QWidget *widget) {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QPoint topLeft = area.center() - QPoint(widget->width() / 2, widget->height() / 2);
    widget->move(std::max(topLeft.x(), area.left()), std::max(topLeft.y(), area.top()));
}

// Builds, initialises and shows the dialog (unless it ended during its start-up).
PlatformDialog *OpenDialog(const DialogTemplate &dialogTemplate, DialogProc proc) {
    PlatformDialog *dialog = BuildDialog(dialogTemplate, proc);
    CentreOnScreen(dialog->widget);
    DeliverMessage(dialog, MSG_INITDIALOG, 0, 0);
    if (!dialog->ended) {
        // The ring's first stop holds the focus from the start; a hidden window keeps it for
        // when it is shown and activated.
        if (QWidget *first = dialog->tabOrder.empty() ? nullptr : StopWidget(dialog, dialog->tabOrder.front()))
            first->setFocus(Qt::OtherFocusReason);
        KeepFixedSizeOnWayland(dialog->widget);
        dialog->widget->show();
        // After show, which writes Qt's own hints.
        DeclareFixedSize(dialog->widget);
        DeclareFixedSizeOnWayland(dialog->widget);
    }
    return dialog;
}

void DestroyDialog(PlatformDialog *dialog) {
    UnregisterOpenDialog(dialog);
    DestroyDialogAccess(dialog);
    delete dialog->widget;   // its timers and controls with it
    delete dialog;
}

}   // namespace

// ---- The modal dialog -------------------------------------------------------------------------

int RunModalDialog(const DialogTemplate &dialogTemplate, DialogProc proc) {
    PlatformDialog *dialog = OpenDialog(dialogTemplate, proc);
    if (!dialog->ended) {
        QEventLoop loop;
        dialog->loop = &loop;
        loop.exec();
        dialog->loop = nullptr;
    }
    int result = dialog->result;
    DestroyDialog(dialog);
    return result;
}

void EndDialog(DialogHandle dialog, int result) {
    if (!dialog) return;
    RunOnDialogThread([dialog, result] {
        if (dialog->ended) return;
        dialog->ended = 1;
        dialog->result = result;
        for (auto &[id, timer] : dialog->timers) timer->stop();
        dialog->widget->hide();
        if (dialog->loop) dialog->loop->exit(result);
    });
}

void FocusDialogArea(DialogHandle dialog) {
    if (!dialog) return;
    RunOnDialogThread([dialog] { dialog->widget->setFocus(Qt::MouseFocusReason); });
}

void SetWindowCaption(DialogHandle dialog, const char *ansiText) {
    if (!dialog) return;
    QString caption = DecodeAnsi(ansiText);
    RunOnDialogThread([dialog, caption] { dialog->widget->setWindowTitle(caption); });
}

void SetWindowIcon(DialogHandle dialog, BitmapHandle icon) {
    if (!dialog || !icon) return;
    RunOnDialogThread([dialog, icon] { dialog->widget->setWindowIcon(QIcon(QPixmap::fromImage(icon->image))); });
}

std::intptr_t SendToDialog(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return RunOnDialogThread([=] { return DeliverMessage(dialog, message, wParam, lParam); });
}

// ---- Test seams -------------------------------------------------------------------------------

DialogHandle OpenDialogForTest(const DialogTemplate &dialogTemplate, DialogProc proc) {
    return OpenDialog(dialogTemplate, proc);
}

int DialogHasEnded(DialogHandle dialog) { return dialog && dialog->ended ? 1 : 0; }

void RequestCloseForTest(DialogHandle dialog) {
    if (!dialog) return;
    if (dialog->widget->isVisible()) {
        dialog->widget->close();
    } else {
        QCloseEvent event;
        QCoreApplication::sendEvent(dialog->widget, &event);
    }
}

void DestroyDialogForTest(DialogHandle dialog) {
    if (dialog) DestroyDialog(dialog);
}

void ProcessEventsForTest(int milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (milliseconds > 0) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string WindowCaptionUtf8(DialogHandle dialog) {
    if (!dialog) return std::string();
    return dialog->widget->windowTitle().toStdString();
}

QWidget *DialogWidgetForTest(DialogHandle dialog) { return dialog ? dialog->widget : nullptr; }

QWidget *ControlWidgetForTest(DialogHandle dialog, int id) { return FindControl(dialog, id); }
