// The counters of the window and the Play button's caption. Each of these texts is written here
// and nowhere else.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ID_TIME: seconds with two decimals, "0.00" for none.
void ShowTimeCounter(DialogHandle dialog, std::uint64_t milliseconds);
// ID_STEP_OF: "step / length", "0 / 0" before a solution is known.
void ShowStepOfCounter(DialogHandle dialog, int step, int length);
// ID_PLAY_STEPS: the steps made in Play.
void ShowPlayStepsCounter(DialogHandle dialog, int steps);
// ID_PLAY: "Play" while no step is made (gameRecord.stepCount 0), "ReStart" once one is.
void ShowPlayCaption(DialogHandle dialog);
