// Entry point of the window program: --help and --version answered without a window, otherwise
// the one modal dialog, then exit.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/main_dialog.h"
#include "app/window_arguments.h"
#include "resources/dialog_template.h"

namespace {

// These values are also spelled out in the exit status list of HELP_TEXT, so a change here needs
// the same change there.
constexpr int EXIT_NO_DISPLAY = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr int EXIT_WRITE_ERROR = 4;

constexpr const char *HELP_TEXT =
    "usage: quib [LAYOUT]\n"
    "       quib --help | --version\n"
    "\n"
    "Trandel Solver: set up a layout of the 4 x 5 sliding-block puzzle, play it, and let the\n"
    "program find the solution with the fewest steps. The language and the two rules are kept in\n"
    "$XDG_CONFIG_HOME/vorelin/vorelin_quib.ini (~/.config when XDG_CONFIG_HOME is not set).\n"
    "In the window, F1 shows how to play and the keys. On the command line, quib-solve solves a\n"
    "layout and quib-analyse analyses every layout of a set of pieces.\n"
    "\n"
    "  LAYOUT     a file holding a layout picture (5 lines of 4 symbols from . * | - @, or the\n"
    "             five rows on one line separated by /, as |@@|/|@@|/|--|/|**|/*..*; a saved\n"
    "             report too, whose 'Rule: X,Y' line sets the two rules); the window starts\n"
    "             with it instead of the classic layout\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 after the window closed, 1 no display could be opened, 2 an unknown option\n"
    "or more than one file, 4 this text could not be written to standard output.\n";

// Prints text on standard output; the exit status.
int Print(const char *text) {
    // fputs may only fill the buffer; flushing here brings a failed write, such as a full disk, to
    // light while the exit status can still report it.
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "quib: cannot write to standard output: %s\n", std::strerror(errno));
    return EXIT_WRITE_ERROR;
}

}   // namespace

int main(int argc, char **argv) {
    // The scan runs before the platform starts, so both answers work without a display. The first
    // match wins: "--version --help" prints the version. It stops at "--", so in "quib -- --help"
    // the last word is not taken as an option here.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return Print(HELP_TEXT);
        if (std::strcmp(argv[i], "--version") == 0) return Print("quib (Trandel Solver) " QUIB_VERSION "\n");
    }
    // Tested before the layout argument, so a missing display together with a bad argument gives
    // 1, not 2.
    if (!PlatformStart(argc, argv)) {
        std::fputs("quib: cannot open a display\n", stderr);
        return EXIT_NO_DISPLAY;
    }
    if (!TakeLayoutArgument(argv)) return EXIT_BAD_ARGUMENTS;   // after the toolkit has taken its own options out
    RunModalDialog(MAIN_DIALOG_TEMPLATE, MainDialogProc);       // its result is not looked at
    // Reached once the dialog has ended, so an unsolvable or cancelled search inside it leaves the
    // status at 0.
    return 0;
}
