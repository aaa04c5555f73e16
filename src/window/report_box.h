// The report in the window: the report box and the Copy command.
#pragma once

#include "window/window_state.h"

// Rebuilds reportText for the game record under layout and rules with that SolveResult (kind:
// REPORT_SOLVER or REPORT_PLAYER); the box shows it after the message, through ShowReportFromState.
void BuildReport(int kind, const LayoutGrid &layout, RuleFlags rules, int result);
// The box shows reportText: set only when it differs from what the box shows, so that a selected
// line stays selected.
void ShowReportFromState(DialogHandle dialog);
void CopyReport(DialogHandle dialog);   // ID_COPY; with no report it says so and copies nothing
// A new game or an edit: the report of the last one goes, from the box and from Copy.
void ClearReport();
