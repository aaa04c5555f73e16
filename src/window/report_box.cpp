// The report in the window: BuildReport fills reportText and the report box; Copy puts the same
// text on the clipboard.
#include "window/report_box.h"

#include "window/texts.h"
#include "model/search_node.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

void BuildReport(int kind) {
    // A solver report is built on the solver thread: it takes the run's own copies of the layout
    // and the rules (equal to the program-wide ones, which cannot change while solving).
    int solverKind = kind == REPORT_SOLVER;
    const LayoutGrid &layout = solverKind ? runLayout : startLayout;
    RuleFlags rules = solverKind ? runRules : RulesInForce();
    int steps = solverKind ? gameRecord.solutionLength : gameRecord.stepCount;
    reportText = ComposeReport(solverKind ? REPORT_SOLVER : REPORT_PLAYER, layout, rules, lastResult, steps,
                               RecordPath(gameRecord));
    SetControlText(mainDialog, ID_REPORT, reportText.c_str());
}

void CopyReport(DialogHandle dialog) {
    // A clipboard failure is not reported; the confirmation is shown either way.
    SetClipboardText(reportText.c_str());
    ShowInformation(dialog, MessageText(MESSAGE_COPIED));
}
