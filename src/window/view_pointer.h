// The pointer, in view coordinates (pixels from the view's top-left corner; left of or above it
// negative), the one unit of the pointer past the door: the routing converts each mouse message's
// client position once. Written by app/main_dialog.cpp alone, on the window's thread.
#pragma once

struct ViewPointer {
    int x = 0;
    int y = 0;
};

extern ViewPointer viewPointer;
