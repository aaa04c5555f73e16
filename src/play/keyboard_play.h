// Play from the keyboard: a focus frame on one cell of the board, moved by the arrow keys; Space
// picks up the piece under it, the arrows then move that piece cell by cell as committed moves,
// and Space puts it down again.
// keyFocus.boardFocused, keyFocus.focusCell and keyFocus.keyHeldCell live in window/window_state.h.
#pragma once

#include "window/window_state.h"

// Without a held piece the frame moves; with one the piece makes the move, as a drag across one
// cell would.
void KeyboardArrow(StepDirection direction);
// Picks up the piece under the frame, or puts the held one down.
void KeyboardSpace();
void PutDownKeyboardPiece();
