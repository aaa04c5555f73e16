// Keyboard play. A piece held from the keyboard stays on its cell (drawn with the marker); each
// arrow key makes one whole move with the drag's own parts: the drag's allowed-move test, the
// moving-piece list, the move record and, at the goal, the release's goal test.
#include "play/keyboard_play.h"

#include "window/window_state.h"
#include "model/piece_shapes.h"
#include "play/drag.h"
#include "play/move_record.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"

namespace {

// Moves may be made: a game is on, no drag or undo uses the moving-piece list.
int CanPlay() {
    return uiMode == Play && lastResult != Solved && gameRecord.nodeCount > 0 && pickedCode == 0 && !undoAnimating;
}

// During an animation its next frame shows the change.
void Redraw() {
    if (!undoAnimating && !stepAnimating) RenderBoard();
}

// The frame stays on the board.
int StepInsideBoard(int cell, int direction) {
    const int column = cell % BOARD_COLUMNS, row = cell / BOARD_COLUMNS;
    switch (direction) {
    case DIR_UP: return row > 0;
    case DIR_DOWN: return row < BOARD_ROWS - 1;
    case DIR_LEFT: return column > 0;
    default: return column < BOARD_COLUMNS - 1;
    }
}

void MoveHeldPiece(int direction) {
    const int code = currentLayout[keyHeldCell];
    if (!IsAnchorCode(code)) {   // the layout changed under the hold (an undo): let go
        PutDownKeyboardPiece();
        return;
    }
    gameRecord.board.activeRules = RulesInForce();   // as every pick takes them
    const int from = cellToMailbox[keyHeldCell];
    if (!MovePiece(gameRecord.board, code, from, MAILBOX_STEP[direction], 0)) return;
    const int target = keyHeldCell + CELL_STEP[direction];
    BuildMovingPieces(from, cellToMailbox[target], code);   // workBoard now holds the move
    for (int i = 0; i < movingPieceCount; ++i)
        ErasePiece(currentLayout, movingPieces[i].code, movingPieces[i].fromCell);
    PlaceMovingPieces(1, 1);
    gameRecord.board.movedCount = 0;
    RecordMove(keyHeldCell, target);
    keyHeldCell = target;
    if (StepInsideBoard(focusCell, direction)) focusCell += CELL_STEP[direction];
    if (lastResult == Solved) {
        keyHeldCell = -1;
        DropPiece();   // the release's goal test announces the goal
        return;
    }
    RenderBoard();
}

}   // namespace

void KeyboardArrow(int direction) {
    if (direction < DIR_UP || direction > DIR_RIGHT || uiMode != Play) return;
    if (keyHeldCell >= 0) {
        if (CanPlay()) MoveHeldPiece(direction);
        return;
    }
    if (!StepInsideBoard(focusCell, direction)) return;
    focusCell += CELL_STEP[direction];
    Redraw();
}

void KeyboardSpace() {
    if (keyHeldCell >= 0) {
        PutDownKeyboardPiece();
        return;
    }
    if (!CanPlay()) return;
    keyHeldCell = currentLayout[focusCell] == Empty ? -1 : AnchorOfCell(currentLayout, focusCell);
    if (keyHeldCell >= 0) RenderBoard();
}

void PutDownKeyboardPiece() {
    if (keyHeldCell < 0) return;
    keyHeldCell = -1;
    if (uiMode == Play) Redraw();
}
