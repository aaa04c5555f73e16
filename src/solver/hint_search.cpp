// The hint's search: one solver run from the position, and under continuous movement further
// runs from the positions the last-moved piece reaches on its own, while they may save a step.
#include "solver/hint_search.h"

#include "model/search_node.h"
#include "model/steps.h"
#include "solver/moves.h"
#include "solver/search_context.h"
#include "solver/solver.h"

namespace {

int Known(const Continuation *continuations, const LayoutGrid &layout, int count) {
    for (int i = 0; i < count; ++i)
        if (continuations[i].layout == layout) return 1;
    return 0;
}

HintOutcome SolvedFrom(int from, int to, int steps) { return HintOutcome{Solved, from, to, steps}; }

// Adds an anchor to the path; a full path keeps its first anchors and the latest as its end.
void AppendToPath(HintOutcome &outcome, int anchor) {
    if (outcome.pathLength < HINT_PATH_MAX) ++outcome.pathLength;
    outcome.path[outcome.pathLength - 1] = anchor;
}

// The path of the solution's first step in the pool, from firstNode to where that step ends.
void PathOfFirstStep(const SearchContext &s, HintOutcome &outcome, const RuleFlags &rules) {
    const NodeRef end = StepEnd(s.nodePool, s.firstNode, s.goalNode, rules);
    AppendToPath(outcome, s.nodePool[s.firstNode].moveFrom);
    for (NodeRef node = s.firstNode; node != end; node = s.nodePool[node].next)
        AppendToPath(outcome, s.nodePool[node].moveTo);
}

// The path of the piece's own moves from the start position to continuation `index`.
void PathOfContinuation(const Continuation *continuations, HintOutcome &outcome, int index) {
    int chain[MAX_CONTINUATIONS];
    int length = 0;
    for (int i = index; i >= 0; i = continuations[i].parent) chain[length++] = continuations[i].anchor;
    while (length > 0) AppendToPath(outcome, chain[--length]);
}

}   // namespace

int CollectContinuations(MoveBoard &board, Continuation *continuations, const LayoutGrid &start, const RuleFlags &rules,
                         int anchor) {
    board.activeRules = rules;
    continuations[0] = {start, anchor, 0, 0, -1};
    int count = 1;
    for (int read = 0; read < count; ++read) {
        const Continuation from = continuations[read];
        const int code = from.layout[mailboxToCell[from.anchor]];
        for (int step : DIRECTION_STEPS) {
            LayoutToMailbox(from.layout, board.workBoard);
            board.movedCount = 0;
            if (!MovePiece(board, code, from.anchor, step, 1)) continue;
            LayoutGrid reached{};
            MailboxToLayout(board.workBoard, reached);
            if (Known(continuations, reached, count)) continue;
            if (count == MAX_CONTINUATIONS) return count;
            const int first = read == 0;
            continuations[count++] = {reached, from.anchor + step, first ? from.anchor : from.firstFrom,
                                      first ? from.anchor + step : from.firstTo, read};
        }
    }
    board.movedCount = 0;
    return count;
}


HintOutcome SearchHint(SearchContext &s, const LayoutGrid &layout, const RuleFlags &rules, int lastMovedAnchor) {
    const SolveResult result = RunSearch(s, layout, rules);
    if (result != Solved) return HintOutcome{result, 0, 0, 0};
    const int optimum = s.solutionLength;
    const int from = s.nodePool[s.firstNode].moveFrom, to = s.nodePool[s.firstNode].moveTo;
    HintOutcome plain = SolvedFrom(from, to, optimum);
    if (s.firstNode != s.goalNode) PathOfFirstStep(s, plain, rules);
    if (!rules.continuousMovement || lastMovedAnchor == 0 || s.firstNode == s.goalNode) return plain;
    if (from == lastMovedAnchor) {   // its first step continues the last one
        plain.stepsLeft = optimum - 1;
        return plain;
    }

    const int cell = mailboxToCell[lastMovedAnchor];
    if (cell >= LAYOUT_CELLS || !IsAnchorCode(layout[cell])) return plain;
    // Moving the piece on is one step of the search, so no position it reaches needs fewer than
    // optimum - 1 steps: the first that needs exactly that many is the best way.
    Continuation continuations[MAX_CONTINUATIONS];
    const int count = CollectContinuations(s.board, continuations, layout, rules, lastMovedAnchor);
    for (int i = 1; i < count; ++i) {
        const SolveResult found = RunSearch(s, continuations[i].layout, rules);
        if (found == Canceled) return HintOutcome{Canceled, 0, 0, 0};
        if (found == Solved && s.solutionLength == optimum - 1) {
            HintOutcome onward = SolvedFrom(continuations[i].firstFrom, continuations[i].firstTo, optimum - 1);
            PathOfContinuation(continuations, onward, i);
            return onward;
        }
    }
    return plain;
}
