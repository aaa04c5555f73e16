// The visited-position store: the nodes of a search numbered densely in the order they are stored
// (node k for pool slot k, as in the move record of a game), those the search may expand and its
// goals kept as compact records, and a separate open-addressing index: of search states, or with
// continuous movement of positions, each with the costs of its states. An index entry holds all it
// stands for, so a look-up never reads a node. A search writes a node into the pool only where
// something reads it there: the start node, and a solution path once it is found, in the slots
// from 0 on (WritePathToPool).
#pragma once

#include <cstdint>

#include "model/search_node.h"
#include "solver/node_masks.h"
#include "solver/position_key.h"
#include "solver/solver.h"

// Index size: a table starts at 2^STORE_INDEX_MIN_BITS entries and grows whenever it is half
// full (sixteenfold the first time, then fourfold: store.cpp), up to
// 2^STORE_INDEX_MAX_BITS, which holds MAX_STORED entries at under 40 % load. Every size has its own
// place in the index memory, so growing copies from the old table into the new one and a search
// touches only the sizes it reached. A search uses one of two tables, by its continuous-movement
// rule: one word per state, or two words per position (store_tables.h). The index memory begins
// with the first large page, which holds every size that ends within it (the table of 2^k entries
// at entry 2^k); the node records follow from the second large page on, then the larger sizes (the
// table of 2^k entries at entry 2^k after STORE_LARGER_SIZES_AT). So the memory of the classic
// searches, their tables and records, is two neighbouring large pages.
constexpr std::uint64_t LARGE_PAGE_BYTES = std::uint64_t{2} << 20;
constexpr std::uint64_t LARGE_PAGE_WORDS = LARGE_PAGE_BYTES / sizeof(std::uint64_t);
constexpr int STORE_INDEX_MIN_BITS = 12;
constexpr int STORE_INDEX_MAX_BITS = 22;
constexpr std::uint64_t STORE_INDEX_ENTRIES = std::uint64_t{2} << STORE_INDEX_MAX_BITS;   // in words
constexpr std::uint64_t STORE_RECORDS_AT = LARGE_PAGE_WORDS;                              // in words from the start
constexpr std::uint64_t STORE_RECORD_WORDS = 3;                                           // packed masks, state word
constexpr std::uint64_t STORE_LARGER_SIZES_AT =   // in words from the start, on a large page
    (STORE_RECORDS_AT + STORE_RECORD_WORDS * std::uint64_t{POOL_SLOTS} + LARGE_PAGE_WORDS - 1) / LARGE_PAGE_WORDS *
    LARGE_PAGE_WORDS;
constexpr std::uint64_t STORE_MEMORY_WORDS = STORE_LARGER_SIZES_AT + 2 * STORE_INDEX_ENTRIES;

// A context's storeIndex holds STORE_MEMORY_WORDS words, obtained with its node pool.

// Empties the index table of the active rules (only its smallest size is written).
void EmptyStore(SearchContext &s);

// With continuous movement, what expanding a node of a position at a cost can reach anew (the
// level pass asks StoreCursor::ExpandNodePosition, store_tables.h; the tests ExpandPosition). A
// position's first expansion, at cost c0 under last-moved piece y, enters the states of every
// move of every piece: y's at cost c0, the others' at c0 + 1 (y's way back, left out, returns to
// a stored state). A later expansion at cost c can therefore enter a state anew only by continuing
// the step of its own last-moved piece, at cost c, and only while c is c0: expansions come in
// order of cost, so from the next cost on every move leads to a state stored at most as dear.
enum PositionExpansion : int {
    ExpandedCheaper = 0,   // the position was expanded at a lower cost: nothing to generate
    ExpandedAtCost = 1,    // it was expanded at this cost: only the last-moved piece's moves
    FirstExpanded = 2,     // its first expansion, now recorded with its cost: every move
};

// A node's state word: bits 0..46 its position key, 47..52 the anchor of the piece that moved
// last, 53..62 its cost.
constexpr int ANCHOR_BITS = 6;   // a MailboxBoard index
constexpr int COST_BITS = 10;    // a cost: at most NO_SOLUTION
static_assert(MAILBOX_CELLS <= 1 << ANCHOR_BITS && NO_SOLUTION < 1 << COST_BITS, "anchors and costs fit their fields");
constexpr int STATE_MOVED_SHIFT = POSITION_KEY_BITS;
constexpr int STATE_COST_SHIFT = STATE_MOVED_SHIFT + ANCHOR_BITS;
constexpr std::uint64_t STATE_KEY_BITS = LowBits(POSITION_KEY_BITS);
constexpr std::uint64_t ANCHOR_MASK = LowBits(ANCHOR_BITS);
constexpr std::uint64_t COST_MASK = LowBits(COST_BITS);
inline std::uint64_t StateKey(std::uint64_t word) { return word & STATE_KEY_BITS; }
inline int StateLastMoved(std::uint64_t word) { return static_cast<int>(word >> STATE_MOVED_SHIFT & ANCHOR_MASK); }
inline int StateCost(std::uint64_t word) { return static_cast<int>(word >> STATE_COST_SHIFT & COST_MASK); }
inline std::uint64_t StateWord(std::uint64_t positionKey, int lastMoved, int cost) {
    return positionKey | static_cast<std::uint64_t>(lastMoved) << STATE_MOVED_SHIFT |
           static_cast<std::uint64_t>(cost) << STATE_COST_SHIFT;
}

// Writes the stored node into its pool slot in search form: its canonical anchors, lastMoved, cost
// and parent; next is NO_NODE. A whole-node expansion (not the one-piece ones of the tests) keeps
// no record of a node stored as StateNewExpanded.
void WriteNodeToPool(SearchContext &s, NodeRef node);
// Writes the path from the start to node into pool slots 0 .. its length in path order, each
// slot's parent the slot before it, and makes the two ends firstNode and goalNode. The path's own
// node slots would lie about one to a page across the pool, each page a fault and its clearing.
void WritePathToPool(SearchContext &s, NodeRef node);

enum StateLookup : int {
    StateFull = 0,          // new, but MAX_STORED nodes are stored: refused
    StateKnown = 1,         // visited: nothing to store
    StateNew = 2,           // entered in the index: the caller appends its node
    StateNewExpanded = 3,   // the same, but its position was expanded at a lower cost, so its node
                            // can reach nothing anew (PositionExpansion): it is stored, never expanded
                            // and never a goal
};

// The level pass enters states and appends nodes through a StoreCursor (store_tables.h); the
// tests look single states up with EnterState (test_access.h).

// Stores the position on s.board.workBoard reached from parent (NO_NODE: the start) by a move of cost
// increment (0 or 1) that left the moved piece's anchor on key (0: the start). A new node becomes
// goalNode when it is the cheapest goal so far, otherwise it is appended to the current
// (increment 0) or the next level list; it is written into the pool as well. 1 when stored or
// already known, 0 on overflow.
int StorePosition(SearchContext &s, int increment, int key, NodeRef parent);
