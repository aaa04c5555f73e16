// The executable's folder, file existence, the application-data folder and folder creation.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

// Copies text into buffer when it fits with its terminator. 1 on success.
int CopyBounded(const std::string &text, char *buffer, int size) {
    // A text of 4 characters needs a size of at least 5; when it doesn't fit, the buffer is left
    // untouched, never cut short.
    if (!buffer || size <= 0 || text.size() + 1 > static_cast<std::size_t>(size)) return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}

// stat follows symbolic links, so a link to a folder counts as one.
bool IsFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates the folder and its missing parents.
bool CreateFolders(const std::string &path) {
    if (path.empty() || IsFolder(path)) return !path.empty();
    std::string::size_type slash = path.find_last_of('/');
    // For "/a/b" this makes "/a" first; for "/a" the slash is at 0 and the recursion stops, since
    // an empty parent would count as a failure.
    if (slash != std::string::npos && slash > 0 && !CreateFolders(path.substr(0, slash))) return false;
    // mkdir also fails when another process has just made the folder, so the second test decides.
    return mkdir(path.c_str(), 0755) == 0 || IsFolder(path);
}

}   // namespace

int GetExecutableFolder(char *buffer, int size) {
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return 0;
    // readlink writes no terminator; its returned length gives the path's end.
    path.resize(static_cast<std::size_t>(length));
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return 0;
    // "/opt/app" gives "/opt", while "/app" keeps its slash and gives "/".
    return CopyBounded(path.substr(0, slash == 0 ? 1 : slash), buffer, size);
}

int FileExists(const char *path) {
    struct stat info;
    return path && stat(path, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

int GetAppDataFolder(char *buffer, int size) {
    std::string folder;
    const char *config = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, as if unset.
    if (config && config[0] == '/') {
        folder = config;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || home[0] != '/') return 0;
        folder = std::string(home) + "/.config";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!CreateFolders(folder)) return 0;
    return CopyBounded(folder, buffer, size);
}

int CreateFolder(const char *path) {
    if (!path || !*path) return 0;
    // EEXIST may also mean a plain file, which the last test rejects. Missing parents aren't
    // created here.
    if (mkdir(path, 0755) != 0 && errno != EEXIST) return 0;
    return IsFolder(path) ? 1 : 0;
}
