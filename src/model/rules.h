// The rule switches: their values (RuleFlags), and the one table of what each switch is called
// where it appears (program option, settings key; its row's place is its place in the Rule line). The window's side of
// each switch (its label's text and its controls) is a table of window/rule_controls.h, in the
// same order.
#pragma once

#include <cstddef>

// "Continuous Movement": a run of moves of one piece counts as one step.
// "Can push other pieces": a moving piece shoves the pieces in its way along.
struct RuleFlags {
    int continuousMovement;   // 0 off, nonzero on
    int pushOthers;           // 0 off, nonzero on
};

// ORDER RuleSwitch: the order of RULE_SWITCHES, of every table of a switch each, and of the
// values in a Rule line ("Rule: X,Y").
enum RuleSwitch : int {
    RULE_CONTINUOUS,   // continuousMovement
    RULE_PUSH,         // pushOthers
    RULE_SWITCH_COUNT
};

struct RuleSwitchRow {
    int RuleFlags::*flag;      // its value in RuleFlags
    const char *name;          // the programs' option is "--NAME[=yes|no]"; the analyses' columns are so named
    const char *settingsKey;   // key in the settings file's section
    int defaultOn;             // without a setting, an option or a Rule line: 1 on, 0 off
};

constexpr RuleSwitchRow RULE_SWITCHES[RULE_SWITCH_COUNT] = {
    {&RuleFlags::continuousMovement, "continuous", "Rule1", 1},   // RULE_CONTINUOUS
    {&RuleFlags::pushOthers, "push", "Rule2", 0},                 // RULE_PUSH
};

// The Rule line as the report writes it: "Rule: " and each switch's word, joined by ",".
constexpr const char RULE_LINE_WORD[] = "Rule";
constexpr const char RULE_ON_WORD[] = "Yes";
constexpr const char RULE_OFF_WORD[] = "No";

// Every row filled, each field of RuleFlags named by one row, and RuleFlags nothing but the switches.
constexpr bool RuleTableIsWhole() {
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) {
        if (RULE_SWITCHES[s].flag == nullptr || RULE_SWITCHES[s].settingsKey == nullptr ||
            RULE_SWITCHES[s].name == nullptr)
            return false;
        for (int t = 0; t < s; ++t)
            if (RULE_SWITCHES[t].flag == RULE_SWITCHES[s].flag) return false;
    }
    return true;
}
static_assert(RuleTableIsWhole(), "one row for each field of RuleFlags");
static_assert(sizeof(RuleFlags) == RULE_SWITCH_COUNT * sizeof(int), "RuleFlags holds the switches and nothing else");

constexpr int RuleOn(const RuleFlags &rules, int s) { return rules.*RULE_SWITCHES[s].flag != 0; }

// The rules when nothing sets them: the settings' defaults.
constexpr RuleFlags DefaultRules() {
    RuleFlags rules{};
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) rules.*RULE_SWITCHES[s].flag = RULE_SWITCHES[s].defaultOn;
    return rules;
}
constexpr RuleFlags DEFAULT_RULES = DefaultRules();

// The rule combinations, numbered with the first switch as the highest bit (2 for continuous
// movement plus 1 for pushing): the one numbering of the solver's and the analysis's instances.
constexpr int RULE_COMBINATIONS = 1 << RULE_SWITCH_COUNT;

constexpr int RuleCombination(const RuleFlags &rules) {
    int index = 0;
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) index = index * 2 + RuleOn(rules, s);
    return index;
}

constexpr RuleFlags RulesOfCombination(int index) {
    RuleFlags rules{};
    for (int s = RULE_SWITCH_COUNT - 1; s >= 0; --s, index >>= 1) rules.*RULE_SWITCHES[s].flag = index & 1;
    return rules;
}

static_assert(RuleCombination(RuleFlags{1, 0}) == 2 && RuleCombination(RuleFlags{0, 1}) == 1,
              "continuous is 2, push 1");
static_assert(RuleCombination(RulesOfCombination(RULE_COMBINATIONS - 1)) == RULE_COMBINATIONS - 1);
