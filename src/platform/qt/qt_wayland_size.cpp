// The fixed-size window on Wayland. Qt 6.4 draws the title bar itself there, with a maximise
// button whatever the window's flags and sizes, and declares the window's minimum and maximum
// without the frame it draws around it. A compositor that obeys a maximise to the letter (weston)
// demands a surface of the screen's size and ends a client that keeps a smaller one ("xdg_surface
// geometry does not match the configured maximized state"). So:
// - the compositor is told the one size, frame included, as both minimum and maximum, on the
//   window's own xdg_toplevel, which Qt's native interface hands out;
// - a maximise the window asks for (the title bar's button, through QWindow::setWindowStates,
//   past any event filter) is withdrawn as it is made: the state change comes at once, while
//   set_maximized still waits in the connection's outgoing buffer, and the unset written right
//   behind it reaches the compositor in the same batch, which then has nothing to configure (Qt
//   itself would send no unset, as no configure has told it of the state);
// - a maximise the compositor imposes (weston's Super+Shift+M) has to be taken, so Qt's own
//   maximum stays open: the window takes the screen's size for one frame, then asks to be
//   restored, which the compositor grants only once that frame is shown.
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qplatformnativeinterface.h>
#include <QtGui/qpa/qplatformwindow.h>

#include <wayland-client-core.h>

#include <cstdint>
#include <utility>

#include "platform/qt/qt_internal.h"

namespace {

// Request numbers of xdg_toplevel in the stable xdg-shell protocol (fixed by their order there).
constexpr std::uint32_t XDG_TOPLEVEL_SET_MAX_SIZE = 7;
constexpr std::uint32_t XDG_TOPLEVEL_SET_MIN_SIZE = 8;
constexpr std::uint32_t XDG_TOPLEVEL_UNSET_MAXIMIZED = 10;
constexpr std::uint32_t XDG_TOPLEVEL_UNSET_FULLSCREEN = 12;

constexpr Qt::WindowStates SCREEN_STATES = Qt::WindowMaximized | Qt::WindowFullScreen;

bool OnWayland() { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

// The window's xdg_toplevel, or null (not shown, or not an xdg-shell window).
wl_proxy *Toplevel(QWindow *window) {
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_proxy *>(native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window))
                  : nullptr;
}

template <typename... Arguments>
void Send(wl_proxy *toplevel, std::uint32_t request, Arguments... arguments) {
    wl_proxy_marshal_flags(toplevel, request, nullptr, wl_proxy_get_version(toplevel), 0, arguments...);
}

class WaylandSizeKeeper : public QObject {
  public:
    explicit WaylandSizeKeeper(QWidget *widget) : QObject(widget), widget_(widget), window_(widget->windowHandle()) {
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);   // an imposed size can be taken
        widget->installEventFilter(this);
        window_->installEventFilter(this);
        connect(window_, &QWindow::windowStateChanged, this, [this] { StateChanged(); });
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A state the compositor configured: QWindow reports it with this event, then the signal;
        // a state the window asks for comes as the signal alone.
        if (watched == window_ && event->type() == QEvent::WindowStateChange) fromCompositor_ = true;
        if (watched == widget_ && event->type() == QEvent::Paint && restoreAfterPaint_) {
            restoreAfterPaint_ = false;   // asked for once this paint's frame has gone to the compositor
            QTimer::singleShot(0, this, [this] { window_->setWindowStates(window_->windowStates() & ~SCREEN_STATES); });
        }
        return false;
    }

  private:
    void StateChanged() {
        const bool imposed = std::exchange(fromCompositor_, false);
        const Qt::WindowStates states = window_->windowStates();
        if (!(states & SCREEN_STATES)) return;
        if (imposed) {
            restoreAfterPaint_ = true;
            widget_->update();
            return;
        }
        if (wl_proxy *toplevel = Toplevel(window_)) {
            if (states & Qt::WindowMaximized) Send(toplevel, XDG_TOPLEVEL_UNSET_MAXIMIZED);
            if (states & Qt::WindowFullScreen) Send(toplevel, XDG_TOPLEVEL_UNSET_FULLSCREEN);
        }
        window_->setWindowStates(states & ~SCREEN_STATES);   // the title bar draws its button as before
    }

    QWidget *widget_;
    QWindow *window_;
    bool fromCompositor_ = false;      // the state change being reported was configured by the compositor
    bool restoreAfterPaint_ = false;   // an imposed state is undone after the next paint
};

}   // namespace

void KeepFixedSizeOnWayland(QWidget *window) {
    if (!window || !OnWayland()) return;
    window->winId();                 // its QWindow, watched from the start
    new WaylandSizeKeeper(window);   // owned by the window
}

void DeclareFixedSizeOnWayland(QWidget *window) {
    if (!window || !OnWayland() || !window->windowHandle()) return;
    QPlatformWindow *platformWindow = window->windowHandle()->handle();
    wl_proxy *toplevel = Toplevel(window->windowHandle());
    if (!platformWindow || !toplevel) return;
    // In the protocol's units, as Qt's own minimum, with the frame Qt draws around the window.
    const QSize size = platformWindow->windowMinimumSize().grownBy(platformWindow->frameMargins());
    Send(toplevel, XDG_TOPLEVEL_SET_MIN_SIZE, size.width(), size.height());
    Send(toplevel, XDG_TOPLEVEL_SET_MAX_SIZE, size.width(), size.height());
}
