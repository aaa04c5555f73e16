// Steps: the unit the step counters, the playback and the report count in. A move is one piece
// moved one square; under continuous movement a run of moves of one piece, each starting where the
// one before it stopped, is one step.
#pragma once

#include "model/rules.h"
#include "model/search_node.h"

// 1 when a move that starts at mailbox index `moveFrom` continues the step of the move before it,
// which ended at `previousTo` (0 when there was none: no square has index 0).
inline int ContinuesStep(const RuleFlags &rules, int previousTo, int moveFrom) {
    return rules.continuousMovement && moveFrom == previousTo;
}

// On a path in `nodes` (path form: next, moveFrom, moveTo; a search's pool or a game's record),
// `node` not being `goal`: the node at which the step that leaves `node` ends; `goal` at the latest.
NodeRef StepEnd(const SearchNode *nodes, NodeRef node, NodeRef goal, const RuleFlags &rules);
// The same path walked back along parent, `node` not being `first`: the node at which the step
// that ends at `node` began; `first` at the earliest.
NodeRef StepStart(const SearchNode *nodes, NodeRef node, NodeRef first, const RuleFlags &rules);
