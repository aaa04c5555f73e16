// Stepping through a solution: Top, Undo, Redo, Auto/Pause and the step timer.
#pragma once

// A solver run's solution goes on show (the run's end, on the window's thread): the game's result
// Solved, the playback at the path's first node.
void ShowRunSolution();
void TopCommand();           // ID_TOP
void LastStepCommand();      // End: the goal at once, as Top shows the start
void StepBackCommand();      // ID_STEP_BACK
void StepForwardCommand();   // ID_STEP_FORWARD
void AutoCommand();          // ID_AUTO
void StepTimerTick();        // TIMER_STEP
void StartStepForward();
