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
#include "editor/editor.h"
#include "play/playback.h"
#include "window/window_view.h"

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
        DefineLayout(layout);
        Click(ID_PLAY);
        ASSERT_EQ(SolveIntoRecord(puzzle.startLayout, rules), Solved);
        SetUiMode(dialogState.mainDialog, Solution);
        ShowRunSolution();
        ShowControlsFromState(dialogState.mainDialog);   // as a run's done message leaves the window
    }

    // Top and Undo can act while the path is past its start, Redo and Auto while it is short of its
    // end; a step that slides changes neither, so a focused button keeps the focus.
    void ExpectStepControls(int back, int forward) {
        EXPECT_EQ(Enabled(ID_TOP), back);
        EXPECT_EQ(Enabled(ID_STEP_BACK), back);
        EXPECT_EQ(Enabled(ID_STEP_FORWARD), forward);
        EXPECT_EQ(Enabled(ID_AUTO), forward);
    }

    // Moves between two nodes of the path.
    static int MovesBetween(NodeRef from, NodeRef to) {
        int moves = 0;
        for (NodeRef node = from; node != to; node = gameRecord.nodes[node].next) ++moves;
        return moves;
    }

    // Lets automatic playback run on the real timers until it is back in Solution.
    void WaitForAutoPlayToEnd() {
        for (int waited = 0; dialogState.uiMode == AutoPlay && waited < AUTO_WAIT_LIMIT_MS; waited += 20)
            ProcessEvents(20);
        ASSERT_EQ(dialogState.uiMode, Solution);
    }

    // Plays THREE_STEPS to the goal by drags; returns the layouts after each step.
    std::vector<LayoutGrid> PlayThreeStepsByHand() {
        settings.continuousMovement = 1;
        settings.pushOthers = 0;
        DefineLayout(LayoutFromPicture(THREE_STEPS));
        Click(ID_PLAY);
        std::vector<LayoutGrid> shown = {puzzle.currentLayout};
        DragCell(17, StepLeft, 40);
        shown.push_back(puzzle.currentLayout);
        DragCell(18, StepRight, 40);
        shown.push_back(puzzle.currentLayout);
        DragCell(9, StepDown, 40);
        shown.push_back(puzzle.currentLayout);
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
        ASSERT_EQ(anim.stepAnimating, 1);
        EXPECT_EQ(Text(ID_STEP_OF), StepOf(step, length));
        ExpectStepControls(1, step < length);
        int moves = MovesBetween(before, gameRecord.stepTarget);
        multiMoveSteps += moves > 1;
        int ticks = 0, pushed = 0;
        while (anim.stepAnimating && ticks < 1000) {
            // The piece that makes the move is in the list and carries the marker.
            int marked = 0;
            for (int i = 0; i < anim.movingPieceCount; ++i) marked += anim.movingPieces[i].fromCell == anim.markedCell;
            EXPECT_EQ(marked, 1);
            EXPECT_EQ(anim.markedCell, mailboxToCell[gameRecord.nodes[gameRecord.currentNode].moveFrom]);
            pushed |= anim.movingPieceCount > 1;
            Tick(TIMER_STEP);
            ++ticks;
        }
        pushingSteps += pushed;
        EXPECT_EQ(ticks, 2 * moves);   // two ticks per forward move, no pause between moves
        EXPECT_EQ(gameRecord.currentNode, gameRecord.stepTarget);
        EXPECT_TRUE(BoardsAgree());
        ExpectStepControls(1, step < length);
    }
    EXPECT_GT(multiMoveSteps, 0);
    EXPECT_GT(pushingSteps, 0);
    EXPECT_EQ(gameRecord.currentNode, gameRecord.goalNode);
    EXPECT_EQ(puzzle.currentLayout[GOAL_CELL], BigTopLeft);
    const LayoutGrid atGoal = puzzle.currentLayout;

    Click(ID_STEP_FORWARD);
    EXPECT_EQ(anim.stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), StepOf(length, length));
    EXPECT_EQ(puzzle.currentLayout, atGoal);
}

TEST_F(PlaybackTest, OnlyTheStepTimerMovesASlide) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    // The command itself, so that no real timer tick can come in between.
    SendToDialog(dialogState.mainDialog, MSG_COMMAND, ID_STEP_FORWARD, 0);
    ASSERT_EQ(anim.stepAnimating, 1);
    const int x = anim.slideOffsetX, y = anim.slideOffsetY;
    ASSERT_EQ(std::abs(x) + std::abs(y), 50);   // the first frame drawn at 25, then advanced
    for (int repaint = 0; repaint < 3; ++repaint) RenderBoard();
    EXPECT_EQ(anim.slideOffsetX, x);
    EXPECT_EQ(anim.slideOffsetY, y);
    Tick(TIMER_STEP);
    EXPECT_EQ(std::abs(anim.slideOffsetX) + std::abs(anim.slideOffsetY), 75);
    FinishStep();
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, TopAndUndoMoveBackThroughThePath) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    ASSERT_EQ(gameRecord.solutionLength, 3);
    Click(ID_STEP_BACK);   // at the start: nothing
    EXPECT_EQ(anim.stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 3");

    std::vector<LayoutGrid> shown = {puzzle.currentLayout};
    for (int step = 0; step < 2; ++step) {
        Click(ID_STEP_FORWARD);
        ASSERT_GT(FinishStep(), 0);
        shown.push_back(puzzle.currentLayout);
    }
    EXPECT_EQ(Text(ID_STEP_OF), "2 / 3");
    NodeRef atTwo = gameRecord.currentNode;
    Click(ID_STEP_BACK);
    EXPECT_EQ(Text(ID_STEP_OF), "1 / 3");
    EXPECT_EQ(anim.slideForward, 0);
    EXPECT_EQ(FinishStep(), 3 * MovesBetween(gameRecord.stepTarget, atTwo));
    EXPECT_EQ(puzzle.currentLayout, shown[1]);
    EXPECT_TRUE(BoardsAgree());

    Click(ID_STEP_FORWARD);
    ASSERT_GT(FinishStep(), 0);
    Click(ID_TOP);   // at once, without animation
    EXPECT_EQ(anim.stepAnimating, 0);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 3");
    EXPECT_EQ(gameRecord.currentNode, gameRecord.firstNode);
    EXPECT_EQ(puzzle.currentLayout, shown[0]);
    EXPECT_TRUE(BoardsAgree());
    ExpectStepControls(0, 1);
}

TEST_F(PlaybackTest, AutoPlaysToTheGoalAndHandsTheControlsBack) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    Click(ID_AUTO);
    EXPECT_EQ(dialogState.uiMode, AutoPlay);
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_PAUSE));
    EXPECT_EQ(Enabled(ID_AUTO), 1);
    for (int id : {ID_TOP, ID_STEP_BACK, ID_STEP_FORWARD, ID_EDIT, ID_PLAY, ID_SOLVE}) EXPECT_EQ(Enabled(id), 0) << id;
    WaitForAutoPlayToEnd();
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_AUTO));
    ExpectStepControls(1, 0);   // at the goal only the way back is left
    EXPECT_EQ(gameRecord.currentNode, gameRecord.goalNode);
    EXPECT_EQ(puzzle.currentLayout[GOAL_CELL], BigTopLeft);
    EXPECT_EQ(anim.stepAnimating, 0);
}

TEST_F(PlaybackTest, PauseDuringAStepLeavesTheStepControlsOnAndIdleUntilItEnds) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    // The commands themselves, so that no real timer tick can end the step in between.
    SendToDialog(dialogState.mainDialog, MSG_COMMAND, ID_AUTO, 0);
    SendToDialog(dialogState.mainDialog, MSG_COMMAND, ID_AUTO, 0);   // Pause
    ASSERT_EQ(anim.stepAnimating, 1);
    EXPECT_EQ(dialogState.uiMode, Solution);
    ExpectStepControls(1, 1);
    // A press while the step slides does nothing.
    for (int id : STEP_CONTROLS) SendToDialog(dialogState.mainDialog, MSG_COMMAND, static_cast<std::uintptr_t>(id), 0);
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(dialogState.uiMode, Solution);
    FinishStep();
    ExpectStepControls(1, 1);
    EXPECT_EQ(gameRecord.stepCount, 1);
}

TEST_F(PlaybackTest, PauseLetsTheRunningStepFinishAndStopsThere) {
    ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
    Click(ID_AUTO);
    ASSERT_EQ(anim.stepAnimating, 1);
    Click(ID_AUTO);   // Pause
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_AUTO), RowText(ROW_AUTO));
    const int pausedAt = gameRecord.stepCount;
    FinishStep();
    EXPECT_EQ(anim.stepAnimating, 0);
    ExpectStepControls(1, 1);
    ProcessEvents(300);   // longer than the wait between automatic steps
    EXPECT_EQ(gameRecord.stepCount, pausedAt);
    EXPECT_LT(gameRecord.stepCount, 3);
    EXPECT_EQ(dialogState.uiMode, Solution);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, ThePlayersFinishedGameIsReplayedStepByStep) {
    std::vector<LayoutGrid> shown = PlayThreeStepsByHand();
    ASSERT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");
    ExpectStepControls(1, 0);
    for (int step = 2; step >= 0; --step) {
        SCOPED_TRACE(step);
        Click(ID_STEP_BACK);
        EXPECT_EQ(Text(ID_STEP_OF), StepOf(step, 3));
        ASSERT_GT(FinishStep(), 0);
        EXPECT_EQ(puzzle.currentLayout, shown[step]);
        EXPECT_TRUE(BoardsAgree());
    }
    Click(ID_STEP_BACK);
    EXPECT_EQ(anim.stepAnimating, 0);
    Click(ID_AUTO);
    WaitForAutoPlayToEnd();
    EXPECT_EQ(puzzle.currentLayout, shown[3]);
    EXPECT_EQ(Text(ID_STEP_OF), "3 / 3");

    // A new game: a release that moved nothing ignores what the replay left in the moving list.
    Click(ID_PLAY);
    PressCell(0);
    ReleaseFromCentre(0, 0);
    EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    EXPECT_TRUE(BoardsAgree());
}

TEST_F(PlaybackTest, EditOrPlayDuringAStepStopsItAtOnce) {
    for (int command : {ID_EDIT, ID_PLAY}) {
        SCOPED_TRACE(command);
        ShowSolverSolution(LayoutFromPicture(THREE_STEPS), RuleFlags{1, 0});
        Click(ID_STEP_FORWARD);
        ASSERT_EQ(anim.stepAnimating, 1);
        Click(command);
        EXPECT_EQ(anim.stepAnimating, 0);
        EXPECT_EQ(anim.movingPieceCount, 0);
        EXPECT_EQ(anim.slideOffsetX, 0);
        EXPECT_EQ(anim.slideOffsetY, 0);
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        Tick(TIMER_STEP);   // a late tick writes nothing
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
    }
}

}   // namespace
