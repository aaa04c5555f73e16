// The report text, with the path chain built by hand in a small pool.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "report/report.h"

namespace {

// Mailbox indices of the squares used below.
constexpr int A4 = 20, B4 = 21, A5 = 25, B5 = 26, C5 = 27, D5 = 28, B3 = 16;

// A pool of a few nodes holding one path, handed to the report.
class Report : public ::testing::Test {
  protected:
    std::vector<SearchNode> pool;

    NodePath Path(NodeRef first, NodeRef goal) const {
        return NodePath{pool.data(), static_cast<int>(pool.size()), first, goal};
    }

    // Links nodes 0 .. moves.size() along next; the last node is the goal. Returns the goal.
    NodeRef Chain(const std::vector<std::pair<int, int>> &moves) {
        pool.assign(moves.size() + 1, SearchNode{});
        for (size_t i = 0; i < moves.size(); ++i) {
            pool[i].moveFrom = static_cast<std::int8_t>(moves[i].first);
            pool[i].moveTo = moves[i].second;
            pool[i].next = static_cast<NodeRef>(i + 1);
        }
        pool.back().next = NO_NODE;
        return static_cast<NodeRef>(moves.size());
    }
};

// Rows 1 and 2 empty, the big piece at B3, small pieces at B5 and C5.
const LayoutGrid EXAMPLE = {0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 41, 0, 0, 42, 43, 0, 0, 10, 10, 0};
const std::vector<std::pair<int, int>> EXAMPLE_MOVES = {{B5, A5}, {A5, A4}, {C5, D5}, {B3, B4}};

}   // namespace

TEST_F(Report, WorkedExampleUnderBothSettingsOfContinuousMovement) {
    const NodeRef goal = Chain(EXAMPLE_MOVES);
    EXPECT_EQ(ComposeReport(REPORT_PLAYER, EXAMPLE, {1, 0}, 2, 3, Path(0, goal)),
              "....\r\n....\r\n.@@.\r\n.@@.\r\n.**.\r\n"
              "Rule: Yes,No\r\n"
              "Yourself: 3 Steps.\r\n"
              "Solution:\r\n"
              "  1: B5 A5 A4\r\n"
              "  2: C5 D5\r\n"
              "  3: B3 B4\r\n");
    EXPECT_EQ(ComposeReport(REPORT_PLAYER, EXAMPLE, {0, 0}, 2, 4, Path(0, goal)),
              "....\r\n....\r\n.@@.\r\n.@@.\r\n.**.\r\n"
              "Rule: No,No\r\n"
              "Yourself: 4 Steps.\r\n"
              "Solution:\r\n"
              "  1: B5 A5\r\n"
              "  2: A5 A4\r\n"
              "  3: C5 D5\r\n"
              "  4: B3 B4\r\n");
}

TEST_F(Report, FailedRunsEndWithTheirMessage) {
    const NodeRef goal = Chain(EXAMPLE_MOVES);
    const std::string head = "....\r\n....\r\n.@@.\r\n.@@.\r\n.**.\r\nRule: Yes,Yes\r\n";
    const std::pair<int, const char *> cases[] = {
        {0, "Cells overflow.\r\n"}, {1, "Unsolvable.\r\n"}, {3, "Canceled.\r\n"}};
    for (auto [result, message] : cases)
        EXPECT_EQ(ComposeReport(REPORT_SOLVER, EXAMPLE, {1, 1}, result, 7, Path(0, goal)), head + message);
}

TEST_F(Report, SolverHeaderAndAPathWithoutMoves) {
    const NodeRef goal = Chain({});
    EXPECT_EQ(ComposeReport(REPORT_SOLVER, CLASSIC_LAYOUT, {0, 1}, 2, 0, Path(goal, goal)),
              "|@@|\r\n|@@|\r\n|--|\r\n|**|\r\n*..*\r\nRule: No,Yes\r\nOptimal: 0 Steps.\r\nSolution:\r\n");
}

TEST_F(Report, ContinuationFollowsThePieceAndEndsWhenAnotherMoves) {
    // A5 to A4 and back on one line; B5 moves; then A5 again starts a new line.
    const NodeRef goal = Chain({{A5, A4}, {A4, A5}, {B5, C5}, {A5, A4}});
    const std::string text = ComposeReport(REPORT_PLAYER, EXAMPLE, {1, 0}, 2, 3, Path(0, goal));
    EXPECT_NE(text.find("Solution:\r\n  1: A5 A4 A5\r\n  2: B5 C5\r\n  3: A5 A4\r\n"), std::string::npos) << text;
}

TEST_F(Report, CountersWidenAndLongReportsAreWhole) {
    std::vector<std::pair<int, int>> moves;
    for (int i = 0; i < 1005; ++i) moves.push_back(i % 2 == 0 ? std::pair{A5, A4} : std::pair{A4, A5});
    const NodeRef goal = Chain(moves);
    const std::string text = ComposeReport(REPORT_PLAYER, EXAMPLE, {0, 0}, 2, 1005, Path(0, goal));
    for (const char *line : {"\r\n  1: A5 A4\r\n", "\r\n  9: A5 A4\r\n", "\r\n 10: A4 A5\r\n", "\r\n 99: A5 A4\r\n",
                             "\r\n100: A4 A5\r\n", "\r\n999: A5 A4\r\n", "\r\n1000: A4 A5\r\n", "\r\n1005: A5 A4\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_GT(text.size(), 1999u);
    EXPECT_EQ(text.substr(text.size() - 15), "\r\n1005: A5 A4\r\n") << "the last step, then the end";
}

TEST_F(Report, BrokenChainStopsAtItsEnd) {
    NodeRef goal = Chain(EXAMPLE_MOVES);
    pool[1].next = NO_NODE;   // never reaches the goal
    const std::string cut = ComposeReport(REPORT_PLAYER, EXAMPLE, {0, 0}, 2, 4, Path(0, goal));
    EXPECT_NE(cut.find("  2: A5 A4\r\n"), std::string::npos);
    EXPECT_EQ(cut.find("  3:"), std::string::npos);
    pool[1].next = 1u << 30;   // outside the pool
    EXPECT_EQ(ComposeReport(REPORT_PLAYER, EXAMPLE, {0, 0}, 2, 4, Path(0, goal)), cut);
}
