// Solver runs from the window (filled in by the solver-run work).
#include "app/solver_run.h"

int elapsedSeconds = 0;

void SolveCommand(DialogHandle) {}
void SolverThread() {}
void ElapsedTick(DialogHandle) {}
void SolverDone(DialogHandle) {}
void StopSolverRun() {}
