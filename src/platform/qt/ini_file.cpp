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
        struct stat info;
        if (fd_ >= 0 && (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) Release();
        const auto deadline = std::chrono::steady_clock::now() + LOCK_WAIT;
        while (fd_ >= 0 && !held_) {
            held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
            if (held_) break;
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) Release();
            else std::this_thread::sleep_for(LOCK_RETRY);
        }
    }
    ~IniLock() { Release(); }
    IniLock(const IniLock &) = delete;
    IniLock &operator=(const IniLock &) = delete;
    bool Held() const { return held_; }

  private:
    void Release() {
        if (fd_ >= 0) close(fd_);   // closing ends the lock
        fd_ = -1;
        held_ = false;
    }
    int fd_ = -1;
    bool held_ = false;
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

int WriteIniString(const char *path, const char *section, const char *key, const char *value) {
    if (!path || !*path || !ValidName(section) || !ValidName(key)) return 0;
    std::string_view newValue = value ? value : "";
    if (newValue.find_first_of("\r\n") != std::string_view::npos) return 0;
    // A symbolic link stays: the file it leads to is the one replaced.
    std::string target;
    if (!ResolveSymbolicLinks(path, target)) return 0;
    // What is sure to be refused is refused before a lock file is made beside it.
    struct stat info;
    if (lstat(target.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0)) return 0;
    const IniLock lock(target);
    if (!lock.Held()) return 0;
    std::string contents;
    const FileRead read = ReadRegularFile(target.c_str(), MAX_INI_BYTES, contents);
    if (read == FileRead::Failed) return 0;   // never replace a file that could not be read whole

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
    // The whole-file write refuses a read-only file and keeps an old file's mode.
    return WriteFileAtomically(target.c_str(), output.data(), output.size()) == 0 ? 1 : 0;
}
