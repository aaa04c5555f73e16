// Walking a path step by step.
#include "model/steps.h"

NodeRef StepEnd(const SearchNode *nodes, NodeRef node, NodeRef goal, const RuleFlags &rules) {
    int reached = nodes[node].moveTo;
    NodeRef end = nodes[node].next;
    // With moves 21 to 22 and 22 to 23, the walk passes the middle node only under continuous
    // movement.
    while (end != goal && ContinuesStep(rules, reached, nodes[end].moveFrom)) {
        reached = nodes[end].moveTo;
        end = nodes[end].next;
    }
    return end;
}

NodeRef StepStart(const SearchNode *nodes, NodeRef node, NodeRef first, const RuleFlags &rules) {
    NodeRef start = nodes[node].parent;
    // A node stores the move leaving it, so the move into start is in its parent; testing first
    // beforehand avoids indexing with NO_NODE.
    while (start != first && ContinuesStep(rules, nodes[nodes[start].parent].moveTo, nodes[start].moveFrom))
        start = nodes[start].parent;
    return start;
}
