// The piece held in Edit. Written by editor/editor.cpp alone, on the window's thread.
#pragma once

struct EditDragState {
    int pickedCode = 0;    // anchor code of the held piece; 0 none
    int pickOrigin = -1;   // anchor cell the piece was lifted from; -1 from the palette
    int grabOffsetX = 0;   // half the held piece's pixel size: the image is centred on the pointer
    int grabOffsetY = 0;
    int redrawPending = 0;   // the pointer moved since the drag's last frame (TIMER_EDITDRAG draws it)
};

extern EditDragState editDrag;
