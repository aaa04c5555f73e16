// Play from the keyboard: a focus frame on one cell of the board, moved by the arrow keys; Space
// picks up the piece under it, the arrows then move that piece cell by cell as committed moves,
// and Space puts it down again.
// boardFocused, focusCell and keyHeldCell live in window/window_state.h.
#pragma once

#include "window/window_state.h"

// Direction: 1 up, 2 down, 3 left, 4 right. Without a held piece the frame moves; with one the
// piece makes the move, as a drag across one cell would.
void KeyboardArrow(int direction);
// Picks up the piece under the frame, or puts the held one down.
void KeyboardSpace();
void PutDownKeyboardPiece();
