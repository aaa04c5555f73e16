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
int pointerX = 0, pointerY = 0;
int redrawPending = 0;

SurfaceHandle backBuffer = nullptr;
BitmapHandle skinBitmap = nullptr;
BitmapHandle iconBitmap = nullptr;
FontHandle reportFont = nullptr;
int frameWidth = 0;
int captionHeight = 0;
Rect viewRect{};   // the geometry is measured at every start-up
Point editOrigin{};
Point boardOrigin{};
char settingsPath[PATH_BUFFER] = "";
char skinPath[PATH_BUFFER] = "";
char skin2xPath[PATH_BUFFER] = "";
int startedUp = 0;

int pickedCode = 0;
int pickedCell = 0;
int pickOrigin = -1;
int grabOffsetX = 0, grabOffsetY = 0;
int pickCentreX = 0, pickCentreY = 0;
int allowedMoves[DIRECTION_COUNT - 1] = {0, 0, 0, 0};
int dragDirection = DIR_NONE;
int handOffsetX = 0, handOffsetY = 0;

int boardFocused = 0;
int focusCell = 0;
int keyHeldCell = -1;
int hintCell = -1;
int hintPath[HINT_PATH_MAX] = {};
int hintPathLength = 0;

MovingPiece movingPieces[MAX_PIECES];
int movingPieceCount = 0;
int slideOffsetX = 0, slideOffsetY = 0;
int slideForward = 1;
int undoAnimating = 0;
int stepAnimating = 0;
int pauseRequested = 0;


int elapsedSeconds = 0;
LayoutGrid runLayout{};
RuleFlags runRules{};

int hintShown = 0;

// A layout analysis.
int analysisActive = 0;
int analysisClosing = 0;
std::atomic<bool> analysisCancel{false};
std::atomic<int> analysisFinished{0};

std::string reportText;

// The frame is measured again at every use: a window manager may add or change the frame after
// start-up (X11 reparents a window only once it is shown), and the rule must hold then too.
Point ClientToScreen(int clientX, int clientY) {
    Rect window = GetWindowRectangle(mainDialog);
    Rect client = GetClientRectangle(mainDialog);
    frameWidth = (window.right - window.left - client.right) / 2;
    captionHeight = (window.bottom - window.top) - client.bottom - frameWidth;
    return Point{window.left + frameWidth + clientX, window.top + captionHeight + clientY};
}
