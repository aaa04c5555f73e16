// Stepping through a path (a solver solution or the player's finished game): Top, the last step
// (End), Undo, Redo and Auto/Pause. A step is a run of moves grouped as the move record groups
// them, animated move by move on TIMER_STEP; automatic playback waits AUTO_PLAY_PAUSE_MS between
// steps.
#include "play/playback.h"


#include "window/window_state.h"
#include "window/ui_mode.h"
#include "model/steps.h"
#include "window/report_follow.h"
#include "play/animation.h"
#include "play/drag.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"
#include "window/layout_on_show.h"

namespace {

// The report line of the step changes with the counter, which ShowControlsFromState draws from
// stepCount after the message, with the step's first frame.
void ShowStepOf() { FollowReport(gameRecord.stepCount); }

void StartStepTimer() {
    anim.stepAnimating = 1;
    StartTimer(dialogState.mainDialog, TIMER_STEP, FRAME_PERIOD_MS);
}

// The step has reached gameRecord.stepTarget: the slide is over.
void EndStep() {
    anim.slideOffsetX = anim.slideOffsetY = 0;
    StopTimer(dialogState.mainDialog, TIMER_STEP);
    anim.stepAnimating = 0;
}

void FinishStepForward() {
    EndStep();
    if (anim.pauseRequested) {
        SetUiMode(dialogState.mainDialog, Solution);
        return;
    }
    if (dialogState.uiMode == AutoPlay && gameRecord.currentNode != gameRecord.goalNode) {
        SleepMilliseconds(AUTO_PLAY_PAUSE_MS);
        StartStepForward();
        return;
    }
    if (LayoutIsSolved(puzzle.currentLayout)) RenderBoard();   // the marker goes at the goal
    if (dialogState.uiMode == AutoPlay) SetUiMode(dialogState.mainDialog, Solution);
}

void FinishStepBack() {
    EndStep();
    // The last slide left gameRecord.board.workBoard in the position it came from; show the one reached.
    DecodeNode(gameRecord.board.workBoard, gameRecord.nodes[gameRecord.currentNode], gameRecord.pieceRanges);
    if (gameRecord.currentNode == gameRecord.firstNode) RenderBoard();   // the marker goes at the start
}

// 1 when a path is on show and no step is being animated.
int PlaybackIdle() { return gameRecord.currentNode != NO_NODE && !anim.stepAnimating; }

// Shows the path's node `node`, `steps` steps from its start, at once.
void ShowPathAt(NodeRef node, int steps) {
    DecodeNode(gameRecord.board.workBoard, gameRecord.nodes[node], gameRecord.pieceRanges);
    LayoutGrid shown{};
    MailboxToLayout(gameRecord.board.workBoard, shown);
    ShowLayout(shown);
    gameRecord.stepCount = steps;
    gameRecord.currentNode = node;
    ShowStepOf();
    RenderBoard();
}

}   // namespace

void ShowRunSolution() {
    puzzle.lastResult = Solved;
    gameRecord.stepCount = 0;
    gameRecord.currentNode = gameRecord.firstNode;
}

void TopCommand() {
    if (PlaybackIdle()) ShowPathAt(gameRecord.firstNode, 0);
}

void LastStepCommand() {
    if (PlaybackIdle() && gameRecord.currentNode != gameRecord.goalNode)
        ShowPathAt(gameRecord.goalNode, gameRecord.solutionLength);
}

void StepBackCommand() {
    if (!PlaybackIdle() || gameRecord.currentNode == gameRecord.firstNode) return;
    gameRecord.stepTarget =
        StepStart(gameRecord.nodes, gameRecord.currentNode, gameRecord.firstNode, gameRecord.board.activeRules);
    --gameRecord.stepCount;
    ShowStepOf();
    anim.slideForward = 0;
    SetUpMoveBack();
    StartStepTimer();
}

void StepForwardCommand() {
    if (!PlaybackIdle() || gameRecord.currentNode == gameRecord.goalNode) return;
    StartStepForward();
}

void AutoCommand() {
    if (gameRecord.currentNode == NO_NODE || gameRecord.currentNode == gameRecord.goalNode) return;
    if (dialogState.uiMode == AutoPlay) {
        anim.pauseRequested = 1;
        SetUiMode(dialogState.mainDialog, Solution);   // the button reads "Auto" again at once; the step ends first
        return;
    }
    if (anim.stepAnimating) return;
    anim.pauseRequested = 0;
    SetUiMode(dialogState.mainDialog, AutoPlay);
    StartStepForward();
}

void StartStepForward() {
    gameRecord.stepTarget =
        StepEnd(gameRecord.nodes, gameRecord.currentNode, gameRecord.goalNode, gameRecord.board.activeRules);
    ++gameRecord.stepCount;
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
