// A solver run from the window: the Solve/Cancel command, the worker thread, the seconds counter
// and the reaction to the run's result.
#pragma once

#include "window/window_state.h"

void SolveCommand(DialogHandle dialog);   // ID_SOLVE
void SolverThread();
void ElapsedTick(DialogHandle dialog);   // TIMER_ELAPSED
void SolverDone(DialogHandle dialog);    // WM_SOLVER_DONE
// The end of a run with that SolveResult: the mode, the playback's start and the message box
// (the layout analysis ends an overflowed run with it too).
void ShowRunResult(DialogHandle dialog, int result);
// Close during a run: cancels it and waits for the thread, serving its calls meanwhile.
void StopSolverRun();
