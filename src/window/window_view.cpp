// The controls drawn from the state (see window_view.h).
#include "window/window_view.h"

#include "window/counters.h"
#include "window/texts.h"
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

void ShowPlay(DialogHandle dialog) {
    ShowPlayStepsCounter(dialog, gameRecord.stepCount);
    ShowPlayCaption(dialog);
    // Undo while a step can be taken back (a press while one slides back is ignored by the command).
    Enable(dialog, ID_CLEAR_UNDO, gameRecord.stepCount != 0);
    // The rules lock while a game has steps.
    for (int id = ID_RULE1_LABEL; id <= ID_RULE2_YES; ++id) Enable(dialog, id, gameRecord.stepCount == 0);
}

// Solution: Top and Undo while the step on show is past the path's start, Redo and Auto while it is
// short of its end (the counter's "step / length") (a press while a step slides is ignored by the command, and the button keeps the focus).
void ShowSolution(DialogHandle dialog) {
    const int shown = gameRecord.currentNode != NO_NODE;
    const int back = shown && gameRecord.stepCount != 0,
              forward = shown && gameRecord.stepCount < gameRecord.solutionLength;
    Enable(dialog, ID_TOP, back);
    Enable(dialog, ID_STEP_BACK, back);
    Enable(dialog, ID_STEP_FORWARD, forward);
    Enable(dialog, ID_AUTO, forward);
}

// Edit: the Clear button reads Undo while the last Clear can be taken back.
void ShowEdit(DialogHandle dialog) {
    SetControlText(dialog, ID_CLEAR_UNDO, RowText(ClearCanBeUndone(currentLayout) ? ROW_UNDO : ROW_CLEAR));
}

}   // namespace

void ShowControlsFromState(DialogHandle dialog) {
    if (!dialog) return;
    if (uiMode == Edit) ShowEdit(dialog);
    else if (uiMode == Play) ShowPlay(dialog);
    else if (uiMode == Solution) ShowSolution(dialog);
}
