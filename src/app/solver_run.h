// A solver run from the window: the Solve/Cancel command, the worker thread, the seconds counter
// and the reaction to the run's result.
#pragma once

#include "window/window_state.h"

void SolveCommand(DialogHandle dialog);   // ID_SOLVE
void SolverThread();
void ElapsedTick(DialogHandle dialog);   // TIMER_ELAPSED
void SolverDone(DialogHandle dialog);    // WM_SOLVER_DONE
// Close during a run: cancels it and waits for the thread, serving its calls meanwhile.
void StopSolverRun();
// The runs' search memory: obtained at start-up (1 on success), released at close after
// StopSolverRun.
int ObtainSolverRunMemory();
void ReleaseSolverRunMemory();
// 1 while the runs' search holds its memory.
int SolverRunHasMemory();
