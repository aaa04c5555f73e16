// Keys of the board view by mode. H, Ctrl+Z and Redo act wherever the focus is (no control uses
// them); the arrows, Space, Home and End act only while the board view holds the focus.
#include "app/board_keys.h"

#include "app/layout_analysis.h"
#include "play/game_change.h"
#include "play/hint.h"
#include "play/animation.h"
#include "play/keyboard_play.h"
#include "play/playback.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"

namespace {

constexpr unsigned KEY_UNDO = 'Z';   // with Ctrl; with Ctrl+Shift, Redo
constexpr unsigned KEY_REDO = 'Y';   // with Ctrl

// A key that stands for a button does what the button does, while the button is enabled.
std::intptr_t PressIfEnabled(DialogHandle dialog, int id, void (*command)()) {
    if (IsControlEnabled(dialog, id)) command();
    return TRUE;
}

int ArrowDirection(unsigned key) {
    switch (key) {
    case KEY_UP: return DIR_UP;
    case KEY_DOWN: return DIR_DOWN;
    case KEY_LEFT: return DIR_LEFT;
    case KEY_RIGHT: return DIR_RIGHT;
    default: return DIR_NONE;
    }
}

int ShowsBoardKeys() { return uiMode == Play || uiMode == Solution || uiMode == AutoPlay; }

}   // namespace

std::intptr_t PlayKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (HintKey(dialog, key, modifiers)) return TRUE;
    if (key == KEY_UNDO && modifiers == KEYMOD_CONTROL) return PressIfEnabled(dialog, ID_CLEAR_UNDO, PlayUndo);
    if ((key == KEY_UNDO && modifiers == (KEYMOD_CONTROL | KEYMOD_SHIFT)) ||
        (key == KEY_REDO && modifiers == KEYMOD_CONTROL))
        return PressIfEnabled(dialog, ID_CLEAR_UNDO, PlayRedo);
    if (!boardFocused || modifiers != 0) return FALSE;
    const int direction = ArrowDirection(key);
    if (direction != DIR_NONE) {
        if (keyHeldCell >= 0) BeforeGameChange(GAME_MOVE);   // the held piece moves; the frame alone moves freely
        KeyboardArrow(direction);
        return TRUE;
    }
    if (key != KEY_SPACE) return FALSE;
    if (keyHeldCell < 0) BeforeGameChange(GAME_MOVE);   // picking a piece up starts a move
    KeyboardSpace();
    return TRUE;
}

std::intptr_t PlaybackKey(DialogHandle dialog, unsigned key) {
    if (!boardFocused) return FALSE;
    switch (key) {
    case KEY_HOME: return PressIfEnabled(dialog, ID_TOP, TopCommand);
    case KEY_END: return PressIfEnabled(dialog, ID_TOP, LastStepCommand);
    case KEY_LEFT: return PressIfEnabled(dialog, ID_STEP_BACK, StepBackCommand);
    case KEY_RIGHT: return PressIfEnabled(dialog, ID_STEP_FORWARD, StepForwardCommand);
    case KEY_SPACE: return PressIfEnabled(dialog, ID_AUTO, AutoCommand);
    default: return FALSE;
    }
}

void BoardFocusChanged(int focused) {
    boardFocused = focused ? 1 : 0;
    // During an animation its next frame shows the focus frame.
    if (ShowsBoardKeys() && !undoAnimating && !stepAnimating && backBuffer) RenderBoard();
}

void FocusOnViewPress(DialogHandle dialog, std::intptr_t lParam) {
    const int x = static_cast<std::int16_t>(PointX(lParam)) - viewRect.left;
    const int y = static_cast<std::int16_t>(PointY(lParam)) - viewRect.top;
    if (x < 0 || y < 0 || x >= VIEW_WIDTH || y >= VIEW_HEIGHT) return;
    if (uiMode == Play && x >= BOARD_LEFT && y >= BOARD_TOP)
        focusCell = (x - BOARD_LEFT) / CELL_SIZE + (y - BOARD_TOP) / CELL_SIZE * BOARD_COLUMNS;
    FocusDialogArea(dialog);
}

void PlayUndo() {
    BeforeGameChange(GAME_MOVE);
    PutDownKeyboardPiece();
    const int before = gameRecord.nodeCount;
    UndoStep();
    if (gameRecord.nodeCount != before) ForgetHint();
}

void PlayRedo() {
    BeforeGameChange(GAME_MOVE);   // the replayed moves write the record the search reads
    RedoStep();
}
