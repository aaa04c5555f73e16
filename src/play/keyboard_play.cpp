// Keyboard play. A piece held from the keyboard stays on its cell (drawn with the marker); each
// arrow key makes one whole move with the drag's own parts: the drag's allowed-move test, the
// moving-piece list, the move record and, at the goal, the release's goal test.
#include "play/keyboard_play.h"

#include "window/window_state.h"
#include "model/piece_shapes.h"
#include "play/drag.h"
#include "play/play_move.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"

namespace {

// Moves may be made: a game is on, no drag or undo uses the moving-piece list.
int CanPlay() {
    return dialogState.uiMode == Play && puzzle.lastResult != Solved && gameRecord.nodeCount > 0 &&
           drag.pickedCode == 0 && !anim.undoAnimating;
}

// During an animation its next frame shows the change.
void Redraw() {
    if (!anim.undoAnimating && !anim.stepAnimating) RenderBoard();
}

// The frame stays on the board.
int StepInsideBoard(int cell, StepDirection direction) {
    const int column = cell % BOARD_COLUMNS, row = cell / BOARD_COLUMNS;
    switch (direction) {
    case StepUp: return row > 0;
    case StepDown: return row < BOARD_ROWS - 1;
    case StepLeft: return column > 0;
    default: return column < BOARD_COLUMNS - 1;
    }
}

void MoveHeldPiece(StepDirection direction) {
    const int code = puzzle.currentLayout[keyFocus.keyHeldCell];
    if (!IsAnchorCode(code)) {   // the layout changed under the hold (an undo): let go
        PutDownKeyboardPiece();
        return;
    }
    gameRecord.board.activeRules = RulesInForce();   // as every pick takes them
    if (!MovePiece(gameRecord.board, code, cellToMailbox[keyFocus.keyHeldCell], DIRECTION_STEPS[direction], 0)) return;
    const PlayMove move{keyFocus.keyHeldCell, direction};
    const int target = TargetCell(move);
    ApplyMove(move);
    keyFocus.keyHeldCell = target;
    if (StepInsideBoard(keyFocus.focusCell, direction)) keyFocus.focusCell += CELL_STEPS[direction];
    if (puzzle.lastResult == Solved) {
        keyFocus.keyHeldCell = -1;
        DropPiece();   // the release's goal test announces the goal
        return;
    }
    RenderBoard();
}

}   // namespace

void KeyboardArrow(StepDirection direction) {
    if (direction < StepUp || direction >= STEP_DIRECTION_COUNT || dialogState.uiMode != Play) return;
    if (keyFocus.keyHeldCell >= 0) {
        if (CanPlay()) MoveHeldPiece(direction);
        return;
    }
    if (!StepInsideBoard(keyFocus.focusCell, direction)) return;
    keyFocus.focusCell += CELL_STEPS[direction];
    Redraw();
}

void KeyboardSpace() {
    if (keyFocus.keyHeldCell >= 0) {
        PutDownKeyboardPiece();
        return;
    }
    if (!CanPlay()) return;
    keyFocus.keyHeldCell =
        puzzle.currentLayout[keyFocus.focusCell] == Empty ? -1 : AnchorOfCell(puzzle.currentLayout, keyFocus.focusCell);
    if (keyFocus.keyHeldCell >= 0) RenderBoard();
}

void PutDownKeyboardPiece() {
    if (keyFocus.keyHeldCell < 0) return;
    keyFocus.keyHeldCell = -1;
    if (dialogState.uiMode == Play) Redraw();
}

void SetBoardFocus(int focused) { keyFocus.boardFocused = focused ? 1 : 0; }

void SetKeyboardCues(int shown) { keyFocus.keyboardCues = shown ? 1 : 0; }

void SetFocusCell(int cell) {
    if (cell >= 0 && cell < LAYOUT_CELLS) keyFocus.focusCell = cell;
}
