// Successor generation: every position one move of one piece reaches from a node, handed to the
// store. Pieces are taken in the node's canonical order, each tried up, down, left, right.
#pragma once

#include "model/search_node.h"

// How a pass over the current level list ended.
enum LevelEnd : int {
    LevelDone = 0,       // every node of the list was read
    LevelOverflow = 1,   // the store refused a node
    LevelCanceled = 2,   // cancelRequested was set before the next node
};

// Reads the current level list from where it was left to its end (the pass itself can append to
// it), expanding every node cheaper than the best goal known. Before each node it calls
// searchNodeHookForTest, if set, then polls cancelRequested.
LevelEnd ExpandLevel();

// Expands every piece of node. 1 to go on, 0 when the store overflowed.
int ExpandNode(NodeRef node);

// Expands one piece of node, given by its anchor, and writes the nodes it stored into the pool
// too (a reference for tests, one piece at a time). 1 to go on, 0 when the store overflowed.
int ExpandSmall(int anchor, NodeRef node);
int ExpandVertical(int anchor, NodeRef node);
int ExpandHorizontal(int anchor, NodeRef node);
int ExpandBig(int anchor, NodeRef node);
