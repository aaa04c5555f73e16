// The report in the window: the report box and the Copy command.
#pragma once

#include <string>

#include "app/app_state.h"

extern std::string reportText;   // the last report; the only source of the box and the clipboard

// Rebuilds reportText from the program state and shows it in the report box.
void BuildReport(int kind);
void CopyReport(DialogHandle dialog);   // 1027
