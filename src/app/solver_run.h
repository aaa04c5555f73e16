// A solver run from the window: the Solve/Cancel command, the worker thread, the seconds counter
// and the reaction to the run's result.
#pragma once

#include "app/app_state.h"

extern int elapsedSeconds;   // whole seconds since the run started (window's thread only)
// What the run solves, copied on the window's thread by the Solve command: the solver thread reads
// these and never a value the window can write.
extern LayoutGrid runLayout;   // startLayout at the Solve command
extern RuleFlags runRules;     // the rule switches at the Solve command

void SolveCommand(DialogHandle dialog);   // 1004
void SolverThread();
void ElapsedTick(DialogHandle dialog);    // TIMER_ELAPSED
void SolverDone(DialogHandle dialog);     // WM_SOLVER_DONE
// Close during a run: cancels it and waits for the thread, serving its calls meanwhile.
void StopSolverRun();
