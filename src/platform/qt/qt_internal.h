// What the Qt implementation files share: the objects behind the platform's handles, the dialog
// widget, text decoding and the hop onto the dialog's thread.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QThread>
#include <QWidget>

#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/platform.h"

class QButtonGroup;
class QEventLoop;
class QPainter;
class QTimer;

class DialogWidget;
struct PlatformAccess;   // what screen readers see of the dialog (qt_accessible.cpp)

struct PlatformDialog {
    DialogWidget *widget = nullptr;      // the top-level window; its (0,0) is the client origin
    DialogProc proc = nullptr;           // receives every message
    std::map<int, QWidget *> controls;   // control id -> child widget
    std::map<int, ControlKind> kinds;    // control id -> kind, for text and check access
    std::vector<int> tabOrder;           // the Tab ring: control ids, DIALOG_AREA_STOP for the area
    std::map<int, QTimer *> timers;      // timer id -> running timer
    QRegion dirty;                       // invalidated client area not yet repainted
    QEventLoop *loop = nullptr;          // the modal loop while RunModalDialog runs
    int ended = 0;                       // EndDialog has been called
    int result = 0;                      // the value given to EndDialog
    int closing = 0;                     // a close request is being delivered
    std::vector<int> controlOrder;       // control ids in template order
    std::map<int, unsigned> styles;      // control id -> STYLE_* flags of the template
    PlatformAccess *access = nullptr;    // the accessible board, announcer and names; qt_accessible.cpp
};

struct PlatformSurface {
    QImage image;   // Format_RGB32, physical pixels, its device pixel ratio set
    double ratio;   // physical pixels per logical pixel
};

struct PlatformBitmap {
    QImage image;   // Format_RGB32
};

struct PlatformFont {
    QFont font;
};

struct PlatformPaint {
    QPainter *painter;
};

// The dialog's window: turns Qt events into the dialog's messages.
class DialogWidget : public QWidget {
    Q_OBJECT
  public:
    explicit DialogWidget(PlatformDialog *dialog);

    PlatformDialog *Dialog() const { return dialog_; }
    // The synthetic pointer move that follows a placement on platforms without a real pointer.
    void PostPointerMove();
    // The layer over the controls that frames the focused one; once, after the controls.
    void CreateFocusLayer();
    // Focus frames are shown once the keyboard's navigation keys are used, and hidden again on
    // mouse input, as a dialog's keyboard cues are.
    bool KeyboardCuesShown() const { return keyboardCues_; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent *event) override;

  private:
    void DeliverMouse(unsigned message, QPointF globalPosition);
    bool HandleDialogKey(QKeyEvent *event);
    bool DeliverLetterKey(QKeyEvent *event);
    bool DeliverMenuKey(QKeyEvent *event);
    // Shows or hides the keyboard cues for an input event of the dialog or one of its controls.
    void FollowInputForCues(const QEvent *event);

    PlatformDialog *dialog_;
    bool keyboardCues_ = false;
    bool pointerMovePending_ = false;
    QWidget *focusLayer_ = nullptr;
};

// Delivers a message to the dialog procedure on the calling (dialog) thread; nothing once the
// dialog has ended, as its window would be gone.
std::intptr_t DeliverMessage(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// A key press in the dialog's vocabulary (KEY_* code, KEYMOD_* flags); false for keys it has none for.
class QKeyEvent;
bool TranslateKey(const QKeyEvent &event, unsigned &key, unsigned &modifiers);

// ANSI bytes (ASCII and Shift-JIS) to Unicode; and back, for the message box test handler.
QString DecodeAnsi(const char *ansiText);
// Unicode to ANSI bytes; characters Shift-JIS lacks become '?'.
QByteArray EncodeAnsi(const QString &text);

// The dialogs that exist now (one in the program; tests may open several in turn).
void RegisterOpenDialog(PlatformDialog *dialog);
void UnregisterOpenDialog(PlatformDialog *dialog);

// The dialog's own font from the template's face and point size, mapped to this system's faces.
QFont MapDialogFont(const char *faceName, int points);

// The window's own style and light palette, whatever the desktop's theme; once, before the first
// dialog is built.
void ApplyDialogLook();
// The system's fixed-pitch font, or a monospace face when the theme's "fixed" font is not.
QFont FixedPitchFont();

// Shrinks a caption's font until it fits its control (the dialog's font when it fits as it is);
// after every caption change.
void FitCaption(QWidget *control);

// Accessibility (qt_accessible.cpp): the dialog's accessible parts, made once its controls
// exist and released before its window goes; the controls' names composed from the template's
// layout, again after each caption change; the focus cell reported when the dialog's own area
// takes the focus; a text spoken by a screen reader.
void InstallDialogAccessFactory();   // before the first dialog window is made
void CreateDialogAccess(PlatformDialog *dialog);
void DestroyDialogAccess(PlatformDialog *dialog);
void NameControlsForAccess(PlatformDialog *dialog);
void NotifyBoardFocus(PlatformDialog *dialog);
void AnnounceText(PlatformDialog *dialog, const QString &text);

// The application's style: Fusion with frames that stand out 3:1 from the window (a new object,
// for QApplication::setStyle to own); and the same for the radio buttons and check boxes, with
// their small indicators and narrow gap.
class QStyle;
QStyle *CreateDialogLookStyle();
QStyle *DialogControlStyle();

// Tells the window manager that the shown window cannot be resized or maximised (X11 only).
void DeclareFixedSize(QWidget *window);
// On Wayland, before the window is first shown: a maximise it asks for is withdrawn at once, one
// that the compositor imposes is undone, so that the one size stays (qt_wayland_size.cpp).
void KeepFixedSizeOnWayland(QWidget *window);
// On Wayland, after the window is shown: its one size declared as both minimum and maximum.
void DeclareFixedSizeOnWayland(QWidget *window);

// The control widget with that id, or null.
QWidget *FindControl(DialogHandle dialog, int id);

// Pointer confinement: clamps a screen position into the confinement rectangle, if one is set.
// Returns true when the position was outside and has been moved.
bool ClampToConfinement(QPoint &screenPosition);
// The offscreen platform has no real pointer: the layer keeps the position itself, and a
// placement's move message is made here (Qt's own offscreen cursor would send one to whatever
// window lies under it, on its own schedule).
bool WithoutRealPointer();
// Moves the pointer (the real one where there is one) without a message of its own.
void MovePointer(QPoint screenPosition);
// The screen position of the last pointer event delivered (or placement made).
QPoint LastPointerPosition();
void SetLastPointerPosition(QPoint screenPosition);

inline bool OnDialogThread() {
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// A call waiting to be carried out on the dialog's thread.
struct DialogThreadCall {
    void (*run)(void *context);
    void *context;
    bool done;   // set on the dialog's thread once run has returned
};
// From another thread: queues call for the dialog's thread and returns once it has run there. The
// hand-over goes through a standard mutex rather than Qt's blocking call alone, so that a thread
// checker sees it (the system's Qt is not instrumented): everything the caller wrote before is
// visible to the work, and everything the work wrote is visible to the caller afterwards.
void RunCallOnDialogThread(DialogThreadCall &call);

// Runs work on the dialog's thread and returns its result: directly when already there,
// otherwise by a queued call that the caller waits for (the dialog's thread keeps dispatching).
template <typename Work>
auto RunOnDialogThread(Work work) -> decltype(work()) {
    using Result = decltype(work());
    if (OnDialogThread()) return work();
    if constexpr (std::is_void_v<Result>) {
        DialogThreadCall call{[](void *context) { (*static_cast<Work *>(context))(); }, &work, false};
        RunCallOnDialogThread(call);
    } else {
        struct Context {
            Work *work;
            Result result;
        } context{&work, Result{}};
        DialogThreadCall call{[](void *c) {
                                  Context *held = static_cast<Context *>(c);
                                  held->result = (*held->work)();
                              },
                              &context, false};
        RunCallOnDialogThread(call);
        return context.result;
    }
}
