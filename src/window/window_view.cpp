// The controls drawn from the state (see window_view.h).
#include "window/window_view.h"

#include "window/counters.h"
#include "window/report_box.h"
#include "window/texts.h"
#include "window/ui_mode.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

namespace {

// Sets a control's enabled state only when it changes: a control that stays enabled keeps its
// focus. A focused control that can no longer act hands the focus to the board, never to the next
// control, which would act on the next key.
void Enable(DialogHandle dialog, int id, int enable) {
    if ((IsControlEnabled(dialog, id) != 0) == (enable != 0)) return;
    if (!enable && ControlHasFocus(dialog, id)) FocusDialogArea(dialog);
    EnableControl(dialog, id, enable);
}

// Whether control `id` can act now: the mode's table, and in Solution the place on the path (Top
// and Undo past its start, Redo and Auto short of its end, the counter's "step / length"; a press
// while a step slides is ignored by the command, and the button keeps the focus).
// The path's place is read in Solution only: while Solving the solver thread writes the path.
int CanAct(int id) {
    if (dialogState.uiMode == Solution && (id == ID_TOP || id == ID_STEP_BACK))
        return gameRecord.currentNode != NO_NODE && gameRecord.stepCount != 0;
    if (dialogState.uiMode == Solution && (id == ID_STEP_FORWARD || id == ID_AUTO))
        return gameRecord.currentNode != NO_NODE && gameRecord.stepCount < gameRecord.solutionLength;
    return ModeEnablesControl(dialogState.uiMode, id);
}

// Edit: the Clear button reads Undo while the last Clear can be taken back.
void ShowEdit(DialogHandle dialog) {
    SetControlText(dialog, ID_CLEAR_UNDO, RowText(ClearCanBeUndone(puzzle.currentLayout) ? ROW_UNDO : ROW_CLEAR));
}

// The counters: the last run's time; in Solution and AutoPlay the step on show of the path's
// length, elsewhere 0 of the last run's length; the steps made and the Play caption while a game
// is set up, played or solved (stepCount is 0 in Edit and Solving, set by the window's thread and
// never by the solver's). In Solution and AutoPlay, where stepCount is the step on show, the steps
// made and the caption stay as the game left them.
void ShowCounters(DialogHandle dialog) {
    const UiMode mode = dialogState.uiMode;
    ShowTimeCounter(dialog, puzzle.runMilliseconds);
    if (mode == Solution || mode == AutoPlay)
        ShowStepOfCounter(dialog, gameRecord.stepCount, gameRecord.solutionLength);
    else ShowStepOfCounter(dialog, 0, puzzle.runLength);
    if (mode == Edit || mode == Play || mode == Solving) {
        ShowPlayStepsCounter(dialog, gameRecord.stepCount);
        ShowPlayCaption(dialog);
    }
}

}   // namespace

void ShowControlsFromState(DialogHandle dialog) {
    if (!dialog) return;
    for (int id = FIRST_CONTROL_ID; id <= LAST_CONTROL_ID; ++id) {
        const int enable = CanAct(id);
        if (enable >= 0) Enable(dialog, id, enable);
    }
    if (dialogState.uiMode == Edit) ShowEdit(dialog);
    ShowCounters(dialog);
    ShowReportFromState(dialog);
}
