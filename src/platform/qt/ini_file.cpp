// Settings files in the INI form: section and key names match without regard to case, a value is
// the text after '=' without surrounding blanks. Writing keeps every other line byte for byte and
// replaces the file atomically. Only regular files are read or replaced (anything else counts as
// unreadable); a symbolic link is kept and the file it leads to replaced; a read-only file is kept.
// A write reads, changes and replaces the file under an advisory lock on a lock file beside it, so
// that writers in several processes never lose each other's keys; a new file's mode follows the
// umask, as an editor's would.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/regular_file.h"

namespace {

constexpr std::size_t MAX_INI_BYTES = 16 * 1024 * 1024;   // bigger files are not settings files
constexpr const char LOCK_SUFFIX[] = ".lock";             // the lock file: the settings file's name and this
constexpr mode_t LOCK_FILE_MODE = 0666;                   // the umask takes away what the user wants
constexpr auto LOCK_WAIT = std::chrono::seconds(2);       // a writer holding the lock longer is given up on
constexpr auto LOCK_RETRY = std::chrono::milliseconds(5);

struct Line {
    std::string_view text;     // without its line end
    std::string_view ending;   // "\n", "\r\n", "\r" or empty at the end of the file
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::vector<Line> SplitLines(std::string_view contents) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({contents.substr(start), {}});
            break;
        }
        std::size_t endingSize =
            contents[end] == '\r' && end + 1 < contents.size() && contents[end + 1] == '\n' ? 2 : 1;
        lines.push_back({contents.substr(start, end - start), contents.substr(end, endingSize)});
        start = end + endingSize;
    }
    return lines;
}

// The section name of a "[name]" line.
bool SectionName(std::string_view line, std::string_view &name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    std::size_t close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = Trim(line.substr(1, close - 1));
    return true;
}

// The key and value of a "key=value" line.
bool KeyValue(std::string_view line, std::string_view &key, std::string_view &value) {
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

// Index of the key's line in [section], or -1; sectionEnd is the line after the section's last
// key line (or after its header), -1 when the section is missing.
int FindKey(const std::vector<Line> &lines, std::string_view section, std::string_view key, int &sectionEnd) {
    sectionEnd = -1;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        std::string_view name, lineKey, value;
        if (SectionName(lines[i].text, name)) {
            if (inSection) return -1;   // the first matching section is the one that counts
            inSection = SameName(name, section);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection || !KeyValue(lines[i].text, lineKey, value)) continue;
        sectionEnd = i + 1;
        if (SameName(lineKey, key)) return i;
    }
    return -1;
}

bool ValidName(const char *name) { return name && *name && !std::strpbrk(name, "\r\n=[]"); }

// Holds an exclusive advisory lock on the lock file beside a settings file while it lives. The
// lock file is left in place: removing it would let a writer lock a file that no longer exists.
class IniLock {
  public:
    explicit IniLock(const std::string &target) {
        const std::string path = target + LOCK_SUFFIX;
        fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, LOCK_FILE_MODE);
        error_ = fd_ < 0 ? errno : 0;
        struct stat info;
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) Release(EINVAL);
        const auto deadline = std::chrono::steady_clock::now() + LOCK_WAIT;
        while (fd_ >= 0 && !held_) {
            held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (held_) break;
            if (errno != EWOULDBLOCK && errno != EINTR) Release(errno);
            else if (std::chrono::steady_clock::now() >= deadline) Release(EWOULDBLOCK);
            else std::this_thread::sleep_for(LOCK_RETRY);
        }
    }
    ~IniLock() { Release(0); }
    IniLock(const IniLock &) = delete;
    IniLock &operator=(const IniLock &) = delete;
    bool Held() const { return held_; }
    int Error() const { return error_; }   // why the lock is not held: EWOULDBLOCK when another holds it

  private:
    void Release(int error) {
        if (fd_ >= 0) close(fd_);   // closing ends the lock
        fd_ = -1;
        held_ = false;
        if (error != 0) error_ = error;
    }
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

}   // namespace

int ReadIniString(const char *path, const char *section, const char *key, const char *defaultValue, char *buffer,
                  int size) {
    if (!buffer || size <= 0) return 0;
    std::string_view result = defaultValue ? defaultValue : "";
    std::string contents;
    std::vector<Line> lines;
    if (path && section && key && ReadRegularFile(path, MAX_INI_BYTES, contents) == FileRead::Ok) {
        lines = SplitLines(contents);
        int sectionEnd;
        int found = FindKey(lines, section, key, sectionEnd);
        std::string_view lineKey, value;
        if (found >= 0 && KeyValue(lines[found].text, lineKey, value)) result = value;
    }
    std::size_t count = std::min(result.size(), static_cast<std::size_t>(size - 1));
    std::size_t terminator = result.substr(0, count).find('\0');   // stops at a zero byte in the file
    if (terminator != std::string_view::npos) count = terminator;
    std::memcpy(buffer, result.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

namespace {

// contents with key of [section] set to value: the key's line replaced, or a line added after
// the section's last key, or the section added at the end.
std::string WithKey(const std::string &contents, const char *section, const char *key, std::string_view newValue) {
    std::vector<Line> lines = SplitLines(contents);
    std::string_view newline = "\n";
    for (const Line &line : lines)
        if (!line.ending.empty()) {
            newline = line.ending;
            break;
        }
    std::string keyLine = std::string(key) + "=" + std::string(newValue);

    int sectionEnd;
    int found = FindKey(lines, section, key, sectionEnd);
    std::string output;
    output.reserve(contents.size() + keyLine.size() + std::strlen(section) + 8);
    auto append = [&output](std::string_view text) { output.append(text.data(), text.size()); };
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (i == sectionEnd && found < 0) {   // a new key goes after the section's last key
            append(keyLine);
            append(newline);
        }
        if (i == found) {
            append(keyLine);
            append(lines[i].ending.empty() ? newline : lines[i].ending);
            continue;
        }
        append(lines[i].text);
        // A last line without its end gets one when a line is added after it.
        append(!lines[i].ending.empty() ? lines[i].ending : found < 0 ? newline : std::string_view());
    }
    if (found < 0 && sectionEnd == static_cast<int>(lines.size())) {
        append(keyLine);
        append(newline);
    } else if (found < 0 && sectionEnd < 0) {
        append("[");
        append(section);
        append("]");
        append(newline);
        append(keyLine);
        append(newline);
    }
    return output;
}

}   // namespace

int WriteIniStrings(const char *path, const char *section, const IniEntry *entries, int count) {
    if (!path || !*path || !ValidName(section) || (!entries && count > 0)) return EINVAL;
    for (int i = 0; i < count; ++i) {
        if (!ValidName(entries[i].key)) return EINVAL;
        if (entries[i].value && std::strpbrk(entries[i].value, "\r\n")) return EINVAL;
    }
    // A symbolic link stays: the file it leads to is the one replaced.
    std::string target;
    if (!ResolveSymbolicLinks(path, target)) return errno;
    // What is sure to be refused is refused before a lock file is made beside it.
    struct stat info;
    if (lstat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return EINVAL;
        if ((info.st_mode & 0222) == 0) return EACCES;
    }
    const IniLock lock(target);
    if (!lock.Held()) return lock.Error();
    std::string contents;
    errno = 0;
    const FileRead read = ReadRegularFile(target.c_str(), MAX_INI_BYTES, contents);
    if (read == FileRead::Failed) return errno != 0 ? errno : EIO;   // never replace a file not read whole
    for (int i = 0; i < count; ++i)
        contents = WithKey(contents, section, entries[i].key, entries[i].value ? entries[i].value : "");
    // The whole-file write refuses a read-only file and keeps an old file's mode.
    return WriteFileAtomically(target.c_str(), contents.data(), contents.size());
}

int WriteIniString(const char *path, const char *section, const char *key, const char *value) {
    const IniEntry entry = {key, value};
    return WriteIniStrings(path, section, &entry, 1) == 0 ? 1 : 0;
}
