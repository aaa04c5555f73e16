// Keys of the board view by mode. H, Ctrl+Z and Redo act wherever the focus is (no control uses
// them); the arrows, Space, Home and End act only while the board view holds the focus.
#include "app/board_keys.h"

#include "app/layout_analysis.h"
#include "editor/editor.h"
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

StepDirection ArrowDirection(unsigned key) {
    switch (key) {
    case KEY_UP: return StepUp;
    case KEY_DOWN: return StepDown;
    case KEY_LEFT: return StepLeft;
    case KEY_RIGHT: return StepRight;
    default: return STEP_NONE;
    }
}


}   // namespace

std::intptr_t EditKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (key != KEY_UNDO || modifiers != KEYMOD_CONTROL) return FALSE;
    UndoClear(dialog);   // the editor's one undo: the last Clear
    return TRUE;
}

std::intptr_t PlayKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (HintKey(dialog, key, modifiers)) return TRUE;
    if (key == KEY_UNDO && modifiers == KEYMOD_CONTROL) return PressIfEnabled(dialog, ID_CLEAR_UNDO, PlayUndo);
    if ((key == KEY_UNDO && modifiers == (KEYMOD_CONTROL | KEYMOD_SHIFT)) ||
        (key == KEY_REDO && modifiers == KEYMOD_CONTROL)) {
        PlayRedo();   // no button of its own: the record says whether there is a step to redo
        return TRUE;
    }
    if (!keyFocus.boardFocused || modifiers != 0) return FALSE;
    const StepDirection direction = ArrowDirection(key);
    if (direction != STEP_NONE) {
        if (keyFocus.keyHeldCell >= 0)
            BeforeGameChange(GAME_MOVE);   // the held piece moves; the frame alone moves freely
        KeyboardArrow(direction);
        return TRUE;
    }
    if (key != KEY_SPACE) return FALSE;
    if (keyFocus.keyHeldCell < 0) BeforeGameChange(GAME_MOVE);   // picking a piece up starts a move
    KeyboardSpace();
    return TRUE;
}

std::intptr_t PlaybackKey(DialogHandle dialog, unsigned key) {
    if (!keyFocus.boardFocused) return FALSE;
    switch (key) {
    case KEY_HOME: return PressIfEnabled(dialog, ID_TOP, TopCommand);
    case KEY_END: return PressIfEnabled(dialog, ID_TOP, LastStepCommand);
    case KEY_LEFT: return PressIfEnabled(dialog, ID_STEP_BACK, StepBackCommand);
    case KEY_RIGHT: return PressIfEnabled(dialog, ID_STEP_FORWARD, StepForwardCommand);
    case KEY_SPACE: return PressIfEnabled(dialog, ID_AUTO, AutoCommand);
    default: return FALSE;
    }
}

void BoardFocusChanged(int focused) { SetBoardFocus(focused); }   // the routing draws the frame

void FocusOnViewPress(DialogHandle dialog, std::intptr_t lParam) {
    const int x = static_cast<std::int16_t>(PointX(lParam)) - setup.viewRect.left;
    const int y = static_cast<std::int16_t>(PointY(lParam)) - setup.viewRect.top;
    if (x < 0 || y < 0 || x >= VIEW_WIDTH || y >= VIEW_HEIGHT) return;
    if (dialogState.uiMode == Play && x >= BOARD_LEFT && y >= BOARD_TOP)
        SetFocusCell((x - BOARD_LEFT) / CELL_SIZE + (y - BOARD_TOP) / CELL_SIZE * BOARD_COLUMNS);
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
