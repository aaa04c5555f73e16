// Stepping through a solution with Top, Undo, Redo and Auto/Pause: a solver solution set on show
// as the solver-finished handler does, and the player's own finished game.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_dialog.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "play_fixture.h"
#include "platform/platform.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "view/render.h"

namespace {

// Three steps with continuous movement on and pushing off: both small pieces out of the way,
// then the big piece down.
const std::vector<std::string> THREE_STEPS = {"....", "....", ".@@.", ".@@.", ".**."};
constexpr int AUTO_WAIT_LIMIT_MS = 10000;

const int STEP_CONTROLS[] = {ID_TOP, ID_STEP_BACK, ID_STEP_FORWARD, ID_AUTO};

std::string StepOf(int step, int length) { return std::to_string(step) + " / " + std::to_string(length); }

class PlaybackTest : public PlayTest {
  protected:
    // Solves the layout on this thread and puts the solution on show.
    void ShowSolverSolution(const LayoutGrid &layout, RuleFlags rules) {
        startLayout = layout;
        Click(ID_PLAY);
        ASSERT_EQ(SolveIntoRecord(startLayout, rules), Solved);
        lastResult = Solved;
        gameRecord.stepCount = 0;
        gameRecord.currentNode = gameRecord.firstNode;
        SetUiMode(mainDialog, Solution);
        SetControlText(mainDialog, ID_STEP_OF, StepOf(0, gameRecord.solutionLength).c_str());
    }

    void ExpectStepControlsEnabled(int enabled) {
        for (int id : STEP_CONTROLS) EXPECT_EQ(Enabled(id), enabled) << id;
    }

    // Moves between two nodes of the path.
    static int MovesBetween(NodeRef from, NodeRef to) {
        int moves = 0;
        for (NodeRef node = from; node != to; node = gameRecord.nodes[node].next) ++moves;
        return moves;
    }

    // Lets automatic playback run on the real timers until it is back in Solution.
    void WaitForAutoPlayToEnd() {
        for (int waited = 0; uiMode == AutoPlay && waited < AUTO_WAIT_LIMIT_MS; waited += 20) ProcessEvents(20);
        ASSERT_EQ(uiMode, Solution);
    }

    // Plays THREE_STEPS to the goal by drags; returns the layouts after each step.
    std::vector<LayoutGrid> PlayThreeStepsByHand() {
        continuousMovement = 1;
        pushOthers = 0;
        startLayout = LayoutFromPicture(THREE_STEPS);
        Click(ID_PLAY);
        std::vector<LayoutGrid> shown = {currentLayout};
        DragCell(17, DIR_LEFT, 40);
        shown.push_back(currentLayout);
        DragCell(18, DIR_RIGHT, 40);
        shown.push_back(currentLayout);
        DragCell(9, DIR_DOWN, 40);
        shown.push_back(currentLayout);
        return shown;
    }
};

TEST_F(PlaybackTest, RedoPlaysEachStepToTheGoalAndThenDoesNothing) {
    // Both rules on: steps of several moves, and moves that push.
    ShowSolverSolution(CLASSIC_LAYOUT, RuleFlags{1, 1});
    const int length = gameRecord.solutionLength;
    ASSERT_GT(length, 0);
    EXPECT_EQ(Text(ID_STEP_OF), StepOf(0, length));
    int multiMoveSteps = 0, pushingSteps = 0;
    for (int step = 1; step <= length; ++step) {
        SCOPED_TRACE(step);
        NodeRef before = gameRecord.currentNode;
        Click(ID_STEP_FORWARD);
        ASSERT_EQ(stepAnimating, 1);
        EXPECT_EQ(Text(ID_STEP_OF), StepOf(step, length));
        ExpectStepControlsEnabled(0);
        int moves = MovesBetween(before, gameRecord.stepTarget);
        multiMoveSteps += moves > 1;
        int ticks = 0, pushed = 0;
        while (stepAnimating && ticks < 1000) {
            // The piece that makes the move is in the list and carries the marker.
            int marked = 0;
            for (int i = 0; i < movingPieceCount; ++i) marked += movingPieces[i].fromCell == pickedCell;
            EXPECT_EQ(marked, 1);
            EXPECT_EQ(pickedCell, mailboxToCell[gameRecord.nodes[gameRecord.currentNode].moveFrom]);
            pushed |= movingPieceCount > 1;
            Tick(TIMER_STEP);
            ++ticks;
        }
        pushingSteps += pushed;
        EXPECT_EQ(ticks, 2 * moves);   // two ticks per forward move, no pause between moves
        EXPECT_EQ(gameRecord.currentNode, gameRecord.stepTarget);
        EXPECT_TRUE(BoardsAgree());
        ExpectStepControlsEnabled(1);
    }
    EXPECT_GT(multiMoveSteps, 0);
    EXPECT_GT(pushingSteps, 0);
    EXPECT_EQ(gameRecord.currentNode, gameRecord.goalNode);
    EXPECT_EQ(currentLayout[GOAL_CELL], BigTopLeft);
    const LayoutGrid atGoal = currentLayout;

    Click(ID_STEP_FORWARD);
    EXPECT_EQ(stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), StepOf(length, length));
    EXPECT_EQ(currentLayout, atGoal);
}

TEST_F(PlaybackTest, OnlyTheStepTimerMovesASlide) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    // The command itself, so that no real timer tick can come in between.
    SendToDialog(mainDialog, MSG_COMMAND, ID_STEP_FORWARD, 0);
    ASSERT_EQ(stepAnimating, 1);
    const int x = slideOffsetX, y = slideOffsetY;
    ASSERT_EQ(std::abs(x) + std::abs(y), 50);   // the first frame drawn at 25, then advanced
    for (int repaint = 0; repaint < 3; ++repaint) RenderBoard();
    EXPECT_EQ(slideOffsetX, x);
    EXPECT_EQ(slideOffsetY, y);
    Tick(TIMER_STEP);
    EXPECT_EQ(std::abs(slideOffsetX) + std::abs(slideOffsetY), 75);
    FinishStep();
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, TopAndUndoMoveBackThroughThePath) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    ASSERT_EQ(gameRecord.solutionLength, 3);
    Click(ID_STEP_BACK);   // at the start: nothing
    EXPECT_EQ(stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 3");

    std::vector<LayoutGrid> shown = {currentLayout};
    for (int step = 0; step < 2; ++step) {
        Click(ID_STEP_FORWARD);
        ASSERT_GT(FinishStep(), 0);
        shown.push_back(currentLayout);
    }
    EXPECT_EQ(Text(ID_STEP_OF), "2 / 3");
    NodeRef atTwo = gameRecord.currentNode;
    Click(ID_STEP_BACK);
    EXPECT_EQ(Text(ID_STEP_OF), "1 / 3");
    EXPECT_EQ(slideForward, 0);
    EXPECT_EQ(FinishStep(), 3 * MovesBetween(gameRecord.stepTarget, atTwo));
    EXPECT_EQ(currentLayout, shown[1]);
    EXPECT_TRUE(BoardsAgree());

    Click(ID_STEP_FORWARD);
    ASSERT_GT(FinishStep(), 0);
    Click(ID_TOP);   // at once, without animation
    EXPECT_EQ(stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 3");
    EXPECT_EQ(gameRecord.currentNode, gameRecord.firstNode);
    EXPECT_EQ(currentLayout, shown[0]);
    EXPECT_TRUE(BoardsAgree());
    ExpectStepControlsEnabled(1);
}

TEST_F(PlaybackTest, AutoPlaysToTheGoalAndHandsTheControlsBack) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    Click(ID_AUTO);
    EXPECT_EQ(uiMode, AutoPlay);
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_PAUSE));
    EXPECT_EQ(Enabled(ID_AUTO), 1);
    for (int id : {ID_TOP, ID_STEP_BACK, ID_STEP_FORWARD, ID_EDIT, ID_PLAY, ID_SOLVE}) EXPECT_EQ(Enabled(id), 0) << id;
    WaitForAutoPlayToEnd();
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_AUTO));
    ExpectStepControlsEnabled(1);
    EXPECT_EQ(gameRecord.currentNode, gameRecord.goalNode);
    EXPECT_EQ(currentLayout[GOAL_CELL], BigTopLeft);
    EXPECT_EQ(stepAnimating, 0);
}

TEST_F(PlaybackTest, PauseDuringAStepKeepsTheStepControlsOffUntilItEnds) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    // The commands themselves, so that no real timer tick can end the step in between.
    SendToDialog(mainDialog, MSG_COMMAND, ID_AUTO, 0);
    SendToDialog(mainDialog, MSG_COMMAND, ID_AUTO, 0);   // Pause
    ASSERT_EQ(stepAnimating, 1);
    EXPECT_EQ(uiMode, Solution);
    ExpectStepControlsEnabled(0);
    FinishStep();
    ExpectStepControlsEnabled(1);
    EXPECT_EQ(gameRecord.stepCount, 1);
}

TEST_F(PlaybackTest, PauseLetsTheRunningStepFinishAndStopsThere) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    Click(ID_AUTO);
    ASSERT_EQ(stepAnimating, 1);
    Click(ID_AUTO);   // Pause
    EXPECT_EQ(uiMode, Solution);
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_AUTO));
    const int pausedAt = gameRecord.stepCount;
    FinishStep();
    EXPECT_EQ(stepAnimating, 0);
    ExpectStepControlsEnabled(1);
    ProcessEvents(300);   // longer than the wait between automatic steps
    EXPECT_EQ(gameRecord.stepCount, pausedAt);
    EXPECT_LT(gameRecord.stepCount, 3);
    EXPECT_EQ(uiMode, Solution);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, ThePlayersFinishedGameIsReplayedStepByStep) {
    std::vector<LayoutGrid> shown = PlayThreeStepsByHand();
    ASSERT_EQ(uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");
    ExpectStepControlsEnabled(1);
    for (int step = 2; step >= 0; --step) {
        SCOPED_TRACE(step);
        Click(ID_STEP_BACK);
        EXPECT_EQ(Text(ID_STEP_OF), StepOf(step, 3));
        ASSERT_GT(FinishStep(), 0);
        EXPECT_EQ(currentLayout, shown[step]);
        EXPECT_TRUE(BoardsAgree());
    }
    Click(ID_STEP_BACK);
    EXPECT_EQ(stepAnimating, 0);
    Click(ID_AUTO);
    WaitForAutoPlayToEnd();
    EXPECT_EQ(currentLayout, shown[3]);
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");

    // A new game: a release that moved nothing ignores what the replay left in the moving list.
    Click(ID_PLAY);
    PressCell(0);
    ReleaseFromCentre(0, 0);
    EXPECT_EQ(currentLayout, startLayout);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, EditOrPlayDuringAStepStopsItAtOnce) {
    for (int command : {ID_EDIT, ID_PLAY}) {
        SCOPED_TRACE(command);
        ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
        Click(ID_STEP_FORWARD);
        ASSERT_EQ(stepAnimating, 1);
        Click(command);
        EXPECT_EQ(stepAnimating, 0);
        EXPECT_EQ(movingPieceCount, 0);
        EXPECT_EQ(slideOffsetX, 0);
        EXPECT_EQ(slideOffsetY, 0);
        EXPECT_EQ(currentLayout, startLayout);
        Tick(TIMER_STEP);   // a late tick writes nothing
        EXPECT_EQ(currentLayout, startLayout);
    }
}

}   // namespace
