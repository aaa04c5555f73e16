// The solver's optimal solution of the classic layout, replayed by pointer drags move by move,
// reaches the goal in the same number of steps and gives the same report but for its header.
#include <string>
#include <utility>
#include <vector>

#include "model/search_node.h"
#include "window/window_state.h"
#include "play_fixture.h"
#include "report/report.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "editor/editor.h"

namespace {

constexpr int DRAG_DISTANCE = 45;   // past every release threshold, short of a crossing

// The report with its header line ("Optimal: ..." / "Yourself: ...") taken out.
std::string WithoutHeader(const std::string &report) {
    std::size_t start = report.find("Rule: ");
    std::size_t header = report.find("\r\n", start) + 2;
    std::size_t end = report.find("\r\n", header);
    return report.substr(0, header) + report.substr(end);
}

using SolutionReplayTest = PlayTest;

TEST_F(SolutionReplayTest, DraggingTheOptimalMovesReachesTheGoalWithTheSolversSteps) {
    for (int continuous : {0, 1}) {
        for (int push : {0, 1}) {
            SCOPED_TRACE("continuous " + std::to_string(continuous) + " push " + std::to_string(push));
            const RuleFlags rules{continuous, push};
            ASSERT_EQ(SolveIntoRecord(CLASSIC_LAYOUT, rules), Solved);
            const int optimum = gameRecord.solutionLength;
            const std::string solverReport =
                ComposeReport(REPORT_SOLVER, CLASSIC_LAYOUT, rules, Solved, optimum, RecordPath(gameRecord));
            std::vector<std::pair<int, int>> moves;   // mailbox anchor before and after
            for (NodeRef node = gameRecord.firstNode; node != gameRecord.goalNode; node = gameRecord.nodes[node].next)
                moves.emplace_back(gameRecord.nodes[node].moveFrom, gameRecord.nodes[node].moveTo);

            settings.continuousMovement = continuous;
            settings.pushOthers = push;
            boxes.clear();
            DefineLayout(CLASSIC_LAYOUT);
            Click(ID_PLAY);
            ASSERT_EQ(dialogState.uiMode, Play);
            for (std::size_t k = 0; k < moves.size(); ++k) {
                int cell = mailboxToCell[moves[k].first];
                DragCell(cell, DirectionOfStep(moves[k].second - moves[k].first), DRAG_DISTANCE);
                ASSERT_EQ(gameRecord.nodeCount, static_cast<int>(k) + 2) << "move " << k;
            }
            EXPECT_EQ(dialogState.uiMode, Solution);
            EXPECT_EQ(gameRecord.stepCount, optimum);
            EXPECT_EQ(gameRecord.solutionLength, optimum);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Congratulations.");
            EXPECT_NE(reportState.reportText.find("Yourself: " + std::to_string(optimum) + " Steps."),
                      std::string::npos);
            EXPECT_EQ(WithoutHeader(reportState.reportText), WithoutHeader(solverReport));
        }
    }
}

}   // namespace
