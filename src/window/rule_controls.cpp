// The rule switches' controls, read from one table instead of naming each switch.
#include "window/rule_controls.h"

#include "resources/dialog_template.h"
#include "window/texts.h"
#include "window/window_state.h"

// The row index is also the index into RULE_SWITCHES, so both tables must keep the same order.
// Each row points at the live setting, so reads and writes through it need no copying back.
const RuleControls RULE_CONTROLS[RULE_SWITCH_COUNT] = {
    {&settings.continuousMovement, ROW_RULE1, ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES},   // RULE_CONTINUOUS
    {&settings.pushOthers, ROW_RULE2, ID_RULE2_LABEL, ID_RULE2_NO, ID_RULE2_YES},           // RULE_PUSH
};

RuleRadio RuleRadioOf(int id) {
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) {
        if (id == RULE_CONTROLS[s].no) return {s, 0};
        if (id == RULE_CONTROLS[s].yes) return {s, 1};
    }
    // One past the last row: a caller tests rule before indexing RULE_CONTROLS with it.
    return {RULE_SWITCH_COUNT, 0};
}

RuleFlags RulesInForce() {
    RuleFlags rules{};
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) rules.*RULE_SWITCHES[s].flag = *RULE_CONTROLS[s].value;
    return rules;
}

void ShowRuleRadios(DialogHandle dialog) {
    for (const RuleControls &rule : RULE_CONTROLS) SetCheck(dialog, *rule.value == 0 ? rule.no : rule.yes, 1);
}

void TakeRulesIntoSettings(DialogHandle dialog, const RuleFlags &rules) {
    // The settings are written first because ShowRuleRadios reads them back to choose the radios.
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) *RULE_CONTROLS[s].value = RuleOn(rules, s);
    ShowRuleRadios(dialog);
}
