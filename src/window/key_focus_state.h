// The keyboard's focus on the board: whether the board holds it, the cell its frame surrounds,
// the piece held from the keyboard, and whether focus frames are shown at all. Written by
// play/keyboard_play.cpp alone, on the window's thread.
#pragma once

struct KeyFocusState {
    int boardFocused = 0;   // the board view holds the keyboard focus
    int focusCell = 0;      // cell the focus frame surrounds
    int keyHeldCell = -1;   // anchor cell of the piece held from the keyboard; -1 none
    // The keyboard has been used since the last mouse input: focus frames (the board's and the
    // controls') are shown only then.
    int keyboardCues = 0;
};

extern KeyFocusState keyFocus;
