// The platform's whole-file write (the settings file, saved layouts): what may be replaced, then
// the replacement shared with the programs (files/whole_file.h), with the failure seam of the tests.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>

#include "files/whole_file.h"
#include "platform/platform.h"
#include "platform/platform_test.h"
#include "platform/qt/regular_file.h"

namespace {

std::atomic<int> failWritesWith{0};   // test seam: writes into the temporary file fail with this errno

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
    return ReplaceFileAtomically(target, std::string_view(bytes ? bytes : "", size), exists ? &mode : nullptr,
                                 failWritesWith.load());
}
