// Definitions of the play and playback state.
#include "play/play_state.h"

// Holds the state that dragging, keyboard play and the animations share, starting with no piece
// held.
int pickedCode = 0;
int pickedCell = 0;
int grabOffsetX = 0, grabOffsetY = 0;
int pickCentreX = 0, pickCentreY = 0;
// Indexed by direction - 1, as DIR_NONE has no entry.
int allowedMoves[4] = {0, 0, 0, 0};
int dragDirection = DIR_NONE;
MovingPiece movingPieces[MAX_PIECES];
int movingPieceCount = 0;
int slideOffsetX = 0, slideOffsetY = 0;
int slideForward = 1;
int undoAnimating = 0;
int stepAnimating = 0;
NodeRef currentNode = NO_NODE;
NodeRef stepTarget = NO_NODE;
int pauseRequested = 0;
