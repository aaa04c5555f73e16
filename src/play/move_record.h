// The record of the player's moves: a chain of nodes in the pool, in path form, with its steps.
#pragma once

// Records the move of the piece anchored at fromCell to toCell (the position is on workBoard).
// It writes the record and the step count only; what the window shows of them is drawn after.
void RecordMove(int fromCell, int toCell);
// Records the start position as the record's first node.
inline void RecordStart() { RecordMove(0, 0); }
