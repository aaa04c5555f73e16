// Program-wide state of the window, owned by the main dialog for the whole run.
#pragma once

#include <atomic>

#include "model/board.h"
#include "model/rules.h"
#include "platform/platform.h"

enum UiMode : int {
    Edit = 0,       // the user places pieces
    Play = 1,       // the user moves pieces by dragging
    Solving = 2,    // the solver thread runs
    Solution = 3,   // a solution (or the player's finished game) is shown and can be stepped
    AutoPlay = 4,   // the solution plays itself
};

// Timers of the main dialog.
constexpr int TIMER_ELAPSED = 1;    // 1000 ms: seconds while solving
constexpr int TIMER_STEP = 2;       // 40 ms: solution-step animation
constexpr int TIMER_EDITDRAG = 3;   // 40 ms: redraw of an Edit-mode drag
constexpr int TIMER_UNDO = 4;       // 40 ms: Play-mode undo animation
constexpr int ELAPSED_PERIOD_MS = 1000;
constexpr int FRAME_PERIOD_MS = 40;
constexpr int AUTO_PLAY_PAUSE_MS = 200;

// Sent synchronously by the solver thread when a run has ended.
constexpr unsigned WM_SOLVER_DONE = MSG_APP + 1;
// Sent synchronously by the hint's search thread when it has ended.
constexpr unsigned WM_HINT_DONE = MSG_APP + 2;

// Message-procedure results.
constexpr int TRUE = 1;
constexpr int FALSE = 0;

// The board view.
constexpr int VIEW_WIDTH = 480;
constexpr int VIEW_HEIGHT = 405;
constexpr int CELL_SIZE = 75;
constexpr int BOARD_LEFT = 180;       // view x of the board's left edge
constexpr int BOARD_TOP = 30;         // view y of the board's top edge (below the label strip)
constexpr int BOARD_WIDTH = 300;
constexpr int BOARD_HEIGHT = 375;

extern DialogHandle mainDialog;       // the one main window
extern UiMode uiMode;                 // current mode; changed only by SetUiMode
extern LayoutGrid startLayout;        // the layout defined in Edit mode
extern LayoutGrid currentLayout;      // the layout on show
extern int language;                  // 0 English, otherwise Japanese
extern int continuousMovement;        // rule 1 ("Rule1"): 0 No, otherwise Yes
extern int pushOthers;                // rule 2 ("Rule2"): 0 No, otherwise Yes
extern int stepCount;                 // Play: steps made; Solution/AutoPlay: step on show
extern int solutionLength;            // steps of the solution on show; the solver's variable (solver/solver.h)
extern int lastResult;                // SolveResult of the last run; Solved also after a won game
extern int pointerX, pointerY;        // pointer in view coordinates (see the drag for Play)
extern int redrawPending;             // the pointer moved during an Edit-mode drag

// Established by start-up, released at close.
extern SurfaceHandle backBuffer;      // VIEW_WIDTH x VIEW_HEIGHT; RenderBoard draws into it
extern BitmapHandle skinBitmap;       // "skin.bmp" beside the executable, else resource 103
extern BitmapHandle iconBitmap;       // resource 102
extern FontHandle reportFont;         // fixed-pitch font of the report box
extern int frameWidth;                // window rectangle's left edge to the client area
extern int captionHeight;             // window rectangle's top edge to the client area
extern Rect viewRect;                 // where the view is shown, client coordinates
extern Point editOrigin;              // top-left of the Edit-mode drag area, client coordinates
extern Point boardOrigin;             // top-left of the board (Play-mode drag area), client coordinates
extern char settingsPath[260];        // full path of the settings file; empty: settings skipped
extern char skinPath[260];            // "skin.bmp" beside the executable

// A client point in screen coordinates: the window rectangle read at the moment of use.
Point ClientToScreen(int clientX, int clientY);
