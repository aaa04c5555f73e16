// The types of the play and playback state (the state itself lives in window/window_state.h).
#pragma once

#include "model/board.h"

// Directions of a drag.
enum Direction : int { DIR_NONE = 0, DIR_UP = 1, DIR_DOWN = 2, DIR_LEFT = 3, DIR_RIGHT = 4, DIRECTION_COUNT };

// ORDER Direction: the MailboxBoard step and the LayoutGrid cell step of each direction.
constexpr int MAILBOX_STEP[DIRECTION_COUNT] = {0, STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT};
constexpr int CELL_STEP[DIRECTION_COUNT] = {0, -BOARD_COLUMNS, BOARD_COLUMNS, -1, 1};

struct MovingPiece {
    int fromCell;   // anchor cell before the move
    int toCell;     // anchor cell after the move
    int code;       // anchor code 10, 20, 30 or 40
};
