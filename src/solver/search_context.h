// One search's state: everything a search reads and writes, in one struct that the solver's
// functions take. Each owner has its own, allocated once and reused (quib-solve, the window's
// solver run and its hint, the tests, the benchmarks), so searches of different owners can run at
// once. Its owner's thread runs the search ("run" below); another thread touches a context only
// while no search runs in it, except cancelRequested.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/board.h"
#include "model/rules.h"
#include "model/search_node.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "solver/store_tables.h"

struct SearchContext {
    // --- The board and the move rules, the moved-cell log (solver/moves.h). Written by a run;
    // workBoard's playing cells are rewritten from a layout or a node before each use.
    MoveBoard board;

    // --- The memory (solver/solver_memory.cpp obtains it once, on the first AllocateSolverMemory,
    // and releases it in FreeSolverMemory). Searches reset what they use, never reallocate.
    SearchNode *nodePool = nullptr;               // POOL_SLOTS nodes: a search's start and its solution path
    NodeRef *levelList[2] = {nullptr, nullptr};   // MAX_STORED node references each; the two lists take turns
    std::uint64_t *storeIndex = nullptr;          // STORE_MEMORY_WORDS words: index, node records (solver/store.h)
    void *indexBlock = nullptr;                   // what was obtained for storeIndex (it starts on a large page)
    void (*releaseMemory)(void *) = nullptr;      // how to give the memory back

    // --- The nodes and counters of the current search. Written by a run.
    PieceRanges pieceRanges = {0, 0, 0, 0, 0};   // ranges of the searched layout's pieces
    int nodeCount = 0;                           // nodes stored by the current search
    NodeRef firstNode = NO_NODE;                 // start node of the path
    NodeRef goalNode = NO_NODE;                  // cheapest goal during a search; last node of the path after
    int levelFill[2] = {0, 0};                   // references appended to each list since it was last emptied
    int levelRead[2] = {0, 0};                   // references taken out of it since; a list read through is
                                                 // emptied when it becomes the next one (search.cpp)
    int currentLevel = 0;                        // list being expanded
    int nextLevel = 1;                           // 1 - currentLevel: receives positions one step further
    Table<std::uint64_t> states;                 // state index in storeIndex, without continuous movement;
                                                 // emptied by EmptyStore, written back by each level pass
    Table<PositionEntry> positions;              // position index in storeIndex, with continuous movement; the same
    NodeRecord *nodeRecords = nullptr;           // node records in storeIndex, placed by EmptyStore, appended to
                                                 // by the store and the level pass
    int solutionLength = NO_SOLUTION;            // steps of the best goal found (NO_SOLUTION: none)

    // Nonzero: the run is to stop before its next node. Set by any thread (Cancel, a changed game,
    // closing, quib-solve's SIGINT handler); cleared by the owner before it starts a run; polled by
    // the run once per node.
    std::atomic<int> cancelRequested{0};
};
static_assert(std::atomic<int>::is_always_lock_free, "the SIGINT handler stores to cancelRequested");

// The hot values of the context into a StoreCursor's locals, and back (store_tables.h).
template <bool C>
inline void StoreCursor<C>::Load(const SearchContext &s) {
    if constexpr (C) table = s.positions;
    else table = s.states;
    records = s.nodeRecords;
    count = s.nodeCount;
    current = s.levelList[s.currentLevel];
    next = s.levelList[s.nextLevel];
    currentFill = s.levelFill[s.currentLevel];
    nextFill = s.levelFill[s.nextLevel];
    goal = s.goalNode;
    goalCost = s.solutionLength;
}

template <bool C>
inline void StoreCursor<C>::Save(SearchContext &s) const {
    if constexpr (C) s.positions = table;
    else s.states = table;
    s.nodeCount = count;
    s.levelFill[s.currentLevel] = currentFill;
    s.levelFill[s.nextLevel] = nextFill;
    s.goalNode = goal;
    s.solutionLength = goalCost;
}
