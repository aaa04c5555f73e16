// The mode machine: switches the main dialog between its modes (UiMode, in window/window_state.h).
#pragma once

#include "platform/platform.h"
#include "window/window_state.h"

// Stores the mode and brings every dependent control into line. It draws nothing: a caller that
// changes what the board shows (Edit's palette, Play's marks) draws it.
void SetUiMode(DialogHandle dialog, UiMode mode);
// What the mode's table says of control `id`: 1 enabled, 0 disabled (the rows that follow the step
// count read it now), -1 when no row names it.
int ModeEnablesControl(UiMode mode, int id);
