// The window manager's hints of the fixed-size window on X11. Qt declares its size fixed (equal
// minimum and maximum) but its Motif hints still offer resizing, which some window managers honour
// with a maximise button that does nothing; they are rewritten to offer moving, minimising and
// closing only. Wayland has its own (qt_wayland_size.cpp).
#include <QGuiApplication>
#include <QWidget>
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
