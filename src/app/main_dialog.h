// The main dialog: its message routing, the mode machine and the Edit and Play commands.
#pragma once

#include <cstdint>

#include "app/app_state.h"

// The routing table: every message of the window is dispatched here and only here.
std::intptr_t MainDialogProc(DialogHandle dialog, unsigned message, std::uintptr_t wParam,
                             std::intptr_t lParam);

// Stores the mode and brings every dependent control into line.
void SetUiMode(DialogHandle dialog, UiMode mode);

void EditCommand(DialogHandle dialog);   // 1002
void PlayCommand(DialogHandle dialog);   // 1003

// Invalidates viewRect without erasing and repaints it at once.
void ShowView(DialogHandle dialog);
