// The report in the window: BuildReport fills reportText, the box is drawn from it after each
// handled message, and Copy puts the same text on the clipboard. Window thread only.
#include "window/report_box.h"

#include "window/texts.h"
#include "model/search_node.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

void BuildReport(int kind, const LayoutGrid &layout, RuleFlags rules, int result) {
    // A solver report is built from the run's own copies of the layout and the rules (equal to the
    // window's, which cannot change while solving).
    int solverKind = kind == REPORT_SOLVER;
    int steps = solverKind ? gameRecord.solutionLength : gameRecord.stepCount;
    reportState.reportText =
        ComposeReport(solverKind ? REPORT_SOLVER : REPORT_PLAYER, layout, rules, result, steps, RecordPath(gameRecord));
}

void ShowReportFromState(DialogHandle dialog) {
    if (!dialog) return;
    if (reportState.boxText == reportState.reportText) return;   // a new text would drop the selection
    reportState.boxText = reportState.reportText;
    SetControlText(dialog, ID_REPORT, reportState.boxText.c_str());
}

void CopyReport(DialogHandle dialog) {
    // With no report the clipboard keeps what it holds.
    if (reportState.reportText.empty()) {
        ShowInformation(dialog, MessageText(MESSAGE_NOTHING_TO_COPY));
        return;
    }
    // A clipboard failure is not reported; the confirmation is shown either way.
    SetClipboardText(reportState.reportText.c_str());
    ShowInformation(dialog, MessageText(MESSAGE_COPIED));
}

void ClearReport() { reportState.reportText.clear(); }
