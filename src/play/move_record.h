// The record of the player's moves: a chain of nodes in the pool, in path form, with its steps.
#pragma once

void RecordMove(int fromCell, int toCell);
