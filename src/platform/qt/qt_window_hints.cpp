// The window manager's hints of the fixed-size window. Qt declares its size fixed (equal minimum
// and maximum) but its Motif hints still offer resizing, which some window managers honour with
// a maximise button that does nothing; on X11 they are rewritten to offer moving, minimising and
// closing only. On Wayland the window keeps its size itself (see WaylandSizeKeeper).
#include <QGuiApplication>
#include <QWidget>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>

#include "platform/qt/qt_internal.h"

namespace {

// The Motif hints record: flags, functions, decorations, input mode, status.
constexpr std::uint32_t MWM_HINTS_FUNCTIONS = 1u << 0;
constexpr std::uint32_t MWM_HINTS_DECORATIONS = 1u << 1;
constexpr std::uint32_t MWM_FUNC_MOVE = 1u << 2;
constexpr std::uint32_t MWM_FUNC_MINIMIZE = 1u << 3;
constexpr std::uint32_t MWM_FUNC_CLOSE = 1u << 5;
constexpr std::uint32_t MWM_DECOR_BORDER = 1u << 1;
constexpr std::uint32_t MWM_DECOR_TITLE = 1u << 3;
constexpr std::uint32_t MWM_DECOR_MENU = 1u << 4;
constexpr std::uint32_t MWM_DECOR_MINIMIZE = 1u << 5;
constexpr int MWM_HINTS_FIELDS = 5;
constexpr const char *MOTIF_HINTS_ATOM = "_MOTIF_WM_HINTS";

}   // namespace

namespace {

// On Wayland Qt draws the title bar itself, with a maximise button that asks the compositor to
// maximise whatever size is declared; the compositor then demands a surface of the screen's size,
// and with a maximum equal to the minimum Qt keeps the fixed size: a protocol error that ends the
// program (weston: "xdg_surface geometry does not match the configured maximized state"). So there
// only the minimum is declared, and the window keeps its size itself: a maximise is taken and
// undone at once, any other new size is put back.
class WaylandSizeKeeper : public QObject {
  public:
    explicit WaylandSizeKeeper(QWidget *window) : QObject(window), window_(window), size_(window->size()) {
        window->setMinimumSize(size_);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->installEventFilter(this);
        connect(window->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen) return;
            // The compositor takes a restore only once the maximised frame is shown.
            restoring_ = true;
            restoreAfterPaint_ = true;
            window_->update();
        });
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Paint && restoreAfterPaint_) {
            restoreAfterPaint_ = false;   // after this paint's frame has gone to the compositor
            QTimer::singleShot(0, this, [this] { window_->windowHandle()->setWindowStates(Qt::WindowNoState); });
        }
        if (event->type() != QEvent::Resize) return false;
        if (window_->size() == size_) {
            restoring_ = false;
            return false;
        }
        // Put back later, once the state that comes with the size is known: a maximise arrives as
        // a new size first and a new state after it, and its size stays until it is undone.
        QTimer::singleShot(0, this, [this] {
            const Qt::WindowStates taken = Qt::WindowMaximized | Qt::WindowFullScreen;
            if (!restoring_ && !(window_->windowHandle()->windowStates() & taken) && window_->size() != size_)
                window_->resize(size_);
        });
        return false;
    }

  private:
    QWidget *window_;
    QSize size_;                       // the window's one size
    bool restoring_ = false;           // a maximise is being undone: its size stays until then
    bool restoreAfterPaint_ = false;   // the restore is asked for after the next paint
};

}   // namespace

void KeepFixedSizeOnWayland(QWidget *window) {
    if (!window || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
    window->winId();                 // its QWindow, before the compositor first hears of the sizes
    new WaylandSizeKeeper(window);   // owned by the window
}

void DeclareFixedSize(QWidget *window) {
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window) return;
    xcb_connection_t *connection = x11->connection();
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(MOTIF_HINTS_ATOM)), MOTIF_HINTS_ATOM),
        nullptr);
    if (!reply) return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    const std::uint32_t hints[MWM_HINTS_FIELDS] = {
        MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS,
        MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE | MWM_FUNC_CLOSE,
        MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU | MWM_DECOR_MINIMIZE,
        0,
        0,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        MWM_HINTS_FIELDS, hints);
    xcb_flush(connection);
#else
    (void)window;
#endif
}
