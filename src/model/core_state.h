// The one home of the core's program-wide state: every variable that the model, the solver, the
// report, quib-solve and the window share, one line each (what it holds; who writes it; which
// thread may touch it), defined in core_state.cpp (the store's tables, whose types are the
// solver's, in solver/store.cpp). It sits in the model, the lowest folder of the
// core, so that every folder can include it without including a folder above its own.
// "run" below is the thread that runs a search: the solver thread of the window (or its hint
// search), or quib-solve's main thread. The window's thread touches the search's values only while
// no run is active (app/solver_run.cpp and play/hint.cpp hand them over).
// The window's own state lives in window/window_state.h.
#pragma once

#include <atomic>
#include <cstdint>

#include "model/board.h"
#include "model/rules.h"
#include "model/search_node.h"

// The store's types (solver/store_tables.h): only its tables are declared here.
template <typename Entry>
struct Table;
struct PositionEntry;
struct NodeRecord;

constexpr int MOVE_LOG_SIZE = 20;   // one piece move logs at most 19 cells
constexpr int NO_SOLUTION = 999;    // solutionLength when none was found; also the step cap

// --- The board and the move rules (solver/moves.h). Written by a run, or by the window's play.
// workBoard's walls are set at load time and never written; its playing cells are rewritten from a
// layout or a node before each use.
extern MailboxBoard workBoard;                  // the one board that the solver and play move pieces on
extern RuleFlags activeRules;                   // rules copied when a search or a drag starts
extern std::uint8_t movedFrom[MOVE_LOG_SIZE];   // log: cell content at movedFrom[k] ...
extern std::uint8_t movedTo[MOVE_LOG_SIZE];     // ... went to movedTo[k]; MovePiece, UndoCellMoves
extern int movedCount;                          // entries of the log in use

// --- The node pool (solver/solver_memory.cpp obtains it once at start-up) and its counters.
// Written by a run (search, path linking) or by the window's move record and StartPlay.
extern SearchNode *nodePool;      // POOL_SLOTS nodes: a search's start and path, or a played game's record
extern PieceRanges pieceRanges;   // ranges of the current search or play record
extern int nodeCount;             // nodes stored by the current search or play record
extern NodeRef firstNode;         // start node of the path or play record
extern NodeRef goalNode;          // cheapest goal during a search; last node of the path after

// --- The search (solver/search.cpp, solver/store.cpp). Run only; obtained with the pool, reset,
// never reallocated, by every search.
extern NodeRef *levelList[2];            // MAX_STORED node references each; the two lists take turns
extern int levelFill[2];                 // references appended to each list in this search
extern int levelRead[2];                 // references taken out of each list in this search
extern int currentLevel;                 // list being expanded
extern int nextLevel;                    // 1 - currentLevel: receives positions one step further
extern std::uint64_t *storeIndex;        // STORE_MEMORY_WORDS words: index, node records (solver/store.h)
extern Table<std::uint64_t> states;      // state index in storeIndex, without continuous movement;
                                         // emptied by EmptyStore, written back by each level pass
extern Table<PositionEntry> positions;   // position index in storeIndex, with continuous movement; the same
extern NodeRecord *nodeRecords;          // node records in storeIndex, placed by EmptyStore, appended to
                                         // by the store and the level pass
extern int solutionLength;               // steps of the best goal found (NO_SOLUTION: none); the run,
                                         // read by the window after the run has reported back
// Nonzero: the run is to stop before its next node. Set by the window's thread (Cancel, closing,
// a new hint) or quib-solve's SIGINT handler; cleared by the window before it starts a run; polled
// by the run once per node.
extern std::atomic<int> cancelRequested;
