// The report in the window: BuildReport fills reportText, the box is drawn from it after each
// handled message (a run's report while Solving), and Copy puts the same text on the clipboard.
#include "window/report_box.h"

#include "window/texts.h"
#include "model/search_node.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

namespace {

void ShowInReportBox(const std::string &text) {
    reportState.boxText = text;
    SetControlText(dialogState.mainDialog, ID_REPORT, text.c_str());
}

}   // namespace

void BuildReport(int kind, const LayoutGrid &layout, RuleFlags rules) {
    // A solver report is built on the solver thread from the run's own copies of the layout and
    // the rules (equal to the window's, which cannot change while solving).
    int solverKind = kind == REPORT_SOLVER;
    int steps = solverKind ? gameRecord.solutionLength : gameRecord.stepCount;
    reportState.reportText = ComposeReport(solverKind ? REPORT_SOLVER : REPORT_PLAYER, layout, rules, puzzle.lastResult,
                                           steps, RecordPath(gameRecord));
    // A run's report is built in Solving, when the window leaves the box alone: shown here.
    if (solverKind) ShowInReportBox(reportState.reportText);
}

void BlankReportBoxForRun() { ShowInReportBox(std::string()); }

void ShowReportFromState(DialogHandle dialog) {
    if (!dialog || dialogState.uiMode == Solving) return;
    if (reportState.boxText == reportState.reportText) return;   // a new text would drop the selection
    ShowInReportBox(reportState.reportText);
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
