// The one place where a move of the game is made: the boards, then the record.
#include "play/play_move.h"

#include "window/window_state.h"
#include "model/piece_shapes.h"
#include "play/drag.h"
#include "play/hint.h"
#include "play/move_record.h"
#include "solver/moves.h"
#include "window/layout_on_show.h"

void ApplyMove(const PlayMove &move) {
    const int code = puzzle.currentLayout[move.fromCell];
    const int target = TargetCell(move);
    BuildMovingPieces(cellToMailbox[move.fromCell], cellToMailbox[target],
                      code);   // gameRecord.board.workBoard holds the move
    for (int i = 0; i < anim.movingPieceCount; ++i)
        LiftPieceOnShow(anim.movingPieces[i].code, anim.movingPieces[i].fromCell);
    PlaceMovingPieces(AT_TO_CELL, LAYOUT_AND_WORK_BOARD);
    gameRecord.board.movedCount = 0;
    ForgetHint();   // a hint is about the position before the move
    RecordMove(move.fromCell, target);
}
