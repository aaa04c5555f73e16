// The main dialog's message routing, the Edit and Play commands, the rule radios and paint.
// Every routed case is one or two lines calling a named handler; the handlers of the later
// features live with those features.
#include "app/main_dialog.h"

#include "window/window_view.h"
#include "app/open_layout.h"
#include "app/board_keys.h"
#include "app/board_menu.h"
#include "app/layout_analysis.h"
#include "play/game_change.h"
#include "play/hint.h"
#include "app/solver_run.h"
#include "app/startup.h"
#include "window/texts.h"
#include "window/layout_on_show.h"
#include "window/ui_mode.h"
#include "editor/editor.h"
#include "play/start_play.h"
#include "play/animation.h"
#include "play/drag.h"
#include "play/keyboard_play.h"
#include "window/window_state.h"
#include "play/playback.h"
#include "window/report_box.h"
#include "window/rule_controls.h"
#include "resources/dialog_template.h"
#include "view/board_marks.h"
#include "view/board_speech.h"
#include "view/render.h"
#include "view/view_geometry.h"

namespace {

// Stores the pointer of a mouse message in view coordinates. The words are read as signed, so
// that a position left of or above the client area (held by a drag) stays negative instead of
// turning into a large number.
void StorePointer(std::intptr_t lParam) {
    viewPointer.x = static_cast<std::int16_t>(PointX(lParam)) - setup.viewRect.left;
    viewPointer.y = static_cast<std::int16_t>(PointY(lParam)) - setup.viewRect.top;
}

int InEditArea() {
    return viewPointer.x >= 0 && viewPointer.x < VIEW_WIDTH && viewPointer.y >= BOARD_TOP &&
           viewPointer.y < VIEW_HEIGHT;
}
int InBoardArea() {
    return viewPointer.x >= BOARD_LEFT && viewPointer.x < VIEW_WIDTH && viewPointer.y >= BOARD_TOP &&
           viewPointer.y < VIEW_HEIGHT;
}

// A mode change can arrive from the keyboard while a piece is held: the held piece goes back
// and the pointer is freed, so that no drag outlives its mode.
void LetGoOfHeldPiece(DialogHandle dialog) {
    if (dialogState.uiMode == Edit) EditCancelDrag(dialog);
    else if (drag.pickedCode != 0) CancelDrag();
}

// Both commands are disabled in Solving and AutoPlay; a stray one there must not touch what
// the search or the playback is using.
int CommandsLocked() { return dialogState.uiMode == Solving || dialogState.uiMode == AutoPlay; }

void Paint(std::uintptr_t wParam) {
    if (setup.backBuffer)
        PaintSurface(reinterpret_cast<PaintHandle>(wParam), setup.backBuffer, setup.viewRect.left, setup.viewRect.top);
}

// A press is taken in the view below the label strip (Edit: palette and board) or on the
// board (Play); the pointer is stored either way.
std::intptr_t EditButtonDown(DialogHandle dialog, std::intptr_t lParam) {
    StorePointer(lParam);
    if (!InEditArea()) return FALSE;
    EditPress(dialog);
    return TRUE;
}

std::intptr_t PlayButtonDown(std::intptr_t lParam) {
    PutDownKeyboardPiece();   // the mouse takes over
    StorePointer(lParam);
    if (!InBoardArea()) return FALSE;
    BeforeGameChange(GAME_MOVE);   // a press on the board starts a move
    PickPiece();
    return TRUE;
}

// A rule switch's radio (a row of RULE_CONTROLS), FALSE for any other id. A hint found under the
// old rules, or still searching under them, goes, and so does a report of the old rules (from the
// box and from Copy).
std::intptr_t RuleRadioCommand(int id) {
    const RuleRadio radio = RuleRadioOf(id);
    if (radio.rule == RULE_SWITCH_COUNT) return FALSE;
    int &rule = *RULE_CONTROLS[radio.rule].value;
    if ((rule != 0) != radio.on) {
        BeforeGameChange(GAME_RULES);
        ClearReport();
    }
    rule = radio.on;
    return TRUE;
}

}   // namespace

namespace {

// The routing table: one case per message, each one or two lines calling a named handler.
std::intptr_t Route(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
    case MSG_INITDIALOG:
        dialogState.mainDialog = dialog;
        InitMainDialog(dialog);
        return TRUE;
    case MSG_CLOSE:
        CancelAnalysis();
        BeforeGameChange(GAME_NEW);
        CloseMainDialog(dialog);
        return TRUE;   // in every mode
    case MSG_PAINT: Paint(wParam); return TRUE;
    case MSG_CTLCOLORSTATIC: return (wParam & 0xFFFF) == ID_HINT ? TRUE : FALSE;   // blue set at start-up
    case MSG_COMMAND:
        switch (static_cast<int>(wParam & 0xFFFF)) {   // the id alone; Enter (1) and Esc (2) do nothing
        case ID_EDIT: EditCommand(dialog); return TRUE;
        case ID_PLAY: PlayCommand(dialog); return TRUE;
        case ID_SOLVE: SolveCommand(dialog); return TRUE;
        case ID_TOP: TopCommand(); return TRUE;
        case ID_STEP_BACK: StepBackCommand(); return TRUE;
        case ID_STEP_FORWARD: StepForwardCommand(); return TRUE;
        case ID_AUTO: AutoCommand(); return TRUE;
        case ID_JAPANESE:
            LanguageSwitch(dialog);
            ShowHintLine(dialog);
            TellBoardToScreenReader();   // the cells' names are in the window's language
            return TRUE;
        case ID_CLEAR_UNDO:
            if (dialogState.uiMode == Edit) {
                ClearOrUndoClear(dialog);
                return TRUE;
            }
            if (dialogState.uiMode == Play) {
                PlayUndo();
                return TRUE;
            }
            return FALSE;
        case ID_COPY: CopyReport(dialog); return TRUE;
        case ID_MENU_OPEN: OpenLayoutCommand(dialog); return TRUE;
        case ID_MENU_SAVE: SaveLayoutCommand(dialog); return TRUE;
        case ID_MENU_COPY: CopyLayoutCommand(dialog); return TRUE;
        case ID_MENU_PASTE: PasteLayoutCommand(dialog); return TRUE;
        case ID_MENU_HOW_HARD: AnalysisCommand(dialog, ASK_HOW_HARD); return TRUE;
        case ID_MENU_HARDEST: AnalysisCommand(dialog, ASK_HARDEST); return TRUE;
        case ID_MENU_RANDOM: AnalysisCommand(dialog, ASK_RANDOM); return TRUE;
        case ID_MENU_HELP: ShowKeys(dialog); return TRUE;
        default: return RuleRadioCommand(static_cast<int>(wParam & 0xFFFF));   // the rule radios, else FALSE
        }
    case MSG_TIMER:
        switch (static_cast<int>(wParam)) {
        case TIMER_ELAPSED: ElapsedTick(dialog); return TRUE;
        case TIMER_STEP: StepTimerTick(); return TRUE;
        case TIMER_EDITDRAG: EditDragTick(dialog); return TRUE;
        case TIMER_UNDO: UndoTimerTick(); return TRUE;
        default: return FALSE;
        }
    case MSG_MOUSEMOVE:
        switch (dialogState.uiMode) {
        case Edit:
            StorePointer(lParam);
            EditPointerMoved();
            return TRUE;
        case Play:
            StorePointer(lParam);
            DragPiece();
            return TRUE;
        default: return FALSE;
        }
    case MSG_LBUTTONDOWN:
        FocusOnViewPress(dialog, lParam);
        switch (dialogState.uiMode) {
        case Edit: return EditButtonDown(dialog, lParam);
        case Play: return PlayButtonDown(lParam);
        default: return FALSE;
        }
    case MSG_LBUTTONUP:
        switch (dialogState.uiMode) {
        case Edit:
            StorePointer(lParam);
            EditDrop(dialog);
            return TRUE;
        case Play:
            StorePointer(lParam);
            DropPiece();
            return TRUE;   // DropPiece frees the pointer
        default: return FALSE;
        }
    case MSG_KEYDOWN:   // Ctrl+V pastes a layout picture in any mode that allows it; the editor takes no other keys
        if (wParam == 'V' && static_cast<unsigned>(lParam) == KEYMOD_CONTROL) {
            PasteLayout(dialog);
            return TRUE;
        }
        if (BoardMenuKey(dialog, static_cast<unsigned>(wParam), static_cast<unsigned>(lParam))) return TRUE;
        switch (dialogState.uiMode) {
        case Edit: return EditKey(dialog, static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        case Play: return PlayKey(dialog, static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        case Solution:
        case AutoPlay: return PlaybackKey(dialog, static_cast<unsigned>(wParam));
        default: return FALSE;
        }
    case MSG_CONTEXTMENU: BoardContextMenu(dialog, lParam); return TRUE;
    case MSG_DROPFILES: OpenDroppedLayout(dialog, reinterpret_cast<const char *>(wParam)); return TRUE;
    case MSG_SETFOCUS: BoardFocusChanged(1); return TRUE;
    case MSG_KILLFOCUS: BoardFocusChanged(0); return TRUE;
    case MSG_KEYBOARD_CUES: SetKeyboardCues(static_cast<int>(wParam)); return TRUE;   // the board's frame follows
    case WM_SOLVER_DONE: SolverDone(dialog); return TRUE;
    case WM_HINT_DONE: HintDone(dialog); return TRUE;
    case WM_ANALYSIS_DONE: AnalysisDone(dialog); return TRUE;
    default: return FALSE;
    }
}

}   // namespace

// After every message it handles, what the controls and the board's marks show is drawn from the
// state once more (a paint or a colour query changes nothing).
std::intptr_t MainDialogProc(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    const std::intptr_t result = Route(dialog, message, wParam, lParam);
    if (!result || message == MSG_PAINT || message == MSG_CTLCOLORSTATIC) return result;
    ShowControlsFromState(dialog);
    if (setup.backBuffer && BoardMarksOutOfDate()) RenderBoard();
    return result;
}

void EditCommand(DialogHandle dialog) {
    if (CommandsLocked()) return;
    CancelAnalysis();   // a new start layout (a paste, a drop, a load) makes its question moot
    BeforeGameChange(GAME_NEW);
    StopAnimation();
    LetGoOfHeldPiece(dialog);
    ShowLayout(puzzle.startLayout);
    ClearRunCounters();
    ClearReport();
    ClearSteps(gameRecord);
    SetUiMode(dialog, Edit);
    RenderBoard();
}

void PlayCommand(DialogHandle dialog) {
    if (CommandsLocked()) return;
    CancelAnalysis();
    BeforeGameChange(GAME_NEW);
    StopAnimation();
    LetGoOfHeldPiece(dialog);
    ShowLayout(puzzle.startLayout);
    StartPlay();
    ClearRunCounters();
    ClearReport();
    SetUiMode(dialog, Play);
    RenderBoard();
}
