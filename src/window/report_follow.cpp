// Finds the line of a step in reportText: the step lines follow the "Solution:" line, one per step,
// each starting with its number (right-aligned) and a colon.
#include "window/report_follow.h"

#include <string>

#include "window/window_state.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"

namespace {

constexpr const char *SOLUTION_HEADER = "Solution:";

// Line number (from 0) of step `step`, or -1 when the report has none.
int StepLine(int step) {
    if (step <= 0) return -1;
    int line = 0, headerLine = -1;
    std::size_t start = 0;
    while (start < reportState.reportText.size()) {
        std::size_t end = reportState.reportText.find("\r\n", start);
        if (end == std::string::npos) end = reportState.reportText.size();
        const std::string text = reportState.reportText.substr(start, end - start);
        if (headerLine < 0 && text == SOLUTION_HEADER) headerLine = line;
        if (headerLine >= 0 && line == headerLine + step) {
            const std::size_t number = text.find_first_not_of(' ');
            const std::string expected = std::to_string(step) + ":";
            return number != std::string::npos && text.compare(number, expected.size(), expected) == 0 ? line : -1;
        }
        ++line;
        start = end + 2;
    }
    return -1;
}

}   // namespace

void FollowReport(int step) {
    ShowReportFromState(dialogState.mainDialog);   // the line is selected in the text of the state
    SelectTextLine(dialogState.mainDialog, ID_REPORT, StepLine(step));
}
