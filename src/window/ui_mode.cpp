// The mode machine: SetUiMode stores the mode and brings the enabled states and the
// mode-dependent captions of the controls into line, row by row of MODE_TABLE.
#include "window/ui_mode.h"

#include "window/window_state.h"
#include "window/rule_controls.h"
#include "window/texts.h"
#include "resources/dialog_template.h"

namespace {

// What a row of the table sets on its controls.
enum RowKind : int {
    ENABLE,    // values: OFF, ON, ON_AT_NO_STEP or ON_WITH_STEP
    CAPTION,   // values: a TextRow, or NO_TEXT for the empty string
};

constexpr int OFF = 0;
constexpr int ON = 1;
constexpr int ON_AT_NO_STEP = 2;   // enabled while gameRecord.stepCount is 0 (the rules lock during a game)
constexpr int ON_WITH_STEP = 3;    // enabled while gameRecord.stepCount is not 0 (Play's Undo: a step to take back)
constexpr int NO_TEXT = -1;
constexpr int EVERY_RULE_CONTROL = -1;   // firstId of the row for every rule switch's label and radios

struct ModeRow {
    int firstId, lastId;   // controls firstId .. lastId
    RowKind kind;
    int value[UI_MODE_COUNT];   // ORDER UiMode: Edit, Play, Solving, Solution, AutoPlay
};

// Applied top to bottom. Group boxes, the report box and the hint line's enabled state never change.
const ModeRow MODE_TABLE[] = {
    {ID_EDIT, ID_PLAY, ENABLE, {ON, ON, OFF, ON, OFF}},    // Edit, Play radios
    {ID_SOLVE, ID_SOLVE, ENABLE, {ON, ON, ON, ON, OFF}},   // Solve / Cancel
    {ID_SOLVE, ID_SOLVE, CAPTION, {ROW_SOLVER, ROW_SOLVER, ROW_CANCEL, ROW_SOLVER, ROW_SOLVER}},
    {ID_TIME, ID_TIME_UNIT, ENABLE, {ON, ON, ON, ON, OFF}},        // seconds
    {ID_TOP, ID_STEP_FORWARD, ENABLE, {OFF, OFF, OFF, ON, OFF}},   // Top, Undo, Redo
    {ID_AUTO, ID_AUTO, ENABLE, {OFF, OFF, OFF, ON, ON}},           // Auto / Pause
    {ID_AUTO, ID_AUTO, CAPTION, {ROW_AUTO, ROW_AUTO, ROW_AUTO, ROW_AUTO, ROW_PAUSE}},
    {ID_STEP_OF, ID_STEP_OF_UNIT, ENABLE, {OFF, OFF, OFF, ON, ON}},       // "n / m Steps"
    {EVERY_RULE_CONTROL, 0, ENABLE, {ON, ON_AT_NO_STEP, OFF, ON, OFF}},   // rule labels, radios (RULE_CONTROLS)
    {ID_JAPANESE, ID_JAPANESE, ENABLE, {ON, ON, OFF, ON, OFF}},           // JPN
    {ID_HINT, ID_HINT, CAPTION, {ROW_HINT_EDIT, ROW_HINT_PLAY, NO_TEXT, NO_TEXT, NO_TEXT}},
    {ID_CLEAR_UNDO, ID_CLEAR_UNDO, ENABLE, {ON, ON_WITH_STEP, OFF, OFF, OFF}},   // Clear / Undo
    {ID_CLEAR_UNDO, ID_CLEAR_UNDO, CAPTION, {ROW_CLEAR, ROW_UNDO, ROW_UNDO, ROW_UNDO, ROW_UNDO}},
    {ID_PLAY_STEPS, ID_PLAY_STEPS_UNIT, ENABLE, {OFF, ON, OFF, OFF, OFF}},   // steps made
    {ID_COPY, ID_COPY, ENABLE, {ON, ON, OFF, ON, OFF}},                      // Copy
};

// The enabled state a row's value gives.
int RowEnables(int value) {
    return value == ON_AT_NO_STEP  ? gameRecord.stepCount == 0
           : value == ON_WITH_STEP ? gameRecord.stepCount != 0
                                   : value == ON;
}

void ApplyModeValue(DialogHandle dialog, const ModeRow &row, int mode, int id) {
    int value = row.value[mode];
    if (row.kind == CAPTION) {
        SetControlText(dialog, id, value == NO_TEXT ? "" : RowText(value));
    } else {
        EnableControl(dialog, id, RowEnables(value));
    }
}

// Whether a row names control `id`: its id range, or every rule switch's label and radios.
int RowNames(const ModeRow &row, int id) {
    if (row.firstId != EVERY_RULE_CONTROL) return id >= row.firstId && id <= row.lastId;
    for (const RuleControls &rule : RULE_CONTROLS)
        if (id == rule.label || id == rule.no || id == rule.yes) return 1;
    return 0;
}

void ApplyModeRow(DialogHandle dialog, const ModeRow &row, int mode) {
    if (row.firstId == EVERY_RULE_CONTROL) {
        for (const RuleControls &rule : RULE_CONTROLS)
            for (int id : {rule.label, rule.no, rule.yes}) ApplyModeValue(dialog, row, mode, id);
        return;
    }
    for (int id = row.firstId; id <= row.lastId; ++id) ApplyModeValue(dialog, row, mode, id);
}

}   // namespace

void SetUiMode(DialogHandle dialog, UiMode mode) {
    if (mode < Edit || mode >= UI_MODE_COUNT) return;
    dialogState.uiMode = mode;
    for (const ModeRow &row : MODE_TABLE) ApplyModeRow(dialog, row, mode);
}

int ModeEnablesControl(UiMode mode, int id) {
    if (mode < Edit || mode >= UI_MODE_COUNT) return -1;
    int enable = -1;   // the last row that names the control decides, as SetUiMode applies them
    for (const ModeRow &row : MODE_TABLE)
        if (row.kind == ENABLE && RowNames(row, id)) enable = RowEnables(row.value[mode]);
    return enable;
}
