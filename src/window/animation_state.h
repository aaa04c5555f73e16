// The move in progress and its slide: the pieces a drag, an undo or redo, or a playback step
// moves, and the animation's progress. Written by play/ (drag, keyboard play, animation,
// playback), on the window's thread; the view only reads it.
#pragma once

#include "model/board.h"

// One piece of the move in progress.
struct MovingPiece {
    int fromCell;   // anchor cell before the move
    int toCell;     // anchor cell after the move
    int code;       // anchor code 10, 20, 30 or 40
};

struct AnimationState {
    MovingPiece movingPieces[MAX_PIECES] = {};   // pieces of the move in progress
    int movingPieceCount = 0;                    // entries of movingPieces in use
    int slideOffsetX = 0;                        // pixel offset of the moving pieces from their base cell
    int slideOffsetY = 0;
    int slideForward = 1;     // base cell: 1 fromCell, 0 toCell
    int markedCell = 0;       // anchor cell of the animated piece that carries the marker
    int undoAnimating = 0;    // 1 while the Play-mode undo or redo animates (TIMER_UNDO runs)
    int stepAnimating = 0;    // 1 while a playback step animates (TIMER_STEP runs)
    int pauseRequested = 0;   // Pause pressed during automatic playback
};

extern AnimationState anim;
