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
#include "window/animation_state.h"
#include "window/drag_state.h"
#include "window/edit_drag_state.h"
#include "window/hint_marks.h"
#include "window/key_focus_state.h"
#include "window/view_pointer.h"
#include "window/window_setup.h"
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

// --- The game record and the path on show: gameRecord (window/game_record.h); the window's
// thread, and the solver thread while it copies its solution in during a run.

// --- A solver run (app/solver_run.cpp).
extern int elapsedSeconds;     // whole seconds since the run started; window only
extern LayoutGrid runLayout;   // startLayout at the Solve command; written by the window
extern RuleFlags runRules;     // the rule switches at the Solve command; before the thread
                               // starts, read by the solver thread only during the run
// The run's search, its thread's hand-off and its state are solver_run.cpp's own.

// --- A hint search (play/hint.cpp). Its search, its thread's hand-off and the generation of the
// game it answers are hint.cpp's own; the hint on show: hintMarks (window/hint_marks.h).

// --- The report (window/report_box.cpp).
extern std::string reportText;   // the last report, the only source of the box and the
                                 // clipboard; BuildReport, on the solver thread during a run

// A client point in screen coordinates: the window rectangle read at the moment of use.
Point ClientToScreen(int clientX, int clientY);

// The rule switches as the radios set them now (window/rule_controls.cpp, from the rule table).
RuleFlags RulesInForce();
