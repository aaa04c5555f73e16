// Successor generation: every position one move of one piece reaches from a node, handed to the
// store. Pieces are taken in the node's canonical order, each tried up, down, left, right.
#pragma once

#include "model/search_node.h"

struct SearchContext;

// How a pass over the current level list ended.
enum LevelEnd : int {
    LevelDone = 0,       // every node of the list was read
    LevelOverflow = 1,   // the store refused a node
    LevelCanceled = 2,   // cancelRequested was set before the next node
};

// Reads the current level list of s from where it was left to its end (the pass itself can append to
// it), expanding every node cheaper than the best goal known. Before each node it polls
// cancelRequested (and calls the tests' hook, test_access.h, when one is set).
LevelEnd ExpandLevel(SearchContext &s);
// The tests' one-node and one-piece expansions: test_access.h.
