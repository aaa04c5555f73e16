// The hint's search without the window: the steps left and the first move from a game's position,
// against the plain search's optimum, including the continuation of the last-moved piece that a
// search from the position alone charges a step for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/hint_search.h"
#include "solver/moves.h"
#include "solver_fixture.h"

namespace {

constexpr int A5 = 16, B5 = 17;
// The small piece moved from A5 into B5, in the big piece's way.
const std::vector<std::string> BEFORE_MOVE = {"....", "....", ".@@.", ".@@.", "*.*."};
const std::vector<std::string> AFTER_MOVE = {"....", "....", ".@@.", ".@@.", ".**."};
// Only the horizontal pieces can move, and never far enough to let the big piece reach the goal.
const std::vector<std::string> UNSOLVABLE = {"@@--", "@@--", "----", "----", "--.."};

int SearchSteps(const LayoutGrid &layout, RuleFlags rules) {
    return RunSearch(search, layout, rules) == Solved ? search.solutionLength : -1;
}

using HintSearch = SolverMemory;

TEST_F(HintSearch, FromTheClassicStartItIsTheOptimumUnderEveryRule) {
    struct Case {
        RuleFlags rules;
        int steps;
    };
    for (const Case &c : {Case{{0, 0}, 116}, Case{{1, 0}, 81}, Case{{0, 1}, 76}, Case{{1, 1}, 58}}) {
        const HintOutcome hint = SearchHint(search, CLASSIC_LAYOUT, c.rules, 0);
        EXPECT_EQ(hint.result, Solved);
        EXPECT_EQ(hint.stepsLeft, c.steps);
        // The move is a single-cell move of a piece of the layout, and it can be made.
        ASSERT_GT(hint.moveFrom, 0);
        const int code = CLASSIC_LAYOUT[mailboxToCell[hint.moveFrom]];
        EXPECT_TRUE(IsAnchorCode(code));
        LayoutToMailbox(CLASSIC_LAYOUT, search.board.workBoard);
        search.board.activeRules = c.rules;
        search.board.movedCount = 0;
        EXPECT_TRUE(MovePiece(search.board, code, hint.moveFrom, hint.moveTo - hint.moveFrom, 1));
    }
}

TEST_F(HintSearch, TheLastMovedPieceMovesOnWithoutAStep) {
    const LayoutGrid position = LayoutFromPicture(AFTER_MOVE);
    const RuleFlags continuous{1, 0};
    const int backSteps = SearchSteps(LayoutFromPicture(BEFORE_MOVE), continuous);
    const int plainSteps = SearchSteps(position, continuous);
    ASSERT_LT(backSteps, plainSteps);

    const HintOutcome hint = SearchHint(search, position, continuous, cellToMailbox[B5]);
    EXPECT_EQ(hint.result, Solved);
    EXPECT_EQ(hint.moveFrom, cellToMailbox[B5]);
    EXPECT_EQ(hint.moveTo, cellToMailbox[A5]);
    EXPECT_EQ(hint.stepsLeft, backSteps);
    ASSERT_EQ(hint.pathLength, 2);   // the piece moves on by one square: its whole continuation
    EXPECT_EQ(hint.path[0], cellToMailbox[B5]);
    EXPECT_EQ(hint.path[1], cellToMailbox[A5]);

    // Without a last move, or without continuous movement, the first step is charged.
    EXPECT_EQ(SearchHint(search, position, continuous, 0).stepsLeft, plainSteps);
    const RuleFlags single{0, 0};
    EXPECT_EQ(SearchHint(search, position, single, cellToMailbox[B5]).stepsLeft, SearchSteps(position, single));
}

TEST_F(HintSearch, ThePathIsTheWholeFirstStepOfThePiece) {
    // The big piece alone at A1: one step of four moves under continuous movement, one move else.
    const LayoutGrid alone = LayoutFromPicture({"@@..", "@@..", "....", "....", "...."});
    const HintOutcome run = SearchHint(search, alone, RuleFlags{1, 0}, 0);
    ASSERT_EQ(run.result, Solved);
    EXPECT_EQ(run.stepsLeft, 1);
    ASSERT_EQ(run.pathLength, 5);
    EXPECT_EQ(run.path[0], run.moveFrom);
    EXPECT_EQ(run.path[1], run.moveTo);
    EXPECT_EQ(run.path[4], cellToMailbox[13]);   // B4: the goal
    for (int i = 1; i < run.pathLength; ++i) {
        const int step = run.path[i] - run.path[i - 1];
        EXPECT_TRUE(step == STEP_UP || step == STEP_DOWN || step == STEP_LEFT || step == STEP_RIGHT) << i;
    }
    const HintOutcome single = SearchHint(search, alone, RuleFlags{0, 0}, 0);
    ASSERT_EQ(single.pathLength, 2);
    EXPECT_EQ(single.path[0], single.moveFrom);
    EXPECT_EQ(single.path[1], single.moveTo);
}

TEST_F(HintSearch, AnUnsolvableOrCancelledSearchNamesNoMove) {
    const HintOutcome unsolvable = SearchHint(search, LayoutFromPicture(UNSOLVABLE), RuleFlags{1, 0}, 0);
    EXPECT_EQ(unsolvable.result, Unsolvable);
    EXPECT_EQ(unsolvable.moveFrom, 0);
    EXPECT_EQ(unsolvable.pathLength, 0);
    search.cancelRequested = 1;
    const HintOutcome cancelled = SearchHint(search, CLASSIC_LAYOUT, RuleFlags{1, 0}, 0);
    EXPECT_EQ(cancelled.result, Canceled);
    EXPECT_EQ(cancelled.moveFrom, 0);
}

}   // namespace
