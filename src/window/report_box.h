// The report in the window: the report box and the Copy command.
#pragma once

#include "window/window_state.h"

// Rebuilds reportText for the game record under layout and rules (kind: REPORT_SOLVER or
// REPORT_PLAYER) and shows it in the report box.
void BuildReport(int kind, const LayoutGrid &layout, RuleFlags rules);
void CopyReport(DialogHandle dialog);   // ID_COPY; with no report it says so and copies nothing
// A new game or an edit: the report of the last one goes, from the box and from Copy.
void ClearReport(DialogHandle dialog);
