// The one home of the window's program-wide state: every variable the window's code shares, one
// line each (what it holds; who writes it; which thread may touch it), defined in window_state.cpp.
// "window" below is the window's thread (the main dialog's message loop); "solver" is the thread
// of a solver run (app/solver_run.cpp), which runs only while uiMode is Solving, or of a hint
// search (play/hint.cpp), which runs in Play beside the game and may outlive it, cancelled.
// Each search works in a SearchContext of its own (solver/search_context.h), owned by the file
// that runs it; the played game is a record of its own (window/game_record.h).
#pragma once

#include <atomic>
#include <string>

#include "model/board.h"
#include "window/game_record.h"
#include "model/rules.h"
#include "model/search_node.h"
#include "platform/platform.h"
#include "solver/hint_search.h"

// The modes of the main dialog; window/ui_mode.h switches between them.
enum UiMode : int {
    Edit = 0,       // the user places pieces
    Play = 1,       // the user moves pieces by dragging
    Solving = 2,    // the solver thread runs
    Solution = 3,   // a solution (or the player's finished game) is shown and can be stepped
    AutoPlay = 4,   // the solution plays itself
    UI_MODE_COUNT   // size of the tables indexed by UiMode
};

// Directions of a drag.
enum Direction : int { DIR_NONE = 0, DIR_UP = 1, DIR_DOWN = 2, DIR_LEFT = 3, DIR_RIGHT = 4, DIRECTION_COUNT };

// ORDER Direction: the MailboxBoard step and the LayoutGrid cell step of each direction.
constexpr int MAILBOX_STEP[DIRECTION_COUNT] = {0, STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT};
constexpr int CELL_STEP[DIRECTION_COUNT] = {0, -BOARD_COLUMNS, BOARD_COLUMNS, -1, 1};

// One piece of the move in progress.
struct MovingPiece {
    int fromCell;   // anchor cell before the move
    int toCell;     // anchor cell after the move
    int code;       // anchor code 10, 20, 30 or 40
};

// Timers of the main dialog.
constexpr int TIMER_ELAPSED = 1;    // every ELAPSED_PERIOD_MS: seconds while solving
constexpr int TIMER_STEP = 2;       // every FRAME_PERIOD_MS: solution-step animation
constexpr int TIMER_EDITDRAG = 3;   // every FRAME_PERIOD_MS: redraw of an Edit-mode drag
constexpr int TIMER_UNDO = 4;       // every FRAME_PERIOD_MS: Play-mode undo animation
constexpr int ELAPSED_PERIOD_MS = 1000;
constexpr int FRAME_PERIOD_MS = 40;
constexpr int AUTO_PLAY_PAUSE_MS = 200;

// Sent synchronously by the solver thread when a run has ended.
constexpr unsigned WM_SOLVER_DONE = MSG_APP + 1;
// Sent synchronously by the hint's search thread when it has ended.
constexpr unsigned WM_HINT_DONE = MSG_APP + 2;
// Sent synchronously by a layout analysis's thread when it has ended.
constexpr unsigned WM_ANALYSIS_DONE = MSG_APP + 3;

// Message-procedure results.
constexpr int TRUE = 1;
constexpr int FALSE = 0;

constexpr int PATH_BUFFER = 260;   // bytes of a file path, terminator included

// --- The dialog and its mode. Written by the window only, unless a line says otherwise.
extern DialogHandle mainDialog;    // the one main window; MSG_INITDIALOG. Read by both threads
extern UiMode uiMode;              // current mode; SetUiMode (and tests' rendering) only
extern LayoutGrid startLayout;     // the layout defined in Edit; editor, start-up, tests
extern LayoutGrid currentLayout;   // the layout on show; editor, play, playback, commands
extern int language;               // 0 English, otherwise Japanese; settings, JPN check box
extern int continuousMovement;     // rule 1 ("Rule1"): 0 No, otherwise Yes; settings, radios
extern int pushOthers;             // rule 2 ("Rule2"): 0 No, otherwise Yes; settings, radios
extern int lastResult;             // SolveResult of the last run, Solved also after a won game;
                                   // move record, StartPlay; the solver thread during a run
extern int pointerX, pointerY;     // pointer in view coordinates; routing, drag, editor
extern int redrawPending;          // the pointer moved during an Edit-mode drag; routing, editor

// --- Drawing objects and geometry: established by start-up, released at close. Window only.
extern SurfaceHandle backBuffer;         // the view's size at the screen's ratio; RenderBoard draws into it
extern BitmapHandle skinBitmap;          // "skin.bmp" (or "skin@2x.bmp") beside the executable, else the built-in skin
extern BitmapHandle iconBitmap;          // the built-in icon
extern FontHandle reportFont;            // fixed-pitch font of the report box
extern int frameWidth;                   // window rectangle's left edge to the client area; ClientToScreen
extern int captionHeight;                // window rectangle's top edge to the client area; ClientToScreen
extern Rect viewRect;                    // where the view is shown, client coordinates
extern Point editOrigin;                 // top-left of the Edit-mode drag area, client coordinates
extern Point boardOrigin;                // top-left of the board (Play-mode drag area), client coordinates
extern char settingsPath[PATH_BUFFER];   // full path of the settings file; empty: settings skipped
extern char skinPath[PATH_BUFFER];       // "skin.bmp" beside the executable
extern char skin2xPath[PATH_BUFFER];     // "skin@2x.bmp" beside the executable
extern int startedUp;                    // start-up completed: close has memory to free and settings to write

// --- The held piece (Edit and Play). Window only.
extern int pickedCode;                 // anchor code of the held piece; 0 none; editor, drag
extern int pickedCell;                 // anchor cell of the held piece (also the marked piece); drag, animation
extern int pickOrigin;                 // Edit: anchor cell the piece was lifted from; -1 from the palette
extern int grabOffsetX, grabOffsetY;   // half the held piece's pixel size; editor, drag
extern int pickCentreX, pickCentreY;   // board-relative centre of the held piece at the pick; drag
extern int allowedMoves[DIRECTION_COUNT - 1];   // up, down, left, right: 1 when the piece may move so; drag
extern int dragDirection;                       // Direction of the move being dragged; drag
extern int handOffsetX, handOffsetY;            // the hand's drift across the drag axis that snapping the
                                                // pointer took away, so that a slow turn is seen; drag

// --- The keyboard's focus and the hint's mark (Play, Solution, AutoPlay). Window only.
extern int boardFocused;              // the board view holds the keyboard focus; board keys
extern int focusCell;                 // cell the focus frame surrounds; keyboard play, board keys
extern int keyHeldCell;               // anchor cell of the piece held from the keyboard; -1 none; keyboard play
extern int hintCell;                  // anchor cell of the piece the shown hint moves; -1 none; hint
extern int hintPath[HINT_PATH_MAX];   // anchor cells the hinted piece passes, hintCell first; hint
extern int hintPathLength;            // entries of hintPath; 0 while no hint names a move; hint

// --- The pieces of the move in progress and their slide. Window only.
extern MovingPiece movingPieces[MAX_PIECES];   // pieces of the move in progress; drag, animation
extern int movingPieceCount;                   // entries of movingPieces in use
extern int slideOffsetX, slideOffsetY;         // pixel offset of the moving pieces from their base; drag,
                                               // animation (the drawing only reads them)
extern int slideForward;                       // base cell: 1 fromCell, 0 toCell; animation, playback
extern int undoAnimating;                      // 1 while the Play-mode undo or redo animates; animation
extern int stepAnimating;                      // 1 while a playback step animates (TIMER_STEP runs); playback
extern int pauseRequested;                     // Pause pressed during automatic playback; playback

// --- The game record and the path on show: gameRecord (window/game_record.h); the window's
// thread, and the solver thread while it copies its solution in during a run.

// --- A solver run (app/solver_run.cpp).
extern int elapsedSeconds;     // whole seconds since the run started; window only
extern LayoutGrid runLayout;   // startLayout at the Solve command; written by the window
extern RuleFlags runRules;     // the rule switches at the Solve command; before the thread
                               // starts, read by the solver thread only during the run
// The run's search, its thread's hand-off and its state are solver_run.cpp's own.

// --- A hint search (play/hint.cpp). Its search, its thread's hand-off and the generation of the
// game it answers are hint.cpp's own.
extern int hintShown;   // the hint line shows a hint; window

// --- A layout analysis (app/layout_analysis.cpp): the same hand-off, on the same thread. What it
// analyses and the analyses kept for the session are owned by that file.
extern int analysisActive;    // from the menu command until the done message is handled; window
extern int analysisClosing;   // cancelled by a mode change, the menu or close: no reaction; window
// Set by the window to end a running analysis; the analysis polls it and returns within milliseconds.
extern std::atomic<bool> analysisCancel;
// Released by the thread once its result is handed over; the done handler acquires it first.
extern std::atomic<int> analysisFinished;

// --- The report (window/report_box.cpp).
extern std::string reportText;   // the last report, the only source of the box and the
                                 // clipboard; BuildReport, on the solver thread during a run

// A client point in screen coordinates: the window rectangle read at the moment of use.
Point ClientToScreen(int clientX, int clientY);

// The rule switches as the radios set them now (window/rule_controls.cpp, from the rule table).
RuleFlags RulesInForce();
