// The analysis against the solver of quib-solve: the same counts for the hardest layouts of each
// rule combination and a spread of others, and the moves the backward search undoes are exactly
// the solver's moves, reversed. The solver runs on the core's program-wide state, so these tests
// run one search at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

#include "analysis/piece_moves.h"
#include "analysis/set_analysis.h"
#include "solver/search_context.h"
#include "model/piece_shapes.h"
#include "solver/moves.h"
#include "solver/solver.h"

namespace {

using analysis::SetAnalysis;

constexpr int SAMPLE = 40;   // layouts spread over the set, beside its hardest and some unsolvable ones
constexpr int UNSOLVABLE_SAMPLE = 5;

SearchContext search;   // the solver's searches and move primitives of this file

class AgainstSolver : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AllocateSolverMemory(search, nullptr, nullptr)); }
    static void TearDownTestSuite() { FreeSolverMemory(search); }
};

// The solver's count of a layout, -1 for unsolvable.
int SolverSteps(const LayoutGrid &layout, const RuleFlags &rules) {
    const SolveResult result = RunSearch(search, layout, rules);
    EXPECT_NE(result, Overflow);
    return result == Solved ? search.solutionLength : -1;
}

TEST_F(AgainstSolver, HardestAndSampledLayoutsHaveTheSolversCounts) {
    const analysis::PieceSet sets[] = {analysis::CLASSIC_SET, {2, 3, 1}, {5, 1, 1}, {1, 4, 3}, {3, 3, 1}};
    for (const analysis::PieceSet &set : sets) {
        const auto a = analysis::AnalyseSet(set, analysis::ALL_RULES, nullptr);
        ASSERT_NE(a, nullptr);
        for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r) {
            const RuleFlags rules = analysis::RulesOfIndex(r);
            std::vector<std::uint32_t> checked = a->Summary(rules).hardest;
            for (int k = 0; k < SAMPLE; ++k)
                checked.push_back(static_cast<std::uint32_t>((std::uint64_t{a->LayoutCount()} * k + 7919) / SAMPLE %
                                                             a->LayoutCount()));
            int unsolvable = 0;
            for (std::uint32_t i = 0; i < a->LayoutCount() && unsolvable < UNSOLVABLE_SAMPLE; i += 97)
                if (a->Steps(rules, i) < 0) checked.push_back(i), ++unsolvable;
            for (std::uint32_t i : checked)
                ASSERT_EQ(a->Steps(rules, i), SolverSteps(a->LayoutAt(i), rules))
                    << "set " << set.vertical << "," << set.horizontal << "," << set.small << " rules " << r
                    << " layout " << i;
        }
    }
}

// The window analyses on a worker thread while its own solver runs: the two share nothing.
TEST_F(AgainstSolver, AnAnalysisOnAnotherThreadBesideASearch) {
    std::atomic<bool> done{false};
    std::unique_ptr<SetAnalysis> classic;
    std::thread worker([&] {
        classic = analysis::AnalyseSet(analysis::CLASSIC_SET, analysis::ALL_RULES, nullptr);
        done = true;
    });
    int searches = 0;
    do {
        const RuleFlags rules = analysis::RulesOfIndex(searches++ % analysis::RULE_COMBINATIONS);
        ASSERT_EQ(RunSearch(search, CLASSIC_LAYOUT, rules), Solved);
    } while (!done);
    worker.join();
    ASSERT_NE(classic, nullptr);
    const std::uint32_t index = classic->IndexOf(CLASSIC_LAYOUT);
    for (int r = 0; r < analysis::RULE_COMBINATIONS; ++r)
        EXPECT_EQ(classic->Steps(analysis::RulesOfIndex(r), index),
                  SolverSteps(CLASSIC_LAYOUT, analysis::RulesOfIndex(r)));
}

// A move as (layout before, layout after, the moving piece's anchor bit after).
using Edge = std::tuple<std::uint32_t, std::uint32_t, analysis::Cells>;

analysis::Cells AnchorBitOfMailbox(int mailbox) {
    return analysis::Cells{1} << analysis::BitOfLayoutCell(mailboxToCell[static_cast<std::size_t>(mailbox)]);
}

using Edges = std::vector<Edge>;

Edges Sorted(Edges edges) {
    std::sort(edges.begin(), edges.end());
    return edges;
}

// Every move of every layout by the solver's own move primitives on workBoard.
Edges SolverMoves(const SetAnalysis &a, int push) {
    Edges edges;
    search.board.activeRules = {0, push};
    for (std::uint32_t i = 0; i < a.LayoutCount(); ++i) {
        const LayoutGrid layout = a.LayoutAt(i);
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
            if (!IsAnchorCode(layout[cell])) continue;
            for (int step : DIRECTION_STEPS) {
                LayoutToMailbox(layout, search.board.workBoard);
                search.board.movedCount = 0;
                const int anchor = cellToMailbox[static_cast<std::size_t>(cell)];
                if (!MovePiece(search.board, layout[cell], anchor, step, 1)) continue;
                LayoutGrid after;
                MailboxToLayout(search.board.workBoard, after);
                edges.push_back({i, a.IndexOf(after), AnchorBitOfMailbox(anchor + step)});
            }
        }
    }
    return Sorted(edges);
}

// Every move the analysis undoes, found from the layout after it.
template <bool PUSH>
Edges AnalysisOrigins(const SetAnalysis &a) {
    Edges edges;
    const analysis::LayoutSpace space(a.Set());
    for (std::uint32_t i = 0; i < a.LayoutCount(); ++i) {
        const analysis::Pieces p = space.At(i);
        analysis::ForEachPiece(p, [&](int k, analysis::Cells anchor) {
            analysis::MoveOrigins<PUSH>(p, analysis::Occupied(p), k, anchor,
                                        [&](const analysis::Pieces &origin, analysis::Cells, bool) {
                                            edges.push_back({space.Find(origin), i, anchor});
                                        });
        });
    }
    return Sorted(edges);
}

TEST_F(AgainstSolver, EveryPullIsAReversedPushAndEveryPlainMoveReversesOne) {
    const analysis::PieceSet sets[] = {{2, 2, 1}, {1, 4, 1}, {3, 1, 1}, {0, 3, 1}, {1, 1, 2}};
    for (const analysis::PieceSet &set : sets) {
        SCOPED_TRACE(testing::Message() << "set " << set.vertical << "," << set.horizontal << "," << set.small);
        const auto a = analysis::AnalyseSet(set, 0, nullptr);
        // Each solver move is one edge: no two moves of a piece from one layout lead to the same one.
        const Edges pushes = SolverMoves(*a, 1), plain = SolverMoves(*a, 0);
        EXPECT_TRUE(std::adjacent_find(pushes.begin(), pushes.end()) == pushes.end());
        EXPECT_GT(pushes.size(), plain.size());
        EXPECT_TRUE(AnalysisOrigins<true>(*a) == pushes);   // every origin found once, and only these
        EXPECT_TRUE(AnalysisOrigins<false>(*a) == plain);
    }
}

}   // namespace
