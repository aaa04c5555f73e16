// The types of the play and playback state (the state itself lives in app/app_state.h).
#pragma once

// Directions of a drag.
enum Direction : int { DIR_NONE = 0, DIR_UP = 1, DIR_DOWN = 2, DIR_LEFT = 3, DIR_RIGHT = 4, DIRECTION_COUNT };

struct MovingPiece {
    int fromCell;   // anchor cell before the move
    int toCell;     // anchor cell after the move
    int code;       // anchor code 10, 20, 30 or 40
};
