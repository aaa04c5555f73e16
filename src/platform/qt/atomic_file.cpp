// Atomic replacement of files (the settings file, saved layouts), and the platform's whole-file
// write with its failure seam.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/platform_test.h"
#include "platform/qt/regular_file.h"

namespace {

std::atomic<int> failWritesWith{0};   // test seam: writes into the temporary file fail with this errno

constexpr mode_t NEW_FILE_MODE = 0666;     // the umask takes away what the user wants
constexpr int MAX_TEMPORARY_TRIES = 100;   // names tried for the new file beside the old

// A new file beside path, made with the umask's mode; its name goes to temporary. -1 and errno on
// failure.
int CreateBeside(const std::string &path, std::string &temporary) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < MAX_TEMPORARY_TRIES; ++attempt) {
        temporary = path + "." + std::to_string(getpid()) + "." + std::to_string(serial++) + ".new";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes contents beside path and renames it over path. mode: the old file's permission bits, or
// null for a new file, whose mode the umask sets (as an editor's would). 0 on success, otherwise
// the errno of the step that failed (the temporary file is removed then).
int ReplaceFileAtomically(const std::string &path, std::string_view contents, const mode_t *mode) {
    std::string temporary;
    const int fd = CreateBeside(path, temporary);
    if (fd < 0) return errno != 0 ? errno : EEXIST;
    int error = !mode || fchmod(fd, *mode) == 0 ? 0 : errno;
    std::size_t written = 0;
    while (error == 0 && written < contents.size()) {
        if (const int injected = failWritesWith.load()) {
            error = injected;
            break;
        }
        const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else written += static_cast<std::size_t>(n);
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.c_str());
    return error;
}

}   // namespace

void FailFileWritesForTest(int errorNumber) { failWritesWith = errorNumber; }

int WriteFileAtomically(const char *path, const char *bytes, std::size_t size) {
    if (!path || !*path || (!bytes && size > 0)) return EINVAL;
    // A symbolic link stays: the file it leads to is the one replaced.
    std::string target;
    if (!ResolveSymbolicLinks(path, target)) return errno;
    struct stat info;
    mode_t mode = 0;
    bool exists = false;
    if (stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return EINVAL;   // a FIFO or a device is never replaced
        // A read-only file stays, although its folder would allow replacing it.
        if ((info.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) return EACCES;
        mode = info.st_mode & 07777;
        exists = true;
    } else if (errno != ENOENT) {
        return errno;
    }
    return ReplaceFileAtomically(target, std::string_view(bytes ? bytes : "", size), exists ? &mode : nullptr);
}
