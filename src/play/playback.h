// Stepping through a solution: Top, Undo, Redo, Auto/Pause and the step timer.
#pragma once

void TopCommand();            // 1008
void StepBackCommand();       // 1009
void StepForwardCommand();    // 1010
void AutoCommand();           // 1011
void StepTimerTick();         // TIMER_STEP
void StartStepForward();
