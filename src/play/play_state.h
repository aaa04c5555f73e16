// Program-wide state of play and playback: the held piece, the moving pieces of the step in
// progress, the slide offsets and the playback position.
#pragma once

#include "model/search_node.h"

// Directions of a drag.
enum Direction : int { DIR_NONE = 0, DIR_UP = 1, DIR_DOWN = 2, DIR_LEFT = 3, DIR_RIGHT = 4 };

struct MovingPiece {
    int fromCell;   // anchor cell before the move
    int toCell;     // anchor cell after the move
    int code;       // anchor code 10, 20, 30 or 40
};

extern int pickedCode;                       // anchor code of the held piece; 0 none
extern int pickedCell;                       // anchor cell of the held piece (also the marked piece)
extern int grabOffsetX, grabOffsetY;         // half the held piece's pixel size
extern int pickCentreX, pickCentreY;         // board-relative centre of the held piece at the pick
extern int allowedMoves[4];                  // up, down, left, right: 1 when the piece may move so
extern int dragDirection;                    // Direction of the move being dragged
extern MovingPiece movingPieces[MAX_PIECES]; // pieces of the step in progress
extern int movingPieceCount;
extern int slideOffsetX, slideOffsetY;       // pixel offset of the moving pieces from their base
extern int slideForward;                     // base cell: 1 fromCell, 0 toCell
extern int undoAnimating;                    // 1 while the Play-mode undo animates
extern int stepAnimating;                    // 1 while a playback step animates (TIMER_STEP runs)
extern NodeRef currentNode;                  // node of the position on the board
extern NodeRef stepTarget;                   // node at which the animated step ends
extern int pauseRequested;                   // Pause pressed during automatic playback
