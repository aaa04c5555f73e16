// Successor generation: every position one move of one piece reaches from a node, handed to the
// store. Pieces are taken in the node's canonical order, each tried up, down, left, right.
#pragma once

#include "model/search_node.h"

// Expands every piece of node. upcoming (or NO_NODE) is the node expected to be expanded next: its
// moves are generated now, so that their look-ups are under way while node's moves are stored.
// 1 to go on, 0 when the store overflowed.
int ExpandNode(NodeRef node, NodeRef upcoming);

// Drops the moves generated ahead; every search starts with this.
void ForgetLookAhead();

// Expands one piece of node, given by its anchor, and writes the nodes it stored into the pool
// too (a reference for tests, one piece at a time). 1 to go on, 0 when the store overflowed.
int ExpandSmall(int anchor, NodeRef node);
int ExpandVertical(int anchor, NodeRef node);
int ExpandHorizontal(int anchor, NodeRef node);
int ExpandBig(int anchor, NodeRef node);
