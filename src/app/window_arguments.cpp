// The command line of the window program. The toolkit takes its own options (-platform,
// -display ...) out first; what is left is at most one layout file.
#include "app/window_arguments.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/open_layout.h"

const char WINDOW_USAGE[] =
    "usage: quib [LAYOUT]\n"
    "       quib --help | --version\n"
    "  LAYOUT  a file holding a layout picture (5 lines of 4 symbols from . * | - @, or the\n"
    "          five rows on one line separated by /, as |@@|/|@@|/|--|/|**|/*..*; a saved\n"
    "          report too); the window starts with it instead of the classic layout\n";

namespace {

// The argument on one line: control characters as '?', as the window's messages show names.
std::string OneLine(const char *arg) {
    std::string shown = arg;
    for (char &ch : shown)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
    return shown;
}

}   // namespace

int TakeLayoutArgument(char **argv) {
    const char *file = nullptr;
    int optionsEnded = 0;
    for (int i = 1; argv[i]; ++i) {
        const char *arg = argv[i];
        if (!optionsEnded && std::strcmp(arg, "--") == 0) {
            optionsEnded = 1;
            continue;
        }
        if (!optionsEnded && arg[0] == '-' && arg[1] != '\0') {
            std::fprintf(stderr, "quib: unknown option '%s'\n%s", OneLine(arg).c_str(), WINDOW_USAGE);
            return 0;
        }
        if (file) {
            std::fprintf(stderr, "quib: one layout file at most\n%s", WINDOW_USAGE);
            return 0;
        }
        file = arg;
    }
    SetLayoutFileArgument(file);
    return 1;
}
