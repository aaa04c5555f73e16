// Opening the connection to the window system, without letting the toolkit abort when there is
// no display. Where both an X server and a Wayland compositor answer, the window goes through X
// (XWayland on a Wayland desktop): there the platform can also place and confine the pointer and
// read the clipboard with its own deadline. A Wayland compositor alone is used natively.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

constexpr const char *PLATFORM_VARIABLE = "QT_QPA_PLATFORM";

bool EnvironmentEmpty(const char *name) {
    const char *value = std::getenv(name);
    return !value || !*value;
}

// True when a local socket at path accepts a connection.
bool SocketAnswers(const std::string &path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return true;   // cannot tell: leave it to the toolkit
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    const bool answers = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

// True when DISPLAY names an X server that may answer: a local one whose socket accepts a
// connection, or a remote one (host:N), which is left to the toolkit.
bool XServerReachable() {
    if (EnvironmentEmpty("DISPLAY")) return false;
    const char *display = std::getenv("DISPLAY");
    if (display[0] != ':') return true;
    std::string number;
    for (const char *c = display + 1; *c >= '0' && *c <= '9'; ++c) number += *c;
    return number.empty() || SocketAnswers("/tmp/.X11-unix/X" + number);
}

// True when WAYLAND_DISPLAY names a compositor whose socket accepts a connection (a stale name
// left in the environment does not) and the toolkit's Wayland plugin is installed.
bool WaylandReachable() {
    if (EnvironmentEmpty("WAYLAND_DISPLAY")) return false;
    std::string socketPath = std::getenv("WAYLAND_DISPLAY");
    if (socketPath[0] != '/') {
        if (EnvironmentEmpty("XDG_RUNTIME_DIR")) return false;
        socketPath = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + socketPath;
    }
    if (!SocketAnswers(socketPath)) return false;
    QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// Whether a display can be opened; without a platform asked for, sets the one to use.
bool DisplayAvailable() {
    const char *platform = std::getenv(PLATFORM_VARIABLE);
    std::string name = platform ? platform : "";
    if (name.rfind("wayland", 0) == 0) return WaylandReachable();
    if (name.rfind("xcb", 0) == 0) return XServerReachable();
    if (!name.empty()) return true;   // offscreen, vnc ... need none
    if (XServerReachable()) {
        setenv(PLATFORM_VARIABLE, "xcb", 1);
        return true;
    }
    if (WaylandReachable()) {
        setenv(PLATFORM_VARIABLE, "wayland", 1);
        return true;
    }
    return false;
}

int applicationArgc = 0;   // QApplication keeps a reference to its argc

}   // namespace

int PlatformStart(int argc, char **argv) {
    if (QApplication::instance()) return 1;
    if (!DisplayAvailable()) return 0;
    applicationArgc = argc;
    // Lives for the rest of the process; the program ends right after the dialog.
    new QApplication(applicationArgc, argv);
    return 1;
}
