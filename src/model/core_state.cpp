// Program-wide values of the solver, one place for all of them.
#include "model/core_state.h"
#include "solver/solver.h"

static_assert(std::atomic<int>::is_always_lock_free, "the SIGINT handler stores to cancelRequested");

std::atomic<int> cancelRequested{0};   // nonzero: the run is to stop before its next node
int solutionLength = NO_SOLUTION;      // cost of the best goal found; NO_SOLUTION when none
void (*searchNodeHookForTest)() = nullptr;   // test seam: called before each cancel poll

NodeRef *levelList[2] = {nullptr, nullptr};
int levelFill[2] = {0, 0};
int levelRead[2] = {0, 0};
int currentLevel = 0;
int nextLevel = 1;
