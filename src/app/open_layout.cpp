// Layouts from a file or the clipboard: read with the picture reader, taken as the start layout
// with the rules of its Rule line, and started as a new game; a fault becomes a warning box naming
// the path as given and the reader's fault.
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
#include "editor/editor.h"
#include "window/rule_controls.h"
#include "window/texts.h"
#include "report/layout_reader.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"

namespace {

constexpr int MESSAGE_BUFFER = 4096;
// More than the reader ever takes, so that a cut never changes its judgement (blank lines beyond
// its bound are named as such, not taken for an empty clipboard).
constexpr int CLIPBOARD_BUFFER = 128 * 1024;
static_assert(CLIPBOARD_BUFFER > MAX_LAYOUT_READ, "the reader judges what it would of the whole text");
constexpr std::size_t NAME_SHOWN = 1024;   // bytes of a path a message shows; a longer one loses its middle
constexpr const char ELLIPSIS[] = "...";

const char *layoutFileArgument = nullptr;   // the command line's layout file, or null

// Solving reads startLayout and the pool; automatic playback owns the pool. A piece held by a
// drag keeps the pointer, which a message box would leave confined. A running hint locks nothing:
// the layout is read beside it, and the new game (PlayCommand) ends it first.
int LayoutLocked() { return dialogState.uiMode == Solving || dialogState.uiMode == AutoPlay || drag.pickedCode != 0; }

// UTF-8 text as the message boxes' ANSI.
std::string Ansi(const std::string &utf8) {
    std::string ansi(utf8.size() + 1, '\0');   // never longer than the UTF-8 it came from
    ansi.resize(static_cast<std::size_t>(Utf8ToAnsi(utf8.c_str(), ansi.data(), static_cast<int>(ansi.size()))));
    return ansi;
}

// The path as given, on one line: control characters as '?', a very long path without its middle
// (cut between characters), and in the boxes' ANSI.
std::string ShownPath(const char *path) {
    std::string name = path;
    if (name.size() > NAME_SHOWN) {
        std::size_t head = NAME_SHOWN / 2, tail = name.size() - NAME_SHOWN / 2;
        while (head > 0 && (static_cast<unsigned char>(name[head]) & 0xC0) == 0x80) --head;
        while (tail < name.size() && (static_cast<unsigned char>(name[tail]) & 0xC0) == 0x80) ++tail;
        name = name.substr(0, head) + ELLIPSIS + name.substr(tail);
    }
    for (char &ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
    return Ansi(name);
}

// The reader's fault as a box shows it. A character named as typed keeps its glyph where ANSI has
// one, else its code point alone names it (a '?' in its place would look typed); the list of
// symbols goes on a line of its own, so that the box never wraps inside it.
std::string ShownFault(std::string fault) {
    const std::size_t open = fault.find(" \"");
    const std::size_t close = open == std::string::npos ? open : fault.find("\" (U+", open + 2);
    if (close != std::string::npos && !HasAnsiForm(fault.substr(open + 2, close - open - 2).c_str())) {
        const std::size_t end = fault.find(')', close);
        if (end != std::string::npos) fault.erase(end, 1);
        fault.erase(open + 1, close + 3 - open - 1);   // the quoted character and the parenthesis
    }
    const std::size_t list = fault.find(std::string(" ") + PICTURE_SYMBOLS);
    if (list != std::string::npos) fault[list] = '\n';
    return Ansi(fault);
}

// A line or column of the reader as the messages' %d shows it.
int Shown(std::size_t number) { return number > INT_MAX ? INT_MAX : static_cast<int>(number); }

// Opens a plain file for reading; anything else (a folder, a pipe that would block the window, a
// device without end) is refused with errno set. The check is made on the opened file, so nothing
// can be swapped in between. What is read of it is bounded by the reader (MAX_LAYOUT_READ), so a
// huge or growing file is judged at once.
std::FILE *OpenPlainFile(const char *path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

// Reads the layout of a file and its Rule line; on a fault shows it and returns 0.
int ReadLayoutFile(DialogHandle dialog, const char *path, LayoutGrid &layout, PictureRules &rules) {
    char message[MESSAGE_BUFFER];
    const std::string name = ShownPath(path);
    std::FILE *in = OpenPlainFile(path);
    if (!in) {
        const char *reason = errno == EINVAL ? "not a plain file" : std::strerror(errno);
        std::snprintf(message, sizeof message, MessageText(MESSAGE_CANNOT_OPEN), name.c_str(), reason);
        ShowWarning(dialog, message);
        return 0;
    }
    LayoutError error{};
    const int read = ReadLayoutPicture(in, layout, error, &rules);
    const int readErrno = errno;
    std::fclose(in);
    if (read == LAYOUT_READ) return 1;
    if (read == LAYOUT_BAD)
        std::snprintf(message, sizeof message, MessageText(MESSAGE_FILE_FAULT), name.c_str(), Shown(error.line),
                      Shown(error.column), ShownFault(error.message).c_str());
    else
        std::snprintf(message, sizeof message, MessageText(MESSAGE_CANNOT_OPEN), name.c_str(),
                      std::strerror(readErrno));
    ShowWarning(dialog, message);
    return 0;
}

int OnlyBlanks(const char *text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n') return 0;
    return 1;
}

// Reads the clipboard's layout and its Rule line; on a fault shows it and returns 0.
int ReadClipboardLayout(DialogHandle dialog, LayoutGrid &layout, PictureRules &rules) {
    static char text[CLIPBOARD_BUFFER];   // the user-interface thread's alone
    const int length = GetClipboardUtf8(text, sizeof text);
    if (length == CLIPBOARD_NO_ANSWER) {
        ShowWarning(dialog, MessageText(MESSAGE_CLIPBOARD_NO_ANSWER));
        return 0;
    }
    const int cut = length == CLIPBOARD_BUFFER - 1;   // blanks up to the cut are not all there is
    std::FILE *in =
        length > 0 && (cut || !OnlyBlanks(text)) ? fmemopen(text, static_cast<std::size_t>(length), "rb") : nullptr;
    if (!in) {
        ShowWarning(dialog, MessageText(MESSAGE_CLIPBOARD_EMPTY));
        return 0;
    }
    LayoutError error{};
    const int read = ReadLayoutPicture(in, layout, error, &rules);
    std::fclose(in);
    if (read == LAYOUT_READ) return 1;
    if (read != LAYOUT_BAD) {   // a stream in memory does not fail; should it, there is no layout
        ShowWarning(dialog, MessageText(MESSAGE_CLIPBOARD_EMPTY));
        return 0;
    }
    char message[MESSAGE_BUFFER];
    std::snprintf(message, sizeof message, MessageText(MESSAGE_CLIPBOARD_FAULT), Shown(error.line), Shown(error.column),
                  ShownFault(error.message).c_str());
    ShowWarning(dialog, message);
    return 0;
}

// A Rule line that came with a layout sets the rule switches, as quib-solve takes it; without
// one they stay.
void TakeRules(DialogHandle dialog, const PictureRules &rules) {
    if (rules.found) TakeRulesIntoSettings(dialog, rules.rules);
}

// The new start layout, then what the Play button does after an edit.
void StartGameOn(DialogHandle dialog, const LayoutGrid &layout) {
    DefineLayout(layout);
    SetCheck(dialog, ID_PLAY, 1);
    PlayCommand(dialog);
}

}   // namespace

void SetLayoutFileArgument(const char *path) { layoutFileArgument = path; }

void OpenLayoutArgument(DialogHandle dialog) {
    if (!layoutFileArgument) return;
    LayoutGrid layout{};
    PictureRules rules{};
    if (!ReadLayoutFile(dialog, layoutFileArgument, layout, rules)) return;
    DefineLayout(layout);
    TakeRules(dialog, rules);
}

void PasteLayout(DialogHandle dialog) {
    if (LayoutLocked()) return;
    LayoutGrid layout{};
    PictureRules rules{};
    if (!ReadClipboardLayout(dialog, layout, rules)) return;
    TakeRules(dialog, rules);
    StartGameOn(dialog, layout);
}

std::string ShownFileName(const char *path) { return ShownPath(path); }

void OpenDroppedLayout(DialogHandle dialog, const char *path) {
    if (LayoutLocked() || !path) return;
    LayoutGrid layout{};
    PictureRules rules{};
    if (!ReadLayoutFile(dialog, path, layout, rules)) return;
    TakeRules(dialog, rules);
    StartGameOn(dialog, layout);
}
