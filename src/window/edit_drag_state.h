// The piece held in Edit, and the layout a Clear took away. Written by editor/editor.cpp alone,
// on the window's thread.
#pragma once

#include "model/board.h"

struct EditDragState {
    int pickedCode = 0;    // anchor code of the held piece; 0 none
    int pickOrigin = -1;   // anchor cell the piece was lifted from; -1 from the palette
    int grabOffsetX = 0;   // half the held piece's pixel size: the image is centred on the pointer
    int grabOffsetY = 0;
    int redrawPending = 0;   // the pointer moved since the drag's last frame (TIMER_EDITDRAG draws it)
    // The last Clear: the layout before it and the one it left. Undo puts the first back while the
    // layout on show is still the second.
    int cleared = 0;
    LayoutGrid beforeClear{};
    LayoutGrid afterClear{};
};


extern EditDragState editDrag;

// 1 while Undo can take back the last Clear: nothing has changed the layout since.
inline int ClearCanBeUndone(const LayoutGrid &onShow) {
    return editDrag.cleared && onShow == editDrag.afterClear && onShow != editDrag.beforeClear;
}
