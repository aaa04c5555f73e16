// The one-step undo and redo of Play mode and the single-move slide animation shared with playback.
#pragma once

void UndoStep();   // ID_CLEAR_UNDO in Play
// Replays, animated, the next step of the moves Undo took back (Ctrl+Shift+Z, Ctrl+Y in Play).
void RedoStep();
void UndoTimerTick();   // TIMER_UNDO: a step of the undo or the redo
void SetUpMoveForward();
void SetUpMoveBack();
// One frame; 1 when the move is complete.
int AnimationFrame();
// Stops a running step or undo animation at once (before Edit, Play or Solve do their work).
void StopAnimation();
