// Dialog template 101: the main window, 421 x 337 dialog units in "MS UI Gothic" 10 pt, and its
// controls in creation order. Run-time captions come from the text tables; these are the
// template's own.
#include "resources/dialog_template.h"

namespace {

constexpr int DIALOG_WIDTH = 421;
constexpr int DIALOG_HEIGHT = 337;
constexpr int DIALOG_FONT_POINTS = 10;

constexpr unsigned TAB = STYLE_TABSTOP;
constexpr unsigned GROUP = STYLE_GROUP;
constexpr unsigned LIVE = STYLE_LIVE;

// ORDER: creation order; a STYLE_GROUP mark starts a new exclusive group of radios.
const ControlTemplate CONTROLS[] = {
    {ID_MENU_GROUP, GroupBox, "Menu", 7, 3, 131, 49, 0},
    {ID_EDIT, PushLikeRadio, "Edit", 15, 14, 36, 23, GROUP},
    {ID_PLAY, PushLikeRadio, "Play", 54, 14, 36, 23, 0},
    {ID_SOLVE, PushButton, "Solve", 93, 14, 36, 23, TAB},
    {ID_TIME, StaticRight, "0.00", 86, 40, 25, 8, 0},
    {ID_TIME_UNIT, Static, "sec", 114, 40, 12, 8, 0},
    {ID_SOLUTION_GROUP, GroupBox, "Solution", 145, 3, 129, 49, 0},
    {ID_TOP, PushButton, "Top", 152, 14, 36, 17, TAB},
    {ID_STEP_BACK, PushButton, "Undo", 192, 14, 36, 17, TAB},
    {ID_STEP_FORWARD, PushButton, "Redo", 232, 14, 36, 17, TAB},
    {ID_AUTO, PushButton, "Auto", 232, 32, 36, 17, TAB},
    {ID_STEP_OF, StaticRight, "0 / 0", 159, 38, 36, 8, 0},
    {ID_STEP_OF_UNIT, Static, "Steps", 198, 38, 19, 8, 0},
    {ID_RULE_GROUP, GroupBox, "Rule", 280, 3, 134, 49, 0},
    {ID_RULE1_LABEL, Static, "Continuous Movement", 287, 19, 75, 8, 0},
    {ID_RULE1_NO, RadioButton, "No", 364, 19, 19, 8, GROUP},
    {ID_RULE1_YES, RadioButton, "Yes", 386, 19, 23, 8, 0},
    {ID_RULE2_LABEL, Static, "Can push other pieces", 287, 37, 75, 8, 0},
    {ID_RULE2_NO, RadioButton, "No", 364, 37, 19, 8, GROUP},
    {ID_RULE2_YES, RadioButton, "Yes", 386, 37, 23, 8, 0},
    {ID_REPORT, ReportEdit, "", 305, 59, 109, 252, TAB},
    {ID_JAPANESE, CheckBox, "JPN", 7, 322, 24, 8, TAB},
    // The hint line has the height of three lines, from below the board view to the window's
    // edge, and reaches to the Clear button, so that the longest analysis answer wraps within
    // it; one line stays level with the row of controls beside it. A screen reader speaks its texts.
    {ID_HINT, Static, "Drag the mouse to move piece.", 50, 309, 136, 28, STYLE_CENTER_VERTICALLY | LIVE},
    {ID_CLEAR_UNDO, PushButton, "Clear", 189, 313, 41, 17, TAB},
    {ID_PLAY_STEPS, StaticRight, "999", 232, 319, 20, 8, 0},
    {ID_PLAY_STEPS_UNIT, Static, "Steps", 255, 319, 19, 8, 0},
    {ID_COPY, PushButton, "Copy", 373, 313, 41, 17, TAB},
};

static_assert(sizeof CONTROLS / sizeof CONTROLS[0] == DIALOG_CONTROL_COUNT, "one entry per control id");

// The Tab ring in reading order, starting at the board view, which has the focus at start: the
// view and the report box beside it, the bottom row, then the three groups of the top row. A
// radio stands for its group.
const int TAB_ORDER[] = {
    DIALOG_AREA_STOP, ID_REPORT, ID_JAPANESE,  ID_CLEAR_UNDO,   ID_COPY,
    ID_EDIT,   // Edit / Play
    ID_SOLVE,         ID_TOP,    ID_STEP_BACK, ID_STEP_FORWARD, ID_AUTO,
    ID_RULE1_NO,   // Continuous Movement: No / Yes
    ID_RULE2_NO,   // Can push other pieces: No / Yes
};

}   // namespace

const DialogTemplate MAIN_DIALOG_TEMPLATE = {
    "Dialog",
    "MS UI Gothic",
    DIALOG_FONT_POINTS,
    DIALOG_WIDTH,
    DIALOG_HEIGHT,
    CONTROLS,
    DIALOG_CONTROL_COUNT,
    TAB_ORDER,
    static_cast<int>(sizeof TAB_ORDER / sizeof TAB_ORDER[0]),
};
