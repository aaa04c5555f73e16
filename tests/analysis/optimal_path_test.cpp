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
#include "report/report.h"
#include "solver/moves.h"
#include "solver/search_context.h"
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

// The tests' search: the reference successors, the overflowing search and the path written back.
SearchContext search;

class OptimalPathTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(AllocateSolverMemory(search, nullptr, nullptr), 1); }
    static void TearDownTestSuite() { FreeSolverMemory(search); }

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
        search.board.workBoard = EmptyMailboxBoard();
        StartSearchState(search, from, {0, push});
        EXPECT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
        EXPECT_EQ(ExpandNode(search, search.levelList[search.currentLevel][0]), 1);
        std::set<std::string> reached;
        MailboxBoard board = EmptyMailboxBoard();
        for (int k = 0; k < search.levelFill[search.nextLevel]; ++k) {
            DecodeNode(board, StoredNode(search, search.levelList[search.nextLevel][k]), search.pieceRanges);
            reached.insert(Drawing(board));
        }
        if (search.goalNode != NO_NODE) {
            DecodeNode(board, StoredNode(search, search.goalNode), search.pieceRanges);
            reached.insert(Drawing(board));
        }
        return reached;
    }
    // Each move of path is one the solver makes from its position, and the named piece's move.
    static void ExpectReplaysMoveByMove(const std::vector<PathPosition> &path, const RuleFlags &rules) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "move " << i << " from " << Drawing(path[i].layout));
            EXPECT_EQ(SolverSuccessors(path[i].layout, rules.pushOthers).count(Drawing(path[i + 1].layout)), 1u);
            MoveBoard board;
            LayoutToMailbox(path[i].layout, board.workBoard);
            board.activeRules = rules;
            const int code = path[i].layout[mailboxToCell[path[i].moveFrom]];
            ASSERT_EQ(MovePiece(board, code, path[i].moveFrom, path[i].moveTo - path[i].moveFrom, 1), 1);
            EXPECT_EQ(Drawing(board.workBoard), Drawing(path[i + 1].layout));
        }
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(LayoutIsSolved(path.back().layout), 1);
    }
};

TEST_F(OptimalPathTest, OverflowingLayoutReplaysInElevenSteps) {
    ASSERT_EQ(RunSearch(search, OVERFLOWING, BOTH_RULES), Overflow);   // the case the path stands in for
    const auto result = AnalysisOf(OVERFLOWING, BOTH_RULES);
    MoveBoard board;
    const std::vector<PathPosition> path = OptimalPath(board, OVERFLOWING, BOTH_RULES, *result);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(Drawing(path.front().layout), Drawing(OVERFLOWING));
    EXPECT_EQ(analysis::PathSteps(path, BOTH_RULES), 11);
    ExpectReplaysMoveByMove(path, BOTH_RULES);

    // The overflowed search answered in its own context, its path as a solved search leaves it.
    ASSERT_EQ(analysis::SolutionFromAnalysis(search, OVERFLOWING, BOTH_RULES, *result), Solved);
    EXPECT_EQ(search.solutionLength, 11);
    EXPECT_EQ(search.board.activeRules.pushOthers, 1);
    const std::string report = ComposeReport(REPORT_SOLVER, OVERFLOWING, BOTH_RULES, Solved, search.solutionLength,
                                             NodePath{search.nodePool, POOL_SLOTS, search.firstNode, search.goalNode});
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
            ASSERT_EQ(RunSearch(search, layout, rules), Solved);
            const int optimum = search.solutionLength;
            MoveBoard board;
            const std::vector<PathPosition> path = OptimalPath(board, layout, rules, *AnalysisOf(layout, rules));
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
    ASSERT_EQ(RunSearch(search, unsolvable, BOTH_RULES), Unsolvable);
    MoveBoard board;
    EXPECT_TRUE(OptimalPath(board, unsolvable, BOTH_RULES, *classic).empty());

    const auto goalAnalysis = AnalysisOf(goal, BOTH_RULES);
    const std::vector<PathPosition> atGoal = OptimalPath(board, goal, BOTH_RULES, *goalAnalysis);
    ASSERT_EQ(atGoal.size(), 1u);
    EXPECT_EQ(analysis::PathSteps(atGoal, BOTH_RULES), 0);

    // What the answer to an overflow says of each: only the analysis's own unsolvable layout is
    // unsolvable; counts that are not the layout's give no answer.
    struct Case {
        const char *what;
        LayoutGrid layout;
        RuleFlags rules;
        const analysis::SetAnalysis &counts;
        SolveResult expected;
    };
    const Case cases[] = {
        {"unsolvable", unsolvable, BOTH_RULES, *classic, Unsolvable},
        {"at the goal", goal, BOTH_RULES, *goalAnalysis, Solved},
        {"another set's analysis", CLASSIC_LAYOUT, BOTH_RULES, *goalAnalysis, Overflow},
        {"counts of other rules", goal, {0, 0}, *goalAnalysis, Overflow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(analysis::SolutionFromAnalysis(search, c.layout, c.rules, c.counts), c.expected);
        if (c.expected != Solved) { EXPECT_TRUE(OptimalPath(board, c.layout, c.rules, c.counts).empty()); }
    }
    EXPECT_EQ(search.solutionLength, 0) << "the goal's answer: a path of no steps";
}

}   // namespace
