// The one-step undo and redo of Play mode and the slide of one single-cell move, forwards or
// backwards, that they and the solution playback share. The redo replays the moves Undo took back
// as a hand would make them again, through the move record. Each move slides SLIDE_STEP px per frame: a frame
// is drawn, then the offsets are pushed one step further, so a move ends once they pass one cell.
// Only the animation moves the offsets, so an extra repaint never speeds a slide up.
#include "play/animation.h"

#include <cstdlib>

#include "window/window_state.h"
#include "window/counters.h"
#include "window/ui_mode.h"
#include "model/steps.h"
#include "model/piece_shapes.h"
#include "play/drag.h"
#include "play/keyboard_play.h"
#include "play/move_record.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"

namespace {

constexpr int SLIDE_STEP = 25;   // first frame's offset, and what each frame adds

int Advanced(int offset) {
    if (offset < 0) return offset - SLIDE_STEP;
    if (offset > 0) return offset + SLIDE_STEP;
    return 0;
}

// Draws the frame at the current offsets, then moves them one step on.
void DrawFrameAndAdvance() {
    RenderBoard();
    slideOffsetX = Advanced(slideOffsetX);
    slideOffsetY = Advanced(slideOffsetY);
}

// The slide offsets that start a move by mailbox step `step`, drawn from its fromCell
// (forwards, sign 1) or from its toCell (backwards, sign -1).
void StartOffsets(int step, int sign) {
    slideOffsetX = slideOffsetY = 0;
    int offset = sign * SLIDE_STEP;
    switch (step) {
    case STEP_RIGHT: slideOffsetX = offset; break;
    case STEP_DOWN: slideOffsetY = offset; break;
    case STEP_LEFT: slideOffsetX = -offset; break;
    case STEP_UP: slideOffsetY = -offset; break;
    default: break;
    }
}

// Sets up the animated move of `node` (which leaves its position by moveFrom -> moveTo).
void BuildMoveOf(const SearchNode &node) {
    DecodeNode(gameRecord.board.workBoard, node, gameRecord.pieceRanges);
    BuildMovingPieces(node.moveFrom, node.moveTo, gameRecord.board.workBoard[node.moveFrom]);
}

// 1 when the move that leaves currentNode may be made on the board as the rules now stand (a move
// made under pushing may not be made without it). workBoard is left in currentNode's position.
int NextMoveAllowed() {
    const SearchNode &node = gameRecord.nodes[gameRecord.currentNode];
    if (node.moveFrom == node.moveTo) return 0;
    DecodeNode(gameRecord.board.workBoard, node, gameRecord.pieceRanges);
    return MovePiece(gameRecord.board, gameRecord.board.workBoard[node.moveFrom], node.moveFrom,
                     node.moveTo - node.moveFrom, 0);
}

// Starts the undo's (forward 0) or the redo's (forward 1) slide of the step to stepTarget. The
// button stays off while it runs, also after a SetUiMode, which enables it in Play.
void StartPlayAnimation(int forward) {
    EnableControl(mainDialog, ID_CLEAR_UNDO, 0);
    undoAnimating = 1;
    slideForward = forward;
    if (forward) SetUpMoveForward();
    else SetUpMoveBack();
    StartTimer(mainDialog, TIMER_UNDO, FRAME_PERIOD_MS);
}

void EndPlayAnimation() {
    undoAnimating = 0;
    slideOffsetX = slideOffsetY = 0;
    StopTimer(mainDialog, TIMER_UNDO);
    RenderBoard();
    EnableControl(mainDialog, ID_CLEAR_UNDO, 1);
}

// A redone move has slid onto its cell: it is recorded as the hand's move would be (the counter,
// the record, the captions), then the step goes on or ends.
void RedoMoveDone() {
    PlaceMovingPieces(1, 0);   // workBoard already holds the move
    const SearchNode &node = gameRecord.nodes[gameRecord.currentNode];
    RecordMove(mailboxToCell[node.moveFrom], mailboxToCell[node.moveTo]);
    if (lastResult != Solved && gameRecord.currentNode != gameRecord.stepTarget) {
        if (NextMoveAllowed()) {
            EnableControl(mainDialog, ID_CLEAR_UNDO, 0);   // RecordMove's SetUiMode enables it
            SetUpMoveForward();
            return;
        }
        gameRecord.redoNodeCount = 0;   // the rules changed under the record: what is left cannot be replayed
    }
    EndPlayAnimation();
    if (lastResult == Solved) DropPiece();   // the release's goal test announces the goal
}

}   // namespace

void RedoStep() {
    if (uiMode != Play || lastResult == Solved || gameRecord.currentNode == NO_NODE ||
        gameRecord.nodeCount >= gameRecord.redoNodeCount)
        return;
    if (undoAnimating || pickedCode != 0) return;
    PutDownKeyboardPiece();
    gameRecord.board.activeRules = RulesInForce();   // as every pick takes them
    if (!NextMoveAllowed()) {
        gameRecord.redoNodeCount = 0;   // made under rules switched since: it cannot be replayed
        return;
    }
    gameRecord.stepTarget = StepEnd(gameRecord.nodes, gameRecord.currentNode,
                                    static_cast<NodeRef>(gameRecord.redoNodeCount - 1), gameRecord.board.activeRules);
    StartPlayAnimation(1);
}

void UndoStep() {
    if (gameRecord.currentNode == gameRecord.firstNode || gameRecord.currentNode == NO_NODE ||
        gameRecord.nodeCount <= 1)
        return;
    // A running undo, or a piece in the hand, leaves nothing consistent to take back yet.
    if (undoAnimating || pickedCode != 0) return;
    gameRecord.stepTarget =
        StepStart(gameRecord.nodes, gameRecord.currentNode, gameRecord.firstNode, gameRecord.board.activeRules);
    if (gameRecord.redoNodeCount < gameRecord.nodeCount)
        gameRecord.redoNodeCount = gameRecord.nodeCount;   // the moves taken back stay for Redo
    // The record holds node k in slot k with parent k - 1: one slot is given up per move undone.
    gameRecord.nodeCount -= static_cast<int>(gameRecord.currentNode - gameRecord.stepTarget);
    --gameRecord.stepCount;
    ShowPlayStepsCounter(mainDialog, gameRecord.stepCount);
    if (gameRecord.stepCount == 0) {
        SetUiMode(mainDialog, Play);   // unlocks the rule switches
        RenderBoard();
        ShowPlayCaption(mainDialog);
    }
    StartPlayAnimation(0);   // after SetUiMode, so that the button stays off
}

void UndoTimerTick() {
    if (!undoAnimating) return;   // a tick left over from a stopped animation
    if (!AnimationFrame()) return;
    if (slideForward) {
        RedoMoveDone();
        return;
    }
    PlaceMovingPieces(0, 0);
    gameRecord.currentNode = gameRecord.nodes[gameRecord.currentNode].parent;
    if (gameRecord.currentNode == gameRecord.stepTarget) {
        DecodeNode(gameRecord.board.workBoard, gameRecord.nodes[gameRecord.nodeCount - 1], gameRecord.pieceRanges);
        EndPlayAnimation();
    } else {
        SetUpMoveBack();
    }
}

void SetUpMoveForward() {
    const SearchNode &node = gameRecord.nodes[gameRecord.currentNode];
    BuildMoveOf(node);
    pickedCell = mailboxToCell[node.moveFrom];
    for (int i = 0; i < movingPieceCount; ++i)
        ErasePiece(currentLayout, movingPieces[i].code, movingPieces[i].fromCell);
    StartOffsets(node.moveTo - node.moveFrom, 1);
    DrawFrameAndAdvance();   // the first frame is drawn at once
}

void SetUpMoveBack() {
    const SearchNode &parent = gameRecord.nodes[gameRecord.nodes[gameRecord.currentNode].parent];
    BuildMoveOf(parent);
    pickedCell = mailboxToCell[parent.moveTo];
    for (int i = 0; i < movingPieceCount; ++i) ErasePiece(currentLayout, movingPieces[i].code, movingPieces[i].toCell);
    StartOffsets(parent.moveTo - parent.moveFrom, -1);
}

int AnimationFrame() {
    DrawFrameAndAdvance();
    return std::abs(slideOffsetX) > CELL_SIZE || std::abs(slideOffsetY) > CELL_SIZE;
}

void StopAnimation() {
    StopTimer(mainDialog, TIMER_STEP);
    StopTimer(mainDialog, TIMER_UNDO);
    slideOffsetX = slideOffsetY = 0;
    movingPieceCount = 0;
    undoAnimating = 0;
    stepAnimating = 0;
    pauseRequested = 0;
}
