// Walking a path step by step.
#include "model/steps.h"

#include "model/core_state.h"

// Both walks extend a step while each move starts where the one before it stopped; with continuous
// movement off they cover one move.
NodeRef StepEnd(NodeRef node, NodeRef goal, const RuleFlags &rules) {
    int reached = nodePool[node].moveTo;
    NodeRef end = nodePool[node].next;
    while (end != goal && ContinuesStep(rules, reached, nodePool[end].moveFrom)) {
        reached = nodePool[end].moveTo;
        end = nodePool[end].next;
    }
    return end;
}

NodeRef StepStart(NodeRef node, NodeRef first, const RuleFlags &rules) {
    NodeRef start = nodePool[node].parent;
    // Compare with first before the lookup: a start node's parent is NO_NODE, no valid index.
    while (start != first && ContinuesStep(rules, nodePool[nodePool[start].parent].moveTo, nodePool[start].moveFrom))
        start = nodePool[start].parent;
    return start;
}
