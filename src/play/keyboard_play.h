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
// The board view took (1) or lost (0) the keyboard focus.
void SetBoardFocus(int focused);
// Focus frames shown (1, after the keyboard's navigation keys) or hidden (0, after mouse input).
void SetKeyboardCues(int shown);
// A press on the board's cell: the frame goes there.
void SetFocusCell(int cell);
