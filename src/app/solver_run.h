// A solver run from the window: the Solve/Cancel command, the worker thread, the seconds counter
// and the reaction to the run's result.
#pragma once

#include "window/window_state.h"

namespace analysis {
class SetAnalysis;
}

void SolveCommand(DialogHandle dialog);   // ID_SOLVE
void SolverThread();
// TIMER_ELAPSED: one more second in puzzle.runMilliseconds while the run searches (the counter is
// drawn from it after the message).
void ElapsedTick(DialogHandle dialog);
int RunElapsedSeconds();   // whole seconds of the run on show, as ElapsedTick counts them
// The last run's counters go (Edit, Play): ID_TIME "0.00", ID_STEP_OF "0 / 0" outside Solution.
void ClearRunCounters();
// WM_SOLVER_DONE: the run's result, time and length taken into the window's state, its report
// built, then the mode and the message of the result.
void SolverDone(DialogHandle dialog);
// The SolveResult the last run's thread handed back (read once its done message has come).
int LastRunResult();
// The end of a run that overflowed and waited for the layout analysis (window thread, while the
// solver thread waits in a done message): the solution read off analysed's counts (Solved, or
// Unsolvable where the analysis finds none either), or with analysed null the result `otherwise`
// (Canceled, Overflow); its report, counter, mode and message as a search's end would have them.
// Returns the run's SolveResult.
int EndRunFromAnalysis(DialogHandle dialog, const analysis::SetAnalysis *analysed, int otherwise);
// Close during a run: cancels it and waits for the thread, serving its calls meanwhile.
void StopSolverRun();
// The runs' search memory: obtained at start-up (1 on success), released at close after
// StopSolverRun.
int ObtainSolverRunMemory();
void ReleaseSolverRunMemory();
// 1 while the runs' search holds its memory.
int SolverRunHasMemory();
