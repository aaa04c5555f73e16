// Opening the connection to the window system, without letting the toolkit abort when there is
// no display.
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

bool EnvironmentEmpty(const char *name) {
    const char *value = std::getenv(name);
    return !value || !*value;
}

// True when DISPLAY names a local X server whose socket does not accept a connection. Remote
// displays (host:N) are left to the toolkit.
bool LocalXServerUnreachable(const char *display) {
    if (display[0] != ':') return false;
    std::string number;
    for (const char *c = display + 1; *c >= '0' && *c <= '9'; ++c) number += *c;
    if (number.empty()) return false;
    std::string path = "/tmp/.X11-unix/X" + number;
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    bool unreachable = connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0;
    close(fd);
    return unreachable;
}

// The toolkit can only fall back to Wayland when its plugin is installed.
bool WaylandUsable() {
    if (EnvironmentEmpty("WAYLAND_DISPLAY")) return false;
    QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

bool DisplayAvailable() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    std::string name = platform ? platform : "";
    if (name.rfind("wayland", 0) == 0) return WaylandUsable();
    if (!name.empty() && name.rfind("xcb", 0) != 0) return true;   // offscreen, vnc ... need none
    if (!EnvironmentEmpty("DISPLAY") && !LocalXServerUnreachable(std::getenv("DISPLAY"))) return true;
    return name.empty() && WaylandUsable();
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
