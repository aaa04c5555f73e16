// Layouts from a file or the clipboard: read with the picture reader, taken as the start layout,
// and started as a new game; a fault becomes a message box naming the reader's fault.
#include "app/open_layout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/main_dialog.h"
#include "window/texts.h"
#include "report/layout_reader.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"

namespace {

constexpr int MESSAGE_BUFFER = 512;
constexpr int CLIPBOARD_BUFFER = 64 * 1024;   // a pasted report is a few kilobytes; the picture leads it
constexpr int NAME_SHOWN = 64;                // bytes of a file name a message shows

const char *layoutFileArgument = nullptr;   // the command line's layout file, or null

// Solving reads startLayout and the pool; automatic playback owns the pool. A piece held by a
// drag keeps the pointer, which a message box would leave confined.
int LayoutLocked() { return uiMode == Solving || uiMode == AutoPlay || pickedCode != 0; }

// The file's name without its folder, shortened to fit a box, other than ASCII as '?' (the box
// shows Shift-JIS; file names are the file system's bytes).
std::string ShownName(const char *path) {
    std::string name = path;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos && slash + 1 < name.size()) name.erase(0, slash + 1);
    if (name.size() > NAME_SHOWN) name = name.substr(0, NAME_SHOWN - 3) + "...";
    for (char &ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
    return name;
}

// A line or column of the reader as the messages' %d shows it.
int Shown(std::size_t number) { return number > INT_MAX ? INT_MAX : static_cast<int>(number); }

// Opens a plain file for reading; anything else (a folder, a pipe that would block the window)
// is refused with errno set. The check is made on the opened file, so nothing can be swapped in
// between.
std::FILE *OpenPlainFile(const char *path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    std::FILE *in = fdopen(fd, "rb");
    if (!in) close(fd);
    return in;
}

// Reads the layout of a file; on a fault shows it and returns 0.
int ReadLayoutFile(DialogHandle dialog, const char *path, LayoutGrid &layout, PictureRules *rules = nullptr) {
    char message[MESSAGE_BUFFER];
    const std::string name = ShownName(path);
    std::FILE *in = OpenPlainFile(path);
    if (!in) {
        const char *reason = errno == EINVAL ? "not a plain file" : std::strerror(errno);
        std::snprintf(message, sizeof message, MessageText(MESSAGE_CANNOT_OPEN), name.c_str(), reason);
        ShowInformation(dialog, message);
        return 0;
    }
    LayoutError error{};
    const int read = ReadLayoutPicture(in, layout, error, rules);
    const int readErrno = errno;
    std::fclose(in);
    if (read == LAYOUT_READ) return 1;
    if (read == LAYOUT_BAD)
        std::snprintf(message, sizeof message, MessageText(MESSAGE_FILE_FAULT), name.c_str(), Shown(error.line),
                      Shown(error.column), error.message.c_str());
    else
        std::snprintf(message, sizeof message, MessageText(MESSAGE_CANNOT_OPEN), name.c_str(), std::strerror(readErrno));
    ShowInformation(dialog, message);
    return 0;
}

int OnlyBlanks(const char *text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return 0;
    return 1;
}

// Reads the clipboard's layout; on a fault shows it and returns 0.
int ReadClipboardLayout(DialogHandle dialog, LayoutGrid &layout) {
    static char text[CLIPBOARD_BUFFER];   // the user-interface thread's alone
    const int length = GetClipboardText(text, sizeof text);
    std::FILE *in = length > 0 && !OnlyBlanks(text) ? fmemopen(text, static_cast<std::size_t>(length), "rb") : nullptr;
    if (!in) {
        ShowInformation(dialog, MessageText(MESSAGE_CLIPBOARD_EMPTY));
        return 0;
    }
    LayoutError error{};
    const int read = ReadLayoutPicture(in, layout, error);
    std::fclose(in);
    if (read == LAYOUT_READ) return 1;
    if (read != LAYOUT_BAD) {   // a stream in memory does not fail; should it, there is no layout
        ShowInformation(dialog, MessageText(MESSAGE_CLIPBOARD_EMPTY));
        return 0;
    }
    char message[MESSAGE_BUFFER];
    std::snprintf(message, sizeof message, MessageText(MESSAGE_CLIPBOARD_FAULT), Shown(error.line),
                  Shown(error.column), error.message.c_str());
    ShowInformation(dialog, message);
    return 0;
}

// The new start layout, then what the Play button does after an edit.
void StartGameOn(DialogHandle dialog, const LayoutGrid &layout) {
    startLayout = layout;
    SetCheck(dialog, ID_PLAY, 1);
    PlayCommand(dialog);
}

}  // namespace

void SetLayoutFileArgument(const char *path) { layoutFileArgument = path; }

void OpenLayoutArgument(DialogHandle dialog) {
    if (!layoutFileArgument) return;
    LayoutGrid layout{};
    if (ReadLayoutFile(dialog, layoutFileArgument, layout)) startLayout = layout;
}

void PasteLayout(DialogHandle dialog) {
    if (LayoutLocked()) return;
    LayoutGrid layout{};
    if (ReadClipboardLayout(dialog, layout)) StartGameOn(dialog, layout);
}

void OpenLayoutWithRules(DialogHandle dialog, const char *path) {
    if (LayoutLocked() || !path) return;
    LayoutGrid layout{};
    PictureRules rules{};
    if (!ReadLayoutFile(dialog, path, layout, &rules)) return;
    if (rules.found) {   // the rule radios are open: a new game has made no step yet
        continuousMovement = rules.rules.continuousMovement ? 1 : 0;
        pushOthers = rules.rules.pushOthers ? 1 : 0;
        SetCheck(dialog, continuousMovement ? ID_RULE1_YES : ID_RULE1_NO, 1);
        SetCheck(dialog, pushOthers ? ID_RULE2_YES : ID_RULE2_NO, 1);
    }
    StartGameOn(dialog, layout);
}

std::string ShownFileName(const char *path) { return ShownName(path); }

void OpenDroppedLayout(DialogHandle dialog, const char *path) {
    if (LayoutLocked() || !path) return;
    LayoutGrid layout{};
    if (ReadLayoutFile(dialog, path, layout)) StartGameOn(dialog, layout);
}
