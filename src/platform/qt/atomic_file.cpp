// Atomic replacement of files (the settings file, saved layouts), and the platform's whole-file
// write with its failure seam. A temporary name holds the writer's process id, so that the next
// write of the same file removes what a writer killed before its rename left, once kill(pid, 0)
// says that no such process runs. quib-solve and quib-analyse have a twin of this in
// cli/atomic_write.cpp, with the same names.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/platform_test.h"
#include "platform/qt/regular_file.h"

namespace {

std::atomic<int> failWritesWith{0};   // test seam: writes into the temporary file fail with this errno

constexpr mode_t NEW_FILE_MODE = 0666;     // the umask takes away what the user wants
constexpr int MAX_TEMPORARY_TRIES = 100;   // names tried for the new file beside the old
constexpr const char *TEMPORARY_END = ".new";

// The process id in "<pid>.<n>.new", or 0 when rest is not of that form.
long WriterOf(const char *rest) {
    char *end = nullptr;
    if (*rest < '0' || *rest > '9') return 0;
    const long pid = std::strtol(rest, &end, 10);
    if (*end != '.' || end[1] < '0' || end[1] > '9') return 0;
    const long serial = std::strtol(end + 1, &end, 10);
    return serial >= 0 && std::strcmp(end, TEMPORARY_END) == 0 && pid > 0 && pid <= INT_MAX ? pid : 0;
}

// Removes the temporary files of path's name that processes which no longer run left beside it.
void RemoveDeadWritersFiles(const std::string &path) {
    const std::string::size_type slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR *entries = opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent *entry = readdir(entries)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        const long pid = WriterOf(entry->d_name + prefix.size());
        if (pid == 0 || pid == getpid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}

// A new file beside path, made with the umask's mode; its name goes to temporary. -1 and errno on
// failure.
int CreateBeside(const std::string &path, std::string &temporary) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < MAX_TEMPORARY_TRIES; ++attempt) {
        temporary = path + "." + std::to_string(getpid()) + "." + std::to_string(serial++) + TEMPORARY_END;
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes contents beside path and renames it over path. mode: the old file's permission bits, or
// null for a new file, whose mode the umask sets (as an editor's would). 0 on success, otherwise
// the errno of the step that failed (the temporary file is removed then).
int ReplaceFileAtomically(const std::string &path, std::string_view contents, const mode_t *mode) {
    RemoveDeadWritersFiles(path);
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
