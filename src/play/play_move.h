// A move of the game as input yields it, and the one function that makes it: the drag and the
// keyboard interpret their input into a PlayMove; ApplyMove changes the layout, the work board and
// the record. What the window shows of it (counters, captions, enabled controls) is drawn from the
// state after the message.
#pragma once

#include "model/board.h"

struct PlayMove {
    int fromCell;              // anchor cell of the moved piece
    StepDirection direction;   // one cell this way; the pieces it pushes go with it
};

// The cell the moved piece's anchor reaches.
inline int TargetCell(const PlayMove &move) { return move.fromCell + CELL_STEPS[move.direction]; }

// Makes a move that the rules in force allow, from a position that both boards hold whole.
void ApplyMove(const PlayMove &move);
