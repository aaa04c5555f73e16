// The played game, a record of its own: its positions for Undo and Redo, the path on show in
// Solution mode (a solver's solution copied out of the run's search, or the player's won game),
// the steps and the counters' sources, and the board play moves pieces on. Play writes it (the
// move record, Undo and Redo, playback, the start of a game); the commands above play change it
// only through the operations below (a solver run: the path it found or none; Edit and Solve: no
// steps). View reads it. The window's thread only, except the solver thread copying its solution
// in while the window is in Solving (app/solver_run.cpp). No search works in it: a hint searches a
// copy of the position in a context of its own.
#pragma once

#include "model/search_node.h"
#include "solver/moves.h"

struct SearchContext;

// Nodes a record holds: far more than a game or a solution path of NO_SOLUTION steps needs.
constexpr int GAME_RECORD_SLOTS = 65536;

struct GameRecord {
    // Node k of the game in slot k, parent k - 1, in path form (next, moveFrom, moveTo): the
    // played game (move record; Undo and Redo), or the solution path on show (solver run).
    SearchNode nodes[GAME_RECORD_SLOTS];
    PieceRanges pieceRanges;   // where each kind's anchors start in the nodes; StartPlay, solver run
    int nodeCount;             // Play: nodes of the game up to the position on show; Solution: of the path
    NodeRef firstNode;         // start of the game or path: 0, NO_NODE while there is none
    NodeRef goalNode;          // last node of the path on show, or of a won game; NO_NODE otherwise
    int redoNodeCount;     // Play: slots nodeCount .. this - 1 hold the moves Undo took back; undo, redo, move record
    NodeRef currentNode;   // node of the position on the board; move record, animation, playback
    NodeRef stepTarget;    // node at which the animated step ends; animation, playback
    int stepCount;         // Play: steps made (move record, undo); Solution/AutoPlay: step on show (playback)
    int solutionLength;    // steps of the path on show: the solver's count, or the won game's
    // Counts the changes of the game (every command that changes it, every recorded or undone
    // move, a new game): a hint answers the generation it was asked in, and one asked in another
    // is dropped.
    unsigned generation;
    // The board play moves pieces on: the position on show with the moving pieces lifted off it
    // during a drag or a slide, the rules taken when a move starts, the cells it moved.
    MoveBoard board;
};

extern GameRecord gameRecord;   // the window's one game

// No game: what the record holds before the first StartPlay (the nodes' contents mean nothing
// while nodeCount is 0). The generation goes on counting, so that no hint outlives a reset.
void ResetGameRecord(GameRecord &record);

// The record's nodes as a path from its firstNode to its goalNode, for the report.
NodePath RecordPath(const GameRecord &record);

// Copies the solution path of a search that has Solved (firstNode to goalNode) into record as
// the path on show: nodes 0 .. n - 1, with the search's piece ranges, solutionLength and rules
// (playback moves the pieces under them). 1 when
// it fits the record, else 0 (the record is left without a path). The generation is left alone:
// a solver run calls it (its thread, or the window ending a run from the layout analysis), and
// the Solve command counted the change.
int TakeSolutionPath(GameRecord &record, const SearchContext &s);

// No step made or on show: the Edit and Solve commands, whose board shows the start layout.
void ClearSteps(GameRecord &record);

// No solution path to step through: a run that ended without one (app/solver_run.cpp).
void DropSolutionPath(GameRecord &record);
