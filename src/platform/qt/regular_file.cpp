// Reading regular files without blocking on anything else, and following symbolic links.
#include "platform/qt/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int MAX_LINKS = 40;               // as the kernel's own limit for a path
constexpr std::size_t READ_PIECE = 65536;   // bytes asked for per read

bool Acceptable(const struct stat &info, std::size_t maxBytes) {
    return S_ISREG(info.st_mode) && info.st_size >= 0 && static_cast<unsigned long long>(info.st_size) <= maxBytes;
}

}   // namespace

FileRead ReadRegularFile(const char *path, std::size_t maxBytes, std::string &contents, struct stat *info) {
    contents.clear();
    struct stat before;
    if (!path || stat(path, &before) != 0) return path && errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    if (!Acceptable(before, maxBytes)) return FileRead::Failed;
    // Non-blocking, and checked again once open: the path may have been swapped for a FIFO.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Failed;
    struct stat opened;
    bool ok = fstat(fd, &opened) == 0 && Acceptable(opened, maxBytes);
    char piece[READ_PIECE];
    while (ok) {
        const ssize_t got = read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        contents.append(piece, static_cast<std::size_t>(got));
        ok = contents.size() <= maxBytes;   // the file grew while being read
    }
    close(fd);
    if (!ok) {
        contents.clear();
        return FileRead::Failed;
    }
    if (info) *info = opened;
    return FileRead::Ok;
}

int ResolveSymbolicLinks(const std::string &path, std::string &target) {
    std::string current = path;
    for (int links = 0; links <= MAX_LINKS; ++links) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0) {
            if (errno != ENOENT) return 0;
            target = current;   // nothing there yet: the file will be made here
            return 1;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = current;
            return 1;
        }
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
            if (length >= 0) errno = EINVAL;   // a link that changed while it was read
            return 0;
        }
        link.resize(static_cast<std::size_t>(length));
        if (link.front() == '/') {
            current = link;
        } else {
            const std::string::size_type slash = current.find_last_of('/');
            current = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + link;
        }
    }
    errno = ELOOP;
    return 0;
}
