// Edit mode: placing, moving and removing pieces with the mouse, and Clear.
#pragma once

#include "window/window_state.h"

void EditPress(DialogHandle dialog);   // pointer already stored in view coordinates
void EditDrop(DialogHandle dialog);
// The pointer moved during an Edit-mode drag: the next tick draws it.
void EditPointerMoved();
void EditDragTick(DialogHandle dialog);   // TIMER_EDITDRAG
void ClearBoard(DialogHandle dialog);     // ID_CLEAR_UNDO in Edit
// Puts a held piece back where it was lifted from (a palette piece vanishes) and frees the
// pointer; for a mode change that arrives while a piece is held (e.g. from the keyboard).
void EditCancelDrag(DialogHandle dialog);
