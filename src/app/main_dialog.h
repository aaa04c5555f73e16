// The main dialog: its message routing, the mode machine and the Edit and Play commands.
#pragma once

#include <cstdint>

#include "window/window_state.h"

// The routing table: every message of the window is dispatched here and only here.
std::intptr_t MainDialogProc(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

void EditCommand(DialogHandle dialog);   // ID_EDIT
void PlayCommand(DialogHandle dialog);   // ID_PLAY
