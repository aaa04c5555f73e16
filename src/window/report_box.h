// The report in the window: the report box and the Copy command.
#pragma once

#include "window/window_state.h"

// Rebuilds reportText from the program state and shows it in the report box.
void BuildReport(int kind);
void CopyReport(DialogHandle dialog);   // ID_COPY
