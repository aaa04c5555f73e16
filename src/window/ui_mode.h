// The modes of the main dialog and the mode machine that switches between them.
#pragma once

#include "platform/platform.h"

enum UiMode : int {
    Edit = 0,       // the user places pieces
    Play = 1,       // the user moves pieces by dragging
    Solving = 2,    // the solver thread runs
    Solution = 3,   // a solution (or the player's finished game) is shown and can be stepped
    AutoPlay = 4,   // the solution plays itself
    UI_MODE_COUNT   // size of the tables indexed by UiMode
};

// Stores the mode and brings every dependent control into line.
void SetUiMode(DialogHandle dialog, UiMode mode);
