// The one place where the rules in force become the search's template arguments: C continuous
// movement, P pushing. A new rule switch adds its argument here and to the templates that take it.
#pragma once

#include "model/rules.h"

// Calls f.template operator()<C, P>() for the rules and returns what it returns.
template <typename F>
inline decltype(auto) WithRuleArguments(const RuleFlags &rules, F &&f) {
    if (rules.continuousMovement) {
        if (rules.pushOthers) return f.template operator()<true, true>();
        return f.template operator()<true, false>();
    }
    if (rules.pushOthers) return f.template operator()<false, true>();
    return f.template operator()<false, false>();
}
