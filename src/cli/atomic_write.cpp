// What may be replaced; the replacement itself is the platform layer's too (files/whole_file.h).
#include "cli/atomic_write.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "files/whole_file.h"

int WriteFileWhole(const char *path, std::string_view contents) {
    if (path == nullptr || *path == '\0') return EINVAL;
    std::string target = path;
    struct stat info;
    if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {   // the file the link leads to is replaced
        char *real = realpath(path, nullptr);
        if (real == nullptr) return errno;
        target = real;
        std::free(real);
    }
    const bool exists = stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return errno;
    if (exists && S_ISDIR(info.st_mode)) return EISDIR;
    if (exists && !S_ISREG(info.st_mode)) return EINVAL;   // a FIFO or a device is never replaced
    const mode_t mode = info.st_mode & 07777;
    return ReplaceFileAtomically(target, contents, exists ? &mode : nullptr);
}
