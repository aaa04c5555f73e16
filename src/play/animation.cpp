// The one-step undo and redo of Play mode and the slide of one single-cell move, forwards or
// backwards, that they and the solution playback share. The redo replays the moves Undo took back
// as a hand would make them again, through the move record. Each move slides SLIDE_STEP px per frame: a frame
// is drawn, then the offsets are pushed one step further, so a move ends once they pass one cell.
// Only the animation moves the offsets, so an extra repaint never speeds a slide up.
#include "play/animation.h"

#include <cstdlib>

#include "window/window_state.h"
#include "window/ui_mode.h"
#include "model/steps.h"
#include "model/piece_shapes.h"
#include "play/drag.h"
#include "play/hint.h"
#include "play/keyboard_play.h"
#include "play/move_record.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"
#include "window/layout_on_show.h"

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
    anim.slideOffsetX = Advanced(anim.slideOffsetX);
    anim.slideOffsetY = Advanced(anim.slideOffsetY);
}

// The slide offsets that start a move by mailbox step `step`, drawn from its fromCell
// (forwards, sign 1) or from its toCell (backwards, sign -1).
void StartOffsets(int step, int sign) {
    anim.slideOffsetX = anim.slideOffsetY = 0;
    int offset = sign * SLIDE_STEP;
    switch (step) {
    case STEP_RIGHT: anim.slideOffsetX = offset; break;
    case STEP_DOWN: anim.slideOffsetY = offset; break;
    case STEP_LEFT: anim.slideOffsetX = -offset; break;
    case STEP_UP: anim.slideOffsetY = -offset; break;
    default: break;
    }
}

// Sets up the animated move of `node` (which leaves its position by moveFrom -> moveTo).
void BuildMoveOf(const SearchNode &node) {
    DecodeNode(gameRecord.board.workBoard, node, gameRecord.pieceRanges);
    BuildMovingPieces(node.moveFrom, node.moveTo, gameRecord.board.workBoard[node.moveFrom]);
}

// 1 when the move that leaves gameRecord.currentNode may be made on the board as the rules now
// stand (a move made under pushing may not be made without it). gameRecord.board.workBoard is left
// in gameRecord.currentNode's position.
int NextMoveAllowed() {
    const SearchNode &node = gameRecord.nodes[gameRecord.currentNode];
    if (node.moveFrom == node.moveTo) return 0;
    DecodeNode(gameRecord.board.workBoard, node, gameRecord.pieceRanges);
    return MovePiece(gameRecord.board, gameRecord.board.workBoard[node.moveFrom], node.moveFrom,
                     node.moveTo - node.moveFrom, 0);
}

// Starts the undo's (forward 0) or the redo's (forward 1) slide of the step to gameRecord.stepTarget.
void StartPlayAnimation(int forward) {
    anim.undoAnimating = 1;
    anim.slideForward = forward;
    if (forward) SetUpMoveForward();
    else SetUpMoveBack();
    StartTimer(dialogState.mainDialog, TIMER_UNDO, FRAME_PERIOD_MS);
}

void EndPlayAnimation() {
    anim.undoAnimating = 0;
    anim.slideOffsetX = anim.slideOffsetY = 0;
    StopTimer(dialogState.mainDialog, TIMER_UNDO);
    RenderBoard();
}

// A redone move has slid onto its cell: it is recorded as the hand's move would be (the counter,
// the record, the captions), then the step goes on or ends.
void RedoMoveDone() {
    PlaceMovingPieces(AT_TO_CELL, LAYOUT_ONLY);   // gameRecord.board.workBoard already holds the move
    const SearchNode &node = gameRecord.nodes[gameRecord.currentNode];
    ForgetHint();   // a hint is about the position before the move
    RecordMove(mailboxToCell[node.moveFrom], mailboxToCell[node.moveTo]);
    if (puzzle.lastResult != Solved && gameRecord.currentNode != gameRecord.stepTarget) {
        if (NextMoveAllowed()) {
            SetUpMoveForward();
            return;
        }
        gameRecord.redoNodeCount = 0;   // the rules changed under the record: what is left cannot be replayed
    }
    EndPlayAnimation();
    if (puzzle.lastResult == Solved) DropPiece();   // the release's goal test announces the goal
}

}   // namespace

void RedoStep() {
    if (dialogState.uiMode != Play || puzzle.lastResult == Solved || gameRecord.currentNode == NO_NODE ||
        gameRecord.nodeCount >= gameRecord.redoNodeCount)
        return;
    if (anim.undoAnimating || drag.pickedCode != 0) return;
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
    if (drag.pickedCode != 0) return;   // a piece in the hand leaves nothing consistent to take back yet
    // A slide still running ends at once, so that a second Undo takes back a second step.
    while (anim.undoAnimating) UndoTimerTick();
    if (dialogState.uiMode != Play || gameRecord.currentNode == gameRecord.firstNode ||
        gameRecord.currentNode == NO_NODE || gameRecord.nodeCount <= 1)
        return;
    gameRecord.stepTarget =
        StepStart(gameRecord.nodes, gameRecord.currentNode, gameRecord.firstNode, gameRecord.board.activeRules);
    if (gameRecord.redoNodeCount < gameRecord.nodeCount)
        gameRecord.redoNodeCount = gameRecord.nodeCount;   // the moves taken back stay for Redo
    // The record holds node k in slot k with parent k - 1: one slot is given up per move undone.
    gameRecord.nodeCount -= static_cast<int>(gameRecord.currentNode - gameRecord.stepTarget);
    --gameRecord.stepCount;
    StartPlayAnimation(0);
}

void UndoTimerTick() {
    if (!anim.undoAnimating) return;   // a tick left over from a stopped animation
    if (!AnimationFrame()) return;
    if (anim.slideForward) {
        RedoMoveDone();
        return;
    }
    PlaceMovingPieces(AT_FROM_CELL, LAYOUT_ONLY);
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
    anim.markedCell = mailboxToCell[node.moveFrom];
    for (int i = 0; i < anim.movingPieceCount; ++i)
        LiftPieceOnShow(anim.movingPieces[i].code, anim.movingPieces[i].fromCell);
    StartOffsets(node.moveTo - node.moveFrom, 1);
    DrawFrameAndAdvance();   // the first frame is drawn at once
}

void SetUpMoveBack() {
    const SearchNode &parent = gameRecord.nodes[gameRecord.nodes[gameRecord.currentNode].parent];
    BuildMoveOf(parent);
    anim.markedCell = mailboxToCell[parent.moveTo];
    for (int i = 0; i < anim.movingPieceCount; ++i)
        LiftPieceOnShow(anim.movingPieces[i].code, anim.movingPieces[i].toCell);
    StartOffsets(parent.moveTo - parent.moveFrom, -1);
}

int AnimationFrame() {
    DrawFrameAndAdvance();
    return std::abs(anim.slideOffsetX) > CELL_SIZE || std::abs(anim.slideOffsetY) > CELL_SIZE;
}

void StopAnimation() {
    StopTimer(dialogState.mainDialog, TIMER_STEP);
    StopTimer(dialogState.mainDialog, TIMER_UNDO);
    anim.slideOffsetX = anim.slideOffsetY = 0;
    anim.movingPieceCount = 0;
    anim.undoAnimating = 0;
    anim.stepAnimating = 0;
    anim.pauseRequested = 0;
}
