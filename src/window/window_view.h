// What the window's controls show that follows from the state: the counters of a game, the Play
// caption, the report box's text and whether each control that depends on the game can act.
// Worked out here from the state alone, so no command can leave it stale: the routing calls it
// after every message it handles, and a handler that opens a box first calls it, so that the box
// stands over the truth.
#pragma once

#include "platform/platform.h"

void ShowControlsFromState(DialogHandle dialog);
