// Program-wide state of the window: one definition of each value declared in window_state.h.
#include "window/window_state.h"

DialogState dialogState;
PuzzleState puzzle;       // reset to the classic layout at every start-up
SettingsState settings;   // from the settings file at start-up
WindowSetup setup;
ViewPointer viewPointer;
DragState drag;
EditDragState editDrag;
AnimationState anim;
KeyFocusState keyFocus;
HintMarks hintMarks;
ReportState reportState;

// The frame is measured again at every use: a window manager may add or change the frame after
// start-up (X11 reparents a window only once it is shown), and the rule must hold then too.
Point ClientToScreen(int clientX, int clientY) {
    Rect window = GetWindowRectangle(dialogState.mainDialog);
    Rect client = GetClientRectangle(dialogState.mainDialog);
    const int frameWidth = (window.right - window.left - client.right) / 2;
    const int captionHeight = (window.bottom - window.top) - client.bottom - frameWidth;
    return Point{window.left + frameWidth + clientX, window.top + captionHeight + clientY};
}
