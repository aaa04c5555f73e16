// Edit mode (filled in by the editor work).
#include "editor/editor.h"

int pickOrigin = -1;

void EditPress(DialogHandle) {}
void EditDrop(DialogHandle) {}
void EditDragTick(DialogHandle) {}
void ClearBoard(DialogHandle) {}
