// Stepping through a path (a solver solution or the player's finished game): Top, the last step
// (End), Undo, Redo and Auto/Pause. A step is a run of moves grouped as the move record groups
// them, animated move by move on TIMER_STEP; automatic playback waits AUTO_PLAY_PAUSE_MS between
// steps.
#include "play/playback.h"


#include "window/window_state.h"
#include "window/counters.h"
#include "window/ui_mode.h"
#include "model/steps.h"
#include "window/report_follow.h"
#include "play/animation.h"
#include "play/drag.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"

namespace {

// The counter and the report line of the step change together, so that they are painted together
// with the step's first frame (automatic playback paints nothing while it waits between steps).
void ShowStepOf() {
    ShowStepOfCounter(mainDialog, gameRecord.stepCount, gameRecord.solutionLength);
    FollowReport(gameRecord.stepCount);
}

// Top, Undo, Redo and Auto together.
void EnableStepControls(int enable) {
    for (int id = ID_TOP; id <= ID_AUTO; ++id) EnableControl(mainDialog, id, enable);
}

void StartStepTimer() {
    stepAnimating = 1;
    StartTimer(mainDialog, TIMER_STEP, FRAME_PERIOD_MS);
}

// The step has reached stepTarget: the slide is over.
void EndStep() {
    slideOffsetX = slideOffsetY = 0;
    StopTimer(mainDialog, TIMER_STEP);
    stepAnimating = 0;
}

void FinishStepForward() {
    EndStep();
    if (pauseRequested) {
        SetUiMode(mainDialog, Solution);
        return;
    }
    if (uiMode == AutoPlay && gameRecord.currentNode != gameRecord.goalNode) {
        SleepMilliseconds(AUTO_PLAY_PAUSE_MS);
        StartStepForward();
        return;
    }
    if (LayoutIsSolved(currentLayout)) RenderBoard();   // the marker goes at the goal
    if (uiMode == AutoPlay) SetUiMode(mainDialog, Solution);
    else EnableStepControls(1);
}

void FinishStepBack() {
    EndStep();
    // The last slide left workBoard in the position it came from; show the one reached.
    DecodeNode(gameRecord.board.workBoard, gameRecord.nodes[gameRecord.currentNode], gameRecord.pieceRanges);
    if (gameRecord.currentNode == gameRecord.firstNode) RenderBoard();   // the marker goes at the start
    EnableStepControls(1);
}

// 1 when a path is on show and no step is being animated.
int PlaybackIdle() { return gameRecord.currentNode != NO_NODE && !stepAnimating; }

// Shows the path's node `node`, `steps` steps from its start, at once.
void ShowPathAt(NodeRef node, int steps) {
    DecodeNode(gameRecord.board.workBoard, gameRecord.nodes[node], gameRecord.pieceRanges);
    MailboxToLayout(gameRecord.board.workBoard, currentLayout);
    gameRecord.stepCount = steps;
    gameRecord.currentNode = node;
    ShowStepOf();
    RenderBoard();
}

}   // namespace

void TopCommand() {
    if (PlaybackIdle()) ShowPathAt(gameRecord.firstNode, 0);
}

void LastStepCommand() {
    if (PlaybackIdle() && gameRecord.currentNode != gameRecord.goalNode)
        ShowPathAt(gameRecord.goalNode, gameRecord.solutionLength);
}

void StepBackCommand() {
    if (!PlaybackIdle() || gameRecord.currentNode == gameRecord.firstNode) return;
    EnableStepControls(0);
    gameRecord.stepTarget =
        StepStart(gameRecord.nodes, gameRecord.currentNode, gameRecord.firstNode, gameRecord.board.activeRules);
    --gameRecord.stepCount;
    ShowStepOf();
    slideForward = 0;
    SetUpMoveBack();
    StartStepTimer();
}

void StepForwardCommand() {
    if (!PlaybackIdle() || gameRecord.currentNode == gameRecord.goalNode) return;
    EnableStepControls(0);
    StartStepForward();
}

void AutoCommand() {
    if (gameRecord.currentNode == NO_NODE || gameRecord.currentNode == gameRecord.goalNode) return;
    if (uiMode == AutoPlay) {
        pauseRequested = 1;
        SetUiMode(mainDialog, Solution);   // the button reads "Auto" again at once
        // ... but the step controls wait for the end of the step in progress.
        if (stepAnimating) EnableStepControls(0);
        return;
    }
    if (stepAnimating) return;
    pauseRequested = 0;
    SetUiMode(mainDialog, AutoPlay);
    StartStepForward();
}

void StartStepForward() {
    gameRecord.stepTarget =
        StepEnd(gameRecord.nodes, gameRecord.currentNode, gameRecord.goalNode, gameRecord.board.activeRules);
    ++gameRecord.stepCount;
    ShowStepOf();
    slideForward = 1;
    SetUpMoveForward();
    StartStepTimer();
}

void StepTimerTick() {
    if (!stepAnimating) return;   // a tick left over from a stopped animation
    if (!AnimationFrame()) return;
    PlaceMovingPieces(slideForward, 0);
    if (slideForward) {
        gameRecord.currentNode = gameRecord.nodes[gameRecord.currentNode].next;
        if (gameRecord.currentNode != gameRecord.stepTarget) {
            SetUpMoveForward();
            return;
        }
        FinishStepForward();
    } else {
        gameRecord.currentNode = gameRecord.nodes[gameRecord.currentNode].parent;
        if (gameRecord.currentNode != gameRecord.stepTarget) {
            SetUpMoveBack();
            return;
        }
        FinishStepBack();
    }
}
