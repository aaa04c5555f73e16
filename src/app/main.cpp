// Entry point of the window program: the one modal dialog, then exit.
#include <cstdio>

#include "app/main_dialog.h"
#include "app/window_arguments.h"
#include "resources/dialog_template.h"

int main(int argc, char **argv) {
    if (AskedForHelp(argc, argv)) {
        std::fputs(WINDOW_USAGE, stdout);
        return 0;
    }
    if (!PlatformStart(argc, argv)) {
        std::fputs("quib: cannot open a display\n", stderr);
        return 1;
    }
    if (!TakeLayoutArgument(argv)) return 2;   // after the toolkit has taken its own options out
    RunModalDialog(MAIN_DIALOG_TEMPLATE, MainDialogProc);   // its result is not looked at
    return 0;
}
