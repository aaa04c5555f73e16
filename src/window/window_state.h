// The one home of the window's program-wide state: every variable the window's code shares, one
// line each (what it holds; who writes it; which thread may touch it), defined in window_state.cpp.
// "window" below is the window's thread (the main dialog's message loop); "solver" is the thread
// of a solver run (app/solver_run.cpp), which runs only while uiMode is Solving, or of a hint
// search (play/hint.cpp), which runs in Play beside the game and may outlive it, cancelled.
// Each search works in a SearchContext of its own (solver/search_context.h), owned by the file
// that runs it; the played game is a record of its own (window/game_record.h).
#pragma once

#include <atomic>
#include <cstdint>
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

// --- The dialog and its mode.
struct DialogState {
    DialogHandle mainDialog = nullptr;   // the one main window; set by MSG_INITDIALOG
                                         // (app/main_dialog.cpp); read by both threads
    UiMode uiMode = Play;                // current mode; written by SetUiMode (window/ui_mode.cpp)
                                         // and the start-up's reset to Play; window thread
};
extern DialogState dialogState;

// --- The puzzle: the layout defined in Edit, the layout on show, the game's result and the last
// solver run's counters. Each field has one writer, named on its line; start-up resets the whole to
// its defaults (app/startup.cpp). Window thread only: a solver run hands its result and counters
// over in its done message, and the solver thread reads only the run's own copy of the layout.
struct PuzzleState {
    LayoutGrid startLayout = CLASSIC_LAYOUT;     // the layout defined in Edit; written by the editor
                                                 // alone (editor/editor.cpp: its drags, Clear and its
                                                 // Undo, and DefineLayout, which Open, Paste, a drop,
                                                 // the command line and the analysis's loads call)
    LayoutGrid currentLayout = CLASSIC_LAYOUT;   // the layout on show; written by
                                                 // window/layout_on_show.cpp alone: ShowLayout (the new
                                                 // starts, the editor, playback), LiftPieceOnShow and
                                                 // PlacePieceOnShow (play's moves and slides)
    int lastResult = 0;   // the game's SolveResult: Solved once a game is won or a run's solution is
                          // on show, else 0; written by play alone (StartPlay, RecordMove, the goal's
                          // announcement in play/drag.cpp, ShowRunSolution in play/playback.cpp)
    // The last solver run's counters, from which ShowControlsFromState draws ID_TIME and, outside
    // Solution and AutoPlay, the length of ID_STEP_OF; written by app/solver_run.cpp alone (the
    // Solve command and ClearRunCounters reset them, ElapsedTick counts, the run's end sets them).
    std::uint64_t runMilliseconds = 0;   // the seconds while a run searches, then its measured time
    int runLength = 0;                   // the length the run found (NO_SOLUTION for none), 0 before
};
extern PuzzleState puzzle;

// --- The settings kept in the settings file; read and written by app/settings.cpp, changed by
// the JPN check box (window/texts.cpp) and the rule radios (window/rule_controls.cpp, which
// points at the rule fields). Window thread.
struct SettingsState {
    int language = 0;             // "Lang": 0 English, otherwise Japanese
    int continuousMovement = 1;   // rule 1 ("Rule1"): 0 No, otherwise Yes
    int pushOthers = 0;           // rule 2 ("Rule2"): 0 No, otherwise Yes
};
extern SettingsState settings;

// --- The game record and the path on show: gameRecord (window/game_record.h); the window's
// thread, and the solver thread while it copies its solution in during a run.
// A solver run's layout, rules, search, result and thread hand-off are app/solver_run.cpp's own.
// A hint search (play/hint.cpp): its search, its thread's hand-off and the generation of the game
// it answers are hint.cpp's own; the hint on show: hintMarks (window/hint_marks.h).

// --- The report (window/report_box.cpp).
struct ReportState {
    std::string reportText;   // the last report, the only source of the box and of the
                              // clipboard; written by BuildReport and ClearReport
                              // (window/report_box.cpp); window thread (a run's report is built
                              // by its done message)
    std::string boxText;      // what the report box shows now; written only by
                              // ShowReportFromState (window/report_box.cpp); window thread
};
extern ReportState reportState;

// A client point in screen coordinates: the window rectangle read at the moment of use.
Point ClientToScreen(int clientX, int clientY);

// The rule switches as the radios set them now (window/rule_controls.cpp, from the rule table).
RuleFlags RulesInForce();
