// Program-wide state of the window: one definition of each value declared in window_state.h.
#include "window/window_state.h"

DialogHandle mainDialog = nullptr;         // set first thing at MSG_INITDIALOG
UiMode uiMode = Play;                      // start-up ends in Play
LayoutGrid startLayout = CLASSIC_LAYOUT;   // reset to the classic layout at every start-up
LayoutGrid currentLayout = CLASSIC_LAYOUT;
int language = 0;             // from "Lang"
int continuousMovement = 1;   // from "Rule1"
int pushOthers = 0;           // from "Rule2"
int lastResult = 0;

WindowSetup setup;
ViewPointer viewPointer;
DragState drag;
EditDragState editDrag;
AnimationState anim;
KeyFocusState keyFocus;

HintMarks hintMarks;


int elapsedSeconds = 0;
LayoutGrid runLayout{};
RuleFlags runRules{};


std::string reportText;

// The frame is measured again at every use: a window manager may add or change the frame after
// start-up (X11 reparents a window only once it is shown), and the rule must hold then too.
Point ClientToScreen(int clientX, int clientY) {
    Rect window = GetWindowRectangle(mainDialog);
    Rect client = GetClientRectangle(mainDialog);
    const int frameWidth = (window.right - window.left - client.right) / 2;
    const int captionHeight = (window.bottom - window.top) - client.bottom - frameWidth;
    return Point{window.left + frameWidth + clientX, window.top + captionHeight + clientY};
}
