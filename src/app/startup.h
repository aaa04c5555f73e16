// Start-up and close of the main dialog: skin, back buffer, geometry, settings, solver memory.
#pragma once

#include "window/window_state.h"

void InitMainDialog(DialogHandle dialog);
void CloseMainDialog(DialogHandle dialog);
