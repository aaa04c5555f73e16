// The search behind a hint: the fewest steps left from a position of a game, counted as the
// game's step counter counts them, and the single-cell move that starts such a solution.
#pragma once

#include "model/board.h"
#include "model/rules.h"

struct MoveBoard;
struct SearchContext;

constexpr int MAX_CONTINUATIONS = 256;   // positions one piece reaches alone; far fewer in practice

// A position one piece reaches alone, with the first move of the way there.
struct Continuation {
    LayoutGrid layout;
    int anchor;               // the piece's anchor there
    int firstFrom, firstTo;   // the piece's first single-cell move from the start position
    int parent;               // the entry it was reached from; entry 0 has none
};

// Breadth first over the moves of the piece at `anchor` alone (pushing others when the rules
// allow), on board under rules, into continuations (MAX_CONTINUATIONS entries). Entry 0 is the
// start position itself; each entry after it is a single-cell move from its parent, in the order
// they are first reached. Returns the number of entries.
int CollectContinuations(MoveBoard &board, Continuation *continuations, const LayoutGrid &start, const RuleFlags &rules,
                         int anchor);

constexpr int HINT_PATH_MAX = 64;   // anchors of one step's path; a longer path keeps its end

struct HintOutcome {
    int result;      // SolveResult of the search from the position itself
    int moveFrom;    // Solved: anchor (MailboxBoard index) of the piece to move; 0 when none
    int moveTo;      // Solved: its anchor after the move
    int stepsLeft;   // Solved: steps the step counter adds along the hinted solution
    // Solved: the anchors the piece passes in the step that this move starts (one move, or
    // under continuous movement the piece's whole run), moveFrom first, where it stops last.
    int pathLength = 0;
    int path[HINT_PATH_MAX] = {};
};

// lastMovedAnchor: MailboxBoard index where the game's last move left its piece (0: no move yet).
// Under continuous movement that piece moving on costs no step, which a search from the position
// alone cannot see: its first step always costs one. So when the optimum's first step is some
// other piece's, every position that piece alone can reach is searched as well; one of them
// needing a step less than the position itself is the cheaper way. Searches in s like a solve;
// checks its cancelRequested.
HintOutcome SearchHint(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules, int lastMovedAnchor);
