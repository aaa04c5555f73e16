// Solution playback (filled in by the play work).
#include "play/playback.h"

void TopCommand() {}
void StepBackCommand() {}
void StepForwardCommand() {}
void AutoCommand() {}
void StepTimerTick() {}
void StartStepForward() {}
