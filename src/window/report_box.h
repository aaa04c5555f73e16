// The report in the window: the report box and the Copy command.
#pragma once

#include "window/window_state.h"

// Rebuilds reportText for the game record under layout and rules (kind: REPORT_SOLVER or
// REPORT_PLAYER). A solver report, built while Solving, is shown in the box at once; any other
// shows after the message, through ShowReportFromState.
void BuildReport(int kind, const LayoutGrid &layout, RuleFlags rules);
// At a run's start (solver thread): the box is blank while the run searches.
void BlankReportBoxForRun();
// The box shows reportText: set only when it differs from what the box shows, so that a selected
// line stays selected. Not while Solving, when the solver thread writes the report and the box.
void ShowReportFromState(DialogHandle dialog);
void CopyReport(DialogHandle dialog);   // ID_COPY; with no report it says so and copies nothing
// A new game or an edit: the report of the last one goes, from the box and from Copy.
void ClearReport();
