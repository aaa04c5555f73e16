// Entry point of the window program: the one modal dialog, then exit.
#include <cstdio>

#include "app/main_dialog.h"
#include "resources/dialog_template.h"

int main(int argc, char **argv) {
    if (!PlatformStart(argc, argv)) {
        std::fputs("quib: cannot open a display\n", stderr);
        return 1;
    }
    RunModalDialog(MAIN_DIALOG_TEMPLATE, MainDialogProc);   // its result is not looked at
    return 0;
}
