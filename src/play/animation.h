// The one-step undo of Play mode and the single-move slide animation shared with playback.
#pragma once

void UndoStep();          // ID_CLEAR_UNDO in Play
void UndoTimerTick();     // TIMER_UNDO
void SetUpMoveForward();
void SetUpMoveBack();
// One frame; 1 when the move is complete.
int AnimationFrame();
// Stops a running step or undo animation at once (before Edit, Play or Solve do their work).
void StopAnimation();
