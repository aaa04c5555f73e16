// Program-wide state of a search: the two level lists of the breadth-first search. They live in
// the solver's memory (AllocateSolverMemory) and are reset, never reallocated, by every search.
#pragma once

#include "model/search_node.h"

extern NodeRef *levelList[2];   // MAX_STORED node references each; the two lists take turns
extern int levelFill[2];        // references appended to each list in this search
extern int levelRead[2];        // references taken out of each list in this search
extern int currentLevel;        // list being expanded
extern int nextLevel;           // 1 - currentLevel: receives positions one step further
