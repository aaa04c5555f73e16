// Solution path reconstruction: turns the parent chain of a goal into the forward path form
// (next, moveFrom, moveTo) in place in the node pool.
#pragma once

#include "model/rules.h"
#include "model/search_node.h"

struct SearchContext;

// Anchor before the move of the piece whose anchor after the move is `to`, found by comparing the
// boards before and after the move; 0 when no candidate fits. Candidates are tried from above,
// from below, from the left, from the right; when pushing lets more than one fit, the one whose
// own whole-piece move under rules turns `before` into `after` is the result.
int FindMoveOrigin(const MailboxBoard &before, const MailboxBoard &after, int to, const RuleFlags &rules);

// Links node and its ancestors in s.nodePool up to the start so that the path runs forwards into child, whose
// position childBoard holds and whose lastMoved is childKey. Iterative: the depth of a path never
// touches the call stack.
void LinkPath(SearchContext &s, NodeRef node, NodeRef child, const MailboxBoard &childBoard, int childKey);

// Links the whole path of s from firstNode to goalNode and closes it at goalNode (next NO_NODE,
// moveFrom and moveTo 0).
void LinkSolutionPath(SearchContext &s);
