// Dialog template 101: the main window and its controls, by id.
#pragma once

#include "platform/platform.h"

enum ControlId : int {
    ID_MENU_GROUP = 1001,       // group box "Menu"
    ID_EDIT = 1002,             // push-like radio: Edit mode
    ID_PLAY = 1003,             // push-like radio: Play mode, restart a game
    ID_SOLVE = 1004,            // Solve; Cancel while solving
    ID_TIME = 1005,             // solver time in seconds
    ID_TIME_UNIT = 1006,        // "sec"
    ID_SOLUTION_GROUP = 1007,   // group box "Solution"
    ID_TOP = 1008,              // solution: back to the start
    ID_STEP_BACK = 1009,        // solution: one step back
    ID_STEP_FORWARD = 1010,     // solution: one step forward
    ID_AUTO = 1011,             // solution: automatic playback / pause
    ID_STEP_OF = 1012,          // "%d / %d"
    ID_STEP_OF_UNIT = 1013,     // "Steps"
    ID_RULE_GROUP = 1014,       // group box "Rule"
    ID_RULE1_LABEL = 1015,      // "Continuous Movement"
    ID_RULE1_NO = 1016,
    ID_RULE1_YES = 1017,
    ID_RULE2_LABEL = 1018,   // "Can push other pieces"
    ID_RULE2_NO = 1019,
    ID_RULE2_YES = 1020,
    ID_REPORT = 1021,            // the report box
    ID_JAPANESE = 1022,          // check box "JPN"
    ID_HINT = 1023,              // hint line, drawn in blue
    ID_CLEAR_UNDO = 1024,        // Edit: Clear; Play: undo one step
    ID_PLAY_STEPS = 1025,        // steps made in Play mode
    ID_PLAY_STEPS_UNIT = 1026,   // "Steps"
    ID_COPY = 1027,              // copy the report
};

constexpr int FIRST_CONTROL_ID = ID_MENU_GROUP;
constexpr int LAST_CONTROL_ID = ID_COPY;
constexpr int DIALOG_CONTROL_COUNT = LAST_CONTROL_ID - FIRST_CONTROL_ID + 1;   // the ids run without a gap

extern const DialogTemplate MAIN_DIALOG_TEMPLATE;   // template 101
