// What only the tests reach of the solver: the one-piece and one-node expansions, the single
// look-ups and node reads they check the search against, and the search's two test seams. The
// programs never include it; the search itself calls none of these functions.
#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/search_node.h"
#include "solver/store.h"

struct SearchContext;

// Expands every piece of node. 1 to go on, 0 when the store overflowed.
int ExpandNode(SearchContext &s, NodeRef node);

// Expands one piece of node, given by its anchor, and writes the nodes it stored into the pool
// too (a reference for tests, one piece at a time). 1 to go on, 0 when the store overflowed.
int ExpandSmall(SearchContext &s, int anchor, NodeRef node);
int ExpandVertical(SearchContext &s, int anchor, NodeRef node);
int ExpandHorizontal(SearchContext &s, int anchor, NodeRef node);
int ExpandBig(SearchContext &s, int anchor, NodeRef node);

// Looks the state up under the visited rule and, when it is new and the limit allows, enters it.
// A known state is recognised also when the store is full.
StateLookup EnterState(SearchContext &s, std::uint64_t positionKey, int lastMoved, int cost);
// With continuous movement, what expanding a node of the position at cost can reach anew
// (PositionExpansion, store.h); a first expansion is recorded.
PositionExpansion ExpandPosition(SearchContext &s, std::uint64_t positionKey, int cost);

// A stored node as its pool slot holds it in search form (WriteNodeToPool, store.h).
SearchNode StoredNode(const SearchContext &s, NodeRef node);

// Key of the position on a board (the search keys anchor lists: KeyOfAnchors, position_key.h).
std::uint64_t KeyOfBoard(const MailboxBoard &board);

// The multiplier of the index hash, read when a search empties its table. A test sets 0, so that
// every state probes from the same slot, and puts STORE_HASH_MULTIPLIER back.
constexpr std::uint64_t STORE_HASH_MULTIPLIER = 0x9E3779B97F4A7C15ull;
extern std::uint64_t storeHashMultiplier;
// When set, called once per node with the search's context just before its cancelRequested is
// polled, so that a test can hold a search until it cancels it however fast the search is. Null in
// the programs.
extern void (*searchNodeHookForTest)(const SearchContext &s);
