// The hint of Play mode: a solver run from a copy of the position on the board under the rules in
// force, on a thread of its own, that leaves the mode, the move record and the report as they are. The hint
// line then names the next move and the steps left until the next move or mode change, and the
// board marks the piece to move, its way and where it stops.
#pragma once

#include "window/window_state.h"

// hintCell, hintPath (the marks' cells) live in window/window_state.h, the search's hand-off in
// hint.cpp; the marks are drawn with the board's other marks (view/board_marks.cpp).

// Key H without Ctrl or Alt, in Play: the hint command. 1 when the key was the hint's.
int HintKey(DialogHandle dialog, unsigned key, unsigned modifiers);
void HintCommand(DialogHandle dialog);   // key H in Play
void HintDone(DialogHandle dialog);      // WM_HINT_DONE
// 1 from the hint command until its search has reported back (a cancelled one too).
int HintSearchRunning();
// A command changes the game: a running hint search is cancelled and its answer will show
// nothing; it does not wait. Commands call it through BeforeGameChange (play/game_change.h).
void CancelHintSearch();
// Close: cancels a running hint search, waits for its thread (serving its calls) and releases the
// hints' search memory.
void StopHintSearch();
// The position changed: the shown hint no longer applies.
void ForgetHint();
// Shows the hint line again, in the current language (after a language switch).
void ShowHintLine(DialogHandle dialog);
