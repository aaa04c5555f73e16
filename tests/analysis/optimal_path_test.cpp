// The optimal path read off an analysis: every single-cell move of it is one the solver's own
// successor generation makes, its moves grouped into steps as the report groups them number the
// layout's count, and where the solver itself can solve the layout, as many steps as its optimum.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/optimal_path.h"
#include "analysis/set_analysis.h"
#include "layout_picture.h"
#include "model/core_state.h"
#include "report/report.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "solver/store.h"
#include "solver/test_access.h"

namespace {

using analysis::OptimalPath;
using analysis::PathPosition;

// The layout whose search overflows the store under both rules, 11 steps by the analysis.
const LayoutGrid OVERFLOWING = LayoutFromPicture({"*@@*", "*@@*", "|..|", "|..|", "*--*"});
constexpr RuleFlags BOTH_RULES = {1, 1};

std::unique_ptr<analysis::SetAnalysis> AnalysisOf(const LayoutGrid &layout, const RuleFlags &rules) {
    return analysis::AnalyseSet(*analysis::SetOfLayout(layout), analysis::RuleBit(rules), nullptr);
}

class OptimalPathTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(AllocateSolverMemory(nullptr, nullptr), 1); }
    static void TearDownTestSuite() { FreeSolverMemory(); }

    static std::string Drawing(const MailboxBoard &board) {
        std::string text;
        for (int m : cellToMailbox) text += KIND_SYMBOLS[board[m] / 10];
        return text;
    }
    static std::string Drawing(const LayoutGrid &layout) {
        MailboxBoard board = EmptyMailboxBoard();
        LayoutToMailbox(layout, board);
        return Drawing(board);
    }
    // What the solver's successor generation stores from `from` by one move under the push rule:
    // the next level and, when one move reaches it, the goal.
    static std::set<std::string> SolverSuccessors(const LayoutGrid &from, int push) {
        workBoard = EmptyMailboxBoard();
        StartSearchState(from, {0, push});
        EXPECT_EQ(StorePosition(0, 0, NO_NODE), 1);
        EXPECT_EQ(ExpandNode(levelList[currentLevel][0]), 1);
        std::set<std::string> reached;
        MailboxBoard board = EmptyMailboxBoard();
        for (int k = 0; k < levelFill[nextLevel]; ++k) {
            DecodeNode(board, StoredNode(levelList[nextLevel][k]), pieceRanges);
            reached.insert(Drawing(board));
        }
        if (goalNode != NO_NODE) {
            DecodeNode(board, StoredNode(goalNode), pieceRanges);
            reached.insert(Drawing(board));
        }
        return reached;
    }
    // Each move of path is one the solver makes from its position, and the named piece's move.
    static void ExpectReplaysMoveByMove(const std::vector<PathPosition> &path, const RuleFlags &rules) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "move " << i << " from " << Drawing(path[i].layout));
            EXPECT_EQ(SolverSuccessors(path[i].layout, rules.pushOthers).count(Drawing(path[i + 1].layout)), 1u);
            workBoard = EmptyMailboxBoard();
            LayoutToMailbox(path[i].layout, workBoard);
            activeRules = rules;
            movedCount = 0;
            const int code = path[i].layout[mailboxToCell[path[i].moveFrom]];
            ASSERT_EQ(MovePiece(code, path[i].moveFrom, path[i].moveTo - path[i].moveFrom, 1), 1);
            EXPECT_EQ(Drawing(workBoard), Drawing(path[i + 1].layout));
        }
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(LayoutIsSolved(path.back().layout), 1);
    }
};

TEST_F(OptimalPathTest, OverflowingLayoutReplaysInElevenSteps) {
    ASSERT_EQ(RunSearch(OVERFLOWING, BOTH_RULES), Overflow);   // the case the path stands in for
    const auto result = AnalysisOf(OVERFLOWING, BOTH_RULES);
    const std::vector<PathPosition> path = OptimalPath(OVERFLOWING, BOTH_RULES, *result);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Drawing(path.front().layout), Drawing(OVERFLOWING));
    EXPECT_EQ(analysis::PathSteps(path, BOTH_RULES), 11);
    ExpectReplaysMoveByMove(path, BOTH_RULES);

    ASSERT_EQ(analysis::WritePathToNodePool(path, BOTH_RULES), 1);
    EXPECT_EQ(solutionLength, 11);
    const std::string report =
        ComposeReport(REPORT_SOLVER, OVERFLOWING, BOTH_RULES, Solved, solutionLength, firstNode, goalNode);
    EXPECT_NE(report.find("Rule: Yes,Yes\r\nOptimal: 11 Steps.\r\nSolution:\r\n  1: "), std::string::npos) << report;
    EXPECT_NE(report.find("\r\n 11: "), std::string::npos) << report;
    EXPECT_EQ(report.find("\r\n 12: "), std::string::npos) << report;
}

// Under every combination, on layouts the solver solves: the path is as short as the solver's.
TEST_F(OptimalPathTest, AsManyStepsAsTheSolversOptimum) {
    const LayoutGrid layouts[] = {
        CLASSIC_LAYOUT,
        LayoutFromPicture({"|@@.", "|@@*", "|--|", "|.||", "**|*"}),   // hardest of its set everywhere
        LayoutFromPicture({"*..*", "|@@|", "|@@|", "*--*", "****"}),
    };
    for (const LayoutGrid &layout : layouts) {
        for (const RuleFlags rules : {RuleFlags{0, 0}, RuleFlags{0, 1}, RuleFlags{1, 0}, RuleFlags{1, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << Drawing(layout) << " rules " << rules.continuousMovement << "," << rules.pushOthers);
            ASSERT_EQ(RunSearch(layout, rules), Solved);
            const int optimum = solutionLength;
            const std::vector<PathPosition> path = OptimalPath(layout, rules, *AnalysisOf(layout, rules));
            EXPECT_EQ(analysis::PathSteps(path, rules), optimum);
            ExpectReplaysMoveByMove(path, rules);
        }
    }
}

TEST_F(OptimalPathTest, GoalUnsolvableAndOtherSets) {
    const LayoutGrid goal = LayoutFromPicture({"|..|", "|--|", "****", "*@@*", "*@@*"});
    const auto classic = AnalysisOf(CLASSIC_LAYOUT, BOTH_RULES);
    std::uint32_t index = 0;   // the first unsolvable layout of the classic set
    while (index < classic->LayoutCount() && classic->Steps(BOTH_RULES, index) >= 0) ++index;
    ASSERT_LT(index, classic->LayoutCount());
    const LayoutGrid unsolvable = classic->LayoutAt(index);
    ASSERT_EQ(RunSearch(unsolvable, BOTH_RULES), Unsolvable);
    EXPECT_TRUE(OptimalPath(unsolvable, BOTH_RULES, *classic).empty());

    const auto goalAnalysis = AnalysisOf(goal, BOTH_RULES);
    const std::vector<PathPosition> atGoal = OptimalPath(goal, BOTH_RULES, *goalAnalysis);
    ASSERT_EQ(atGoal.size(), 1u);
    EXPECT_EQ(analysis::PathSteps(atGoal, BOTH_RULES), 0);
    EXPECT_TRUE(OptimalPath(CLASSIC_LAYOUT, BOTH_RULES, *goalAnalysis).empty()) << "another set's analysis";
    EXPECT_TRUE(OptimalPath(goal, {0, 0}, *goalAnalysis).empty()) << "counts of other rules";
}

}   // namespace
