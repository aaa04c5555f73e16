// The window's side of each rule switch: the setting its radios write, its label's text row and
// its controls, a row per switch in the order of RULE_SWITCHES (model/rules.h).
#pragma once

#include "model/rules.h"
#include "platform/platform.h"

struct RuleControls {
    int *value;     // the switch's setting (window_state.h): 0 No, otherwise Yes
    int labelRow;   // TextRow of its label
    int label;      // control id of the label
    int no, yes;    // control ids of its No and Yes radios
};

// ORDER RuleSwitch
extern const RuleControls RULE_CONTROLS[RULE_SWITCH_COUNT];

// A radio of a rule switch: which switch, and the value it stands for.
struct RuleRadio {
    int rule;   // a RuleSwitch; RULE_SWITCH_COUNT when the id is no rule radio
    int on;     // 1 for the Yes radio, 0 for No
};
RuleRadio RuleRadioOf(int id);

// Checks each switch's radio as its setting stands.
void ShowRuleRadios(DialogHandle dialog);
// Sets every switch's setting to rules (0 or 1) and checks the radios to match.
void TakeRulesIntoSettings(DialogHandle dialog, const RuleFlags &rules);
