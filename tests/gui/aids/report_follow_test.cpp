// The report box follows the playback: after Top, every Redo and every Undo, and at every tick of
// automatic playback, the line of the step on show is selected and in view; the report itself, and what Copy copies, stay the same.
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "aids_fixture.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "editor/editor.h"

namespace {

// The step lines of a report: those after "Solution:", without their line ends.
std::vector<std::string> StepLines(const std::string &report) {
    std::vector<std::string> lines;
    bool after = false;
    for (std::size_t start = 0; start < report.size();) {
        std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        if (after) lines.push_back(line);
        if (line == "Solution:") after = true;
        start = end + 2;
    }
    return lines;
}

std::string WithNewlines(const std::string &text) {
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lines += text[i];
    return lines;
}

class ReportFollowTest : public AidsTest {
  protected:
    // The selected line lies inside the visible part of the box.
    static bool SelectionInView() {
        auto *edit = qobject_cast<QPlainTextEdit *>(ControlWidgetForTest(dialogState.mainDialog, ID_REPORT));
        return edit && edit->viewport()->rect().contains(edit->cursorRect());
    }
};

TEST_F(ReportFollowTest, TheLineOfTheStepOnShowIsSelected) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    Click(ID_SOLVE);
    WaitWhileSolving();
    ASSERT_EQ(dialogState.uiMode, Solution);
    const std::string report = reportState.reportText;
    const std::vector<std::string> steps = StepLines(report);
    ASSERT_EQ(static_cast<int>(steps.size()), gameRecord.solutionLength);
    EXPECT_EQ(SelectedReportLine(), "");

    for (int k = 1; k <= gameRecord.solutionLength; ++k) {
        Click(ID_STEP_FORWARD);
        ASSERT_GT(FinishStep(), 0);
        ASSERT_EQ(gameRecord.stepCount, k);
        EXPECT_EQ(SelectedReportLine(), steps[k - 1]) << "after Redo to step " << k;
        EXPECT_TRUE(SelectionInView()) << "step " << k;
    }
    for (int k = gameRecord.solutionLength - 1; k >= 1; --k) {
        Click(ID_STEP_BACK);
        ASSERT_GT(FinishStep(), 0);
        ASSERT_EQ(gameRecord.stepCount, k);
        EXPECT_EQ(SelectedReportLine(), steps[k - 1]) << "after Undo to step " << k;
        EXPECT_TRUE(SelectionInView()) << "step " << k;
    }
    Click(ID_TOP);
    EXPECT_EQ(SelectedReportLine(), "");
    EXPECT_TRUE(SelectionInView());   // the cursor, at the start, is in view

    EXPECT_EQ(reportState.reportText, report);
    EXPECT_EQ(Text(ID_REPORT), WithNewlines(report));
    Click(ID_COPY);
    EXPECT_EQ(ClipboardTextForTest(), WithNewlines(report));
}

// Automatic playback: at every tick the selected line is the line of the step the counter shows,
// from the first frame of each step on.
TEST_F(ReportFollowTest, AutoKeepsTheLineInStepWithTheCounter) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    DefineLayout(LayoutFromPicture({"*@@*", "*@@*", "|--|", "|..|", "*..*"}));
    Click(ID_SOLVE);
    WaitWhileSolving();
    ASSERT_EQ(dialogState.uiMode, Solution);
    const std::vector<std::string> steps = StepLines(reportState.reportText);
    ASSERT_EQ(static_cast<int>(steps.size()), gameRecord.solutionLength);
    ASSERT_GT(gameRecord.solutionLength, 5);

    Click(ID_AUTO);
    ASSERT_EQ(dialogState.uiMode, AutoPlay);
    std::vector<int> sampled(static_cast<std::size_t>(gameRecord.solutionLength) + 1, 0);
    for (int ticks = 0; dialogState.uiMode == AutoPlay && ticks < 100 * gameRecord.solutionLength; ++ticks) {
        ASSERT_EQ(Text(ID_STEP_OF),
                  std::to_string(gameRecord.stepCount) + " / " + std::to_string(gameRecord.solutionLength));
        ASSERT_GE(gameRecord.stepCount, 1);
        ASSERT_EQ(SelectedReportLine(), steps[static_cast<std::size_t>(gameRecord.stepCount) - 1])
            << "at step " << gameRecord.stepCount;
        ++sampled[static_cast<std::size_t>(gameRecord.stepCount)];
        Tick(TIMER_STEP);
    }
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(gameRecord.stepCount, gameRecord.solutionLength);
    EXPECT_EQ(SelectedReportLine(), steps.back());
    for (int k = 1; k <= gameRecord.solutionLength; ++k)
        EXPECT_GT(sampled[static_cast<std::size_t>(k)], 0) << "step " << k;
}

}   // namespace
