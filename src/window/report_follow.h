// The report box follows the playback: the line of the step on show is selected.
#pragma once

// Selects the report line of step `step` (1 = the first step line) and scrolls it into view;
// step 0, or a step the report has no line for, selects nothing. The text stays as it is.
void FollowReport(int step);
