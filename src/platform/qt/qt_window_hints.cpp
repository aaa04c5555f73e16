// The window manager's hints of the fixed-size window. Qt declares its size fixed (equal minimum
// and maximum) but its Motif hints still offer resizing, which some window managers honour with
// a maximise button that does nothing; on X11 they are rewritten to offer moving, minimising and
// closing only. On Wayland a maximise request is withdrawn as soon as it is made (see
// WithdrawMaximise).
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>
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

// Request numbers of xdg_toplevel in the stable xdg-shell protocol (fixed by its order).
constexpr std::uint32_t XDG_TOPLEVEL_UNSET_MAXIMIZED = 10;
constexpr std::uint32_t XDG_TOPLEVEL_UNSET_FULLSCREEN = 12;

// On Wayland Qt 6.4 draws the title bar itself, with a maximise button whatever the window's flags
// and sizes; a click on it asks the compositor straight away (QWindow::setWindowStates, then
// xdg_toplevel.set_maximized), past any event filter. A compositor that obeys it to the letter
// (weston) then configures the screen's size, which the window, its minimum equal to its maximum,
// cannot take, and ends the program at its next frame ("xdg_surface geometry does not match the
// configured maximized state"). The state change is reported at once, while set_maximized still
// waits in the connection's outgoing buffer: the unset sent right behind it reaches the compositor
// in the same batch, which then has nothing to configure. Qt would send no unset itself, as no
// configure has told it of the state, so the window's xdg_toplevel is written to directly.
void WithdrawMaximise(QWindow *window) {
    const Qt::WindowStates taken = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates states = window->windowStates();
    if (!(states & taken)) return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *toplevel =
        native ? static_cast<wl_proxy *>(native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window))
               : nullptr;
    if (toplevel) {
        const std::uint32_t version = wl_proxy_get_version(toplevel);
        if (states & Qt::WindowMaximized)
            wl_proxy_marshal_flags(toplevel, XDG_TOPLEVEL_UNSET_MAXIMIZED, nullptr, version, 0);
        if (states & Qt::WindowFullScreen)
            wl_proxy_marshal_flags(toplevel, XDG_TOPLEVEL_UNSET_FULLSCREEN, nullptr, version, 0);
    }
    window->setWindowStates(states & ~taken);   // the title bar draws its button as not maximised
}

}   // namespace

void RefuseMaximiseOnWayland(QWidget *window) {
    if (!window || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
    QWindow *handle = window->windowHandle();
    if (!handle) {
        window->winId();   // its QWindow, whose state changes are watched from the start
        handle = window->windowHandle();
    }
    QObject::connect(handle, &QWindow::windowStateChanged, window, [handle] { WithdrawMaximise(handle); });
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
