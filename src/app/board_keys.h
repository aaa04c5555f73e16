// The board view's keyboard: its focus, the keys of Play and of the solution display, and the
// Play-mode Undo that the button and Ctrl+Z share. The editor takes Ctrl+Z alone (Undo of Clear).
#pragma once

#include <cstdint>

#include "window/window_state.h"

std::intptr_t EditKey(DialogHandle dialog, unsigned key, unsigned modifiers);
std::intptr_t PlayKey(DialogHandle dialog, unsigned key, unsigned modifiers);
std::intptr_t PlaybackKey(DialogHandle dialog, unsigned key);
void BoardFocusChanged(int focused);   // MSG_SETFOCUS, MSG_KILLFOCUS
// A press in the view gives it the focus (and in Play puts the frame on the pressed cell).
void FocusOnViewPress(DialogHandle dialog, std::intptr_t lParam);
void PlayUndo();   // 1024 in Play, Ctrl+Z
void PlayRedo();   // Ctrl+Shift+Z, Ctrl+Y in Play
