// Edit mode: placing, moving and removing pieces with the mouse, and Clear.
#pragma once

#include "window/window_state.h"

// The layout defined in Edit, puzzle.startLayout, becomes `layout` (an opened, pasted, dropped or
// loaded layout); the caller then starts Edit or Play on it, which shows it. The editor's own
// drags, Clear and its Undo are the only other writers of startLayout.
void DefineLayout(const LayoutGrid &layout);
void EditPress(DialogHandle dialog);   // pointer already stored in view coordinates
void EditDrop(DialogHandle dialog);
// The pointer moved during an Edit-mode drag: the next tick draws it.
void EditPointerMoved();
void EditDragTick(DialogHandle dialog);   // TIMER_EDITDRAG
void ClearBoard(DialogHandle dialog);
// Puts back the layout of the last Clear while nothing has changed since (Ctrl+Z in Edit).
void UndoClear(DialogHandle dialog);
// ID_CLEAR_UNDO in Edit: Undo while a Clear can be taken back (its caption says so), else Clear.
void ClearOrUndoClear(DialogHandle dialog);
// Puts a held piece back where it was lifted from (a palette piece vanishes) and frees the
// pointer; for a mode change that arrives while a piece is held (e.g. from the keyboard).
void EditCancelDrag(DialogHandle dialog);
