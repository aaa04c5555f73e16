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
    ShowStepOfCounter(mainDialog, stepCount, gameSearch.solutionLength);
    FollowReport(stepCount);
}

void StartStepTimer() {
    anim.stepAnimating = 1;
    StartTimer(mainDialog, TIMER_STEP, FRAME_PERIOD_MS);
}

// The step has reached stepTarget: the slide is over.
void EndStep() {
    anim.slideOffsetX = anim.slideOffsetY = 0;
    StopTimer(mainDialog, TIMER_STEP);
    anim.stepAnimating = 0;
}

void FinishStepForward() {
    EndStep();
    if (anim.pauseRequested) {
        SetUiMode(mainDialog, Solution);
        return;
    }
    if (uiMode == AutoPlay && currentNode != gameSearch.goalNode) {
        SleepMilliseconds(AUTO_PLAY_PAUSE_MS);
        StartStepForward();
        return;
    }
    if (LayoutIsSolved(currentLayout)) RenderBoard();   // the marker goes at the goal
    if (uiMode == AutoPlay) SetUiMode(mainDialog, Solution);
}

void FinishStepBack() {
    EndStep();
    // The last slide left gameSearch.board.workBoard in the position it came from; show the one reached.
    DecodeNode(gameSearch.board.workBoard, gameSearch.nodePool[currentNode], gameSearch.pieceRanges);
    if (currentNode == gameSearch.firstNode) RenderBoard();   // the marker goes at the start
}

// 1 when a path is on show and no step is being animated.
int PlaybackIdle() { return currentNode != NO_NODE && !anim.stepAnimating; }

// Shows the path's node `node`, `steps` steps from its start, at once.
void ShowPathAt(NodeRef node, int steps) {
    DecodeNode(gameSearch.board.workBoard, gameSearch.nodePool[node], gameSearch.pieceRanges);
    MailboxToLayout(gameSearch.board.workBoard, currentLayout);
    stepCount = steps;
    currentNode = node;
    ShowStepOf();
    RenderBoard();
}

}   // namespace

void TopCommand() {
    if (PlaybackIdle()) ShowPathAt(gameSearch.firstNode, 0);
}

void LastStepCommand() {
    if (PlaybackIdle() && currentNode != gameSearch.goalNode)
        ShowPathAt(gameSearch.goalNode, gameSearch.solutionLength);
}

void StepBackCommand() {
    if (!PlaybackIdle() || currentNode == gameSearch.firstNode) return;
    stepTarget = StepStart(gameSearch.nodePool, currentNode, gameSearch.firstNode, gameSearch.board.activeRules);
    --stepCount;
    ShowStepOf();
    anim.slideForward = 0;
    SetUpMoveBack();
    StartStepTimer();
}

void StepForwardCommand() {
    if (!PlaybackIdle() || currentNode == gameSearch.goalNode) return;
    StartStepForward();
}

void AutoCommand() {
    if (currentNode == NO_NODE || currentNode == gameSearch.goalNode) return;
    if (uiMode == AutoPlay) {
        anim.pauseRequested = 1;
        SetUiMode(mainDialog, Solution);   // the button reads "Auto" again at once; the step ends first
        return;
    }
    if (anim.stepAnimating) return;
    anim.pauseRequested = 0;
    SetUiMode(mainDialog, AutoPlay);
    StartStepForward();
}

void StartStepForward() {
    stepTarget = StepEnd(gameSearch.nodePool, currentNode, gameSearch.goalNode, gameSearch.board.activeRules);
    ++stepCount;
    ShowStepOf();
    anim.slideForward = 1;
    SetUpMoveForward();
    StartStepTimer();
}

void StepTimerTick() {
    if (!anim.stepAnimating) return;   // a tick left over from a stopped animation
    if (!AnimationFrame()) return;
    PlaceMovingPieces(anim.slideForward ? AT_TO_CELL : AT_FROM_CELL, LAYOUT_ONLY);
    if (anim.slideForward) {
        currentNode = gameSearch.nodePool[currentNode].next;
        if (currentNode != stepTarget) {
            SetUpMoveForward();
            return;
        }
        FinishStepForward();
    } else {
        currentNode = gameSearch.nodePool[currentNode].parent;
        if (currentNode != stepTarget) {
            SetUpMoveBack();
            return;
        }
        FinishStepBack();
    }
}
