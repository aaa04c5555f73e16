// Solver runs from the window. The Solve command prepares the window and starts SolverThread,
// which runs the search in the runs' own context, copies a solution into the game record, measures
// the time and reports back with a synchronous WM_SOLVER_DONE; the handler, on the window's thread,
// takes the run's result and counters into the window's state, builds the report, switches the
// mode and shows the result's message. The solver thread writes only the run's own values and the
// game record, never the window's state, and draws nothing. While the thread runs the window is in
// Solving, so the window's thread writes nothing the search reads and leaves the record alone; the
// one value written across threads during a run is cancelRequested. What the run solves
// (runLayout, runRules) is copied on the window's thread by the Solve command, so the solver
// thread never reads a value the window can write. A run that overflows waits in Solving for the
// layout analysis (app/layout_analysis.cpp), and EndRunFromAnalysis then ends it on the window's
// thread: the solution read off the counts into the runs' context, and from there into the record
// as a search's own, while the solver thread waits in a done message and touches neither.
#include "app/solver_run.h"

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "analysis/optimal_path.h"
#include "app/layout_analysis.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "play/game_change.h"
#include "play/start_play.h"
#include "play/animation.h"
#include "play/playback.h"
#include "report/report.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/search_context.h"
#include "solver/solver.h"
#include "view/render.h"
#include "window/layout_on_show.h"
#include "window/window_view.h"

namespace {

constexpr int NUMBER_TEXT = 32;   // bytes for the number in the Solved message

// The runs' search: the solver thread's during a run, the window's otherwise. Its memory is
// obtained at start-up and kept until close.
SearchContext runSearch;
// What a run solves, copied from the window's state by the Solve command on the window's thread
// before the thread starts; read by the solver thread during the run, and by the overflow's
// analysis and the run's report.
LayoutGrid runLayout{};
RuleFlags runRules{};
// What the run hands back, written by the solver thread before runFinished and read by the done
// handler after it.
int runResult = 0;                        // the search's SolveResult
std::uint64_t measuredMilliseconds = 0;   // the time the run took

int runActive = 0;    // from the Solve command until the done message is handled; window
int runClosing = 0;   // the window closes, so the run ends without a reaction; window
// Set by the solver thread (release) once its results and the report are written; the done handler
// reads it (acquire) before it reads them. This orders the two threads on its own, whatever the
// platform's cross-thread call uses underneath.
std::atomic<int> runFinished{0};

// The message of a result that returns to Play.
int FailureMessage(int result) {
    switch (result) {
    case Overflow: return MESSAGE_OVERFLOW;
    case Unsolvable: return MESSAGE_UNSOLVABLE;
    default: return MESSAGE_CANCELED;
    }
}

// The end of a run with that SolveResult: the mode, the playback's start and the message box, over
// the controls drawn from the state.
void ShowRunResult(DialogHandle dialog, int result) {
    switch (result) {
    case Overflow:
    case Unsolvable:
    case Canceled:
        SetCheck(dialog, ID_PLAY, 1);
        SetUiMode(dialog, Play);
        RenderBoard();
        StartPlay();
        ShowControlsFromState(dialog);
        ShowInformation(dialog, MessageText(FailureMessage(result)));
        break;
    case Solved: {
        SetUiMode(dialog, Solution);
        ShowRunSolution();
        ShowControlsFromState(dialog);
        char text[NUMBER_TEXT + TEXT_FIELD];
        std::snprintf(text, sizeof text, MessageText(MESSAGE_SOLVED), gameRecord.solutionLength);
        ShowInformation(dialog, text);
        break;
    }
    default: break;
    }
}

}   // namespace

void SolveCommand(DialogHandle dialog) {
    if (dialogState.uiMode == Solving) {
        runSearch.cancelRequested = 1;   // the search sees it before its next position and returns Canceled
        RequestAnalysisCancel();         // as does an analysis that answers an overflow
        return;
    }
    if (dialogState.uiMode != Edit && dialogState.uiMode != Play && dialogState.uiMode != Solution) return;
    CancelAnalysis();   // the run takes the worker thread
    BeforeGameChange(GAME_NEW);
    StopAnimation();
    // The previous run's thread may still be leaving after its done message; let it end first.
    WaitForThreadServing();

    ShowLayout(puzzle.startLayout);   // always the layout defined in Edit, never the position reached
    ClearSteps(gameRecord);
    runSearch.cancelRequested = 0;
    runLayout = puzzle.startLayout;
    runRules = RulesInForce();
    ClearRunCounters();
    ClearReport();   // the box stays blank while the run searches
    runActive = 1;
    runClosing = 0;
    runFinished.store(0, std::memory_order_relaxed);

    SetUiMode(dialog, Solving);
    RenderBoard();
    SetCheck(dialog, ID_EDIT, 0);
    SetCheck(dialog, ID_PLAY, 0);

    if (!StartThread(SolverThread)) {
        // No thread: the run ends at once as a cancelled one, back in Play.
        runResult = Canceled;
        measuredMilliseconds = 0;
        runSearch.solutionLength = NO_SOLUTION;
        DropSolutionPath(gameRecord);
        runFinished.store(1, std::memory_order_release);
        SolverDone(dialog);
    }
}

void SolverThread() {
    StartTimer(dialogState.mainDialog, TIMER_ELAPSED, ELAPSED_PERIOD_MS);
    std::uint64_t started = ClockMilliseconds();
    runResult = RunSearch(runSearch, runLayout, runRules);
    // Playback and the report read the solution from the game record.
    if (runResult == Solved && !TakeSolutionPath(gameRecord, runSearch)) runResult = Overflow;
    measuredMilliseconds = ClockMilliseconds() - started;
    // Stopped before the final time is handed over, so that no later tick counts past it.
    StopTimer(dialogState.mainDialog, TIMER_ELAPSED);
    runFinished.store(1, std::memory_order_release);
    SendToDialog(dialogState.mainDialog, WM_SOLVER_DONE, 0, 0);
    AnalysisAfterRun();   // an overflow answered by the layout analysis goes on on this thread
}

int RunElapsedSeconds() { return static_cast<int>(puzzle.runMilliseconds / 1000); }

void ElapsedTick(DialogHandle) {
    // Counts only while a run searches: once its done message is handled the measured time stands.
    if (dialogState.uiMode != Solving || !runActive) return;
    puzzle.runMilliseconds += ELAPSED_PERIOD_MS;
}

void ClearRunCounters() {
    puzzle.runMilliseconds = 0;
    puzzle.runLength = 0;
}

void SolverDone(DialogHandle dialog) {
    if (!runActive || !runFinished.load(std::memory_order_acquire)) return;   // no run has reported
    runActive = 0;
    if (runClosing) return;   // the window is closing: no mode change, no message

    puzzle.runMilliseconds = measuredMilliseconds;
    puzzle.runLength = runSearch.solutionLength;
    BuildReport(REPORT_SOLVER, runLayout, runRules, runResult);
    if (runResult == Overflow && AnswerOverflow(dialog, runLayout, runRules))
        return;   // the layout analysis answers instead
    ShowRunResult(dialog, runResult);
}

int EndRunFromAnalysis(DialogHandle dialog, const analysis::SetAnalysis *analysed, int otherwise) {
    int result = analysed ? analysis::SolutionFromAnalysis(runSearch, runLayout, runRules, *analysed) : otherwise;
    if (result == Solved && !TakeSolutionPath(gameRecord, runSearch)) result = Overflow;
    if (result != Solved) DropSolutionPath(gameRecord);
    BuildReport(REPORT_SOLVER, runLayout, runRules, result);
    puzzle.runLength = gameRecord.solutionLength;
    ShowRunResult(dialog, result);
    return result;
}

int LastRunResult() { return runResult; }

void StopSolverRun() {
    if (runActive) {
        runClosing = 1;
        runSearch.cancelRequested = 1;
    }
    // Serves the thread's window calls (and its done message) until it has ended.
    WaitForThreadServing();
}

int ObtainSolverRunMemory() { return AllocateSolverMemory(runSearch, AllocateMemory, FreeMemory); }

void ReleaseSolverRunMemory() { FreeSolverMemory(runSearch); }

int SolverRunHasMemory() { return runSearch.nodePool != nullptr; }
