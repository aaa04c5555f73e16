// The solver: successor generation, the visited-position store with its node records, the
// level-by-level breadth-first search and the reconstruction of the solution path. Every
// operation works on the SearchContext it is given (search_context.h).
#pragma once

#include <cstddef>

#include "model/board.h"
#include "model/rules.h"
#include "model/search_node.h"

struct SearchContext;

enum SolveResult : int {
    Overflow = 0,     // the store refused a position: MAX_STORED were stored
    Unsolvable = 1,   // no sequence of moves reaches the goal
    Solved = 2,       // a solution with the fewest steps was found; its path is linked
    Canceled = 3,     // cancelRequested was set
};

constexpr int MAX_STORED = 1600000;   // positions per search
constexpr int NO_SOLUTION = 999;      // solutionLength when none was found; also the step cap

// Obtains the context's pool, two level lists and store index through `allocate` (null: malloc),
// unless it holds them already. Nothing of them is written here, so memory a search does not
// reach is never touched. 1 on success; on failure everything obtained is released again and 0 is
// returned.
int AllocateSolverMemory(SearchContext &s, void *(*allocate)(std::size_t), void (*release)(void *));
// Offers the system large pages for the start of the memory that every search fills (the store's
// index and node records), so that a process running one search takes far fewer page faults. Only
// advice: nothing is touched and nothing can fail. The window does not offer them: a window lives
// through many searches, and a large page, once touched, stays resident whole.
void OfferLargePagesToSearch(SearchContext &s);
// Releases what AllocateSolverMemory obtained, in reverse order. Safe to call twice.
void FreeSolverMemory(SearchContext &s);

// Finds a solution with the fewest steps for layout under rules in s. Never allocates.
// After Solved: s.firstNode .. s.goalNode are linked in path form in s.nodePool, s.solutionLength
// is the step count. A layout the move rules cannot work on (a torn piece, an unknown code) or
// with more than MAX_PIECES pieces is Unsolvable at once, like one with fewer than two empty
// cells; without the solver's memory the result is Overflow.
SolveResult RunSearch(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules);

// The state a search of layout under rules starts from, just before it stores its start position:
// the rules active, the layout on workBoard, its piece ranges, an empty store and empty level
// lists, no goal, an empty moved-cell log. Needs the solver's memory.
void StartSearchState(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules);
