// The piece held in Play and its drag: what a press picked up and how the pointer has moved it.
// Written by play/drag.cpp alone, on the window's thread; a reset is `drag = DragState{}`.
#pragma once

#include "model/board.h"
#include "model/steps.h"

struct DragState {
    int pickedCode = 0;    // anchor code of the held piece; 0 none
    int pickedCell = 0;    // anchor cell of the held piece, the cell its drag started from
    int pickCentreX = 0;   // board-relative centre of the held piece on pickedCell, in view pixels
    int pickCentreY = 0;
    int allowedMoves[STEP_DIRECTION_COUNT] = {};   // ORDER StepDirection: 1 when the piece may move so
    StepDirection dragDirection = STEP_NONE;       // the move being dragged
    // From the pointer (as last delivered, or where the platform placed it) to the held piece's
    // centre as drawn, board-relative. At the press it is the offset from the press to the piece's
    // centre, 0 where the platform places the pointer on the centre; the piece follows the pointer's
    // motion by it, never the pointer's position.
    int pieceOffsetX = 0;
    int pieceOffsetY = 0;
    int pickOffsetX = 0;   // pieceOffsetX at the press, kept for the whole drag
    int pickOffsetY = 0;
    // The hand's drift across the drag axis that snapping the piece onto the axis took away, so
    // that a slow turn is seen.
    int driftX = 0;
    int driftY = 0;
    int markerX = 0;   // the drag marker: the held piece's centre as drawn, board-relative
    int markerY = 0;
};

extern DragState drag;
