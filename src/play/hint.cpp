// The hint's window side: the key, the hand-off of SearchHint to a worker thread of its own (its
// variables beside the solver run's in window/window_state.h), the hint line and the marker's
// cell. The search works on a copy of the position in the hint's own search context, so the game
// goes on while it runs: a command that changes the game cancels the search and goes ahead, and a
// hint whose game has changed since it was asked (gameRecord.generation) is dropped when it
// arrives.
#include "play/hint.h"

#include <atomic>
#include <cstdio>

#include "resources/dialog_template.h"
#include "solver/hint_search.h"
#include "solver/search_context.h"
#include "solver/solver.h"
#include "view/render.h"
#include "window/texts.h"
#include "window/window_state.h"

namespace {

constexpr int HINT_TEXT = 96;   // bytes of the hint line: the longest message with its numbers
constexpr unsigned KEY_HINT = 'H';
constexpr int HINT_THREAD_SLOT = 1;   // beside the solver run's and the analysis's slot 0

// The hints' search: the hint thread's while one runs, the window's otherwise. Its memory is
// obtained at the first hint and kept until close.
SearchContext hintSearch;

// The hand-off to the hint's thread.
LayoutGrid hintLayout{};            // currentLayout at the hint command; written by the window before the
                                    // thread starts, read by the thread
RuleFlags hintRules{};              // the rule switches at the hint command; as hintLayout
int hintLastMoved = 0;              // mailbox anchor of the game's last-moved piece; as hintLayout
unsigned hintGeneration = 0;        // gameRecord.generation at the hint command; window
HintOutcome hintOutcome{};          // written by the thread, read by the window after hintFinished
int hintActive = 0;                 // from the hint command until the done message is handled; window
int hintClosing = 0;                // cancelled (a change of the game, a mode change, close): no text is shown; window
std::atomic<int> hintFinished{0};   // released by the thread once hintOutcome is written; the done
                                    // handler acquires it first

void HintThread() {
    hintOutcome = SearchHint(hintSearch, hintLayout, hintRules, hintLastMoved);
    hintFinished.store(1, std::memory_order_release);
    SendToDialog(dialogState.mainDialog, WM_HINT_DONE, 0, 0);
}

// The hint line's text for the outcome.
void FormatHint(char *text, int size) {
    switch (hintOutcome.result) {
    case Solved:
        std::snprintf(text, static_cast<std::size_t>(size),
                      MessageText(hintOutcome.stepsLeft == 1 ? MESSAGE_HINT_ONE_STEP : MESSAGE_HINT),
                      SquareNameOfMailbox(hintOutcome.moveFrom), SquareNameOfMailbox(hintOutcome.moveTo),
                      hintOutcome.stepsLeft);
        break;
    case Unsolvable:
        std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_UNSOLVABLE));
        break;
    default: std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_OVERFLOW)); break;
    }
}

}   // namespace

void HintCommand(DialogHandle) {
    // Only between moves of a game: no drag or undo may be under way.
    if (dialogState.uiMode != Play || puzzle.lastResult == Solved || gameRecord.nodeCount == 0) return;
    if (drag.pickedCode != 0 || anim.undoAnimating) return;
    if (hintActive && hintGeneration == gameRecord.generation) return;   // this position's search runs already
    // A cancelled search of an earlier position may still be leaving (its answer is dropped), or a
    // finished thread be returning after its done message.
    WaitForThreadServing(HINT_THREAD_SLOT);
    if (!AllocateSolverMemory(hintSearch, AllocateMemory, FreeMemory)) return;
    hintLayout = puzzle.currentLayout;
    hintRules = RulesInForce();
    hintGeneration = gameRecord.generation;
    // The node before the last holds the last move; moving its piece on continues that step.
    hintLastMoved = gameRecord.nodeCount >= 2 ? gameRecord.nodes[gameRecord.nodeCount - 2].moveTo : 0;
    hintSearch.cancelRequested = 0;
    hintActive = 1;
    hintClosing = 0;
    hintFinished.store(0, std::memory_order_relaxed);
    if (!StartThread(HintThread, HINT_THREAD_SLOT)) hintActive = 0;
}

int HintKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (key != KEY_HINT || (modifiers & (KEYMOD_CONTROL | KEYMOD_ALT)) != 0) return 0;
    HintCommand(dialog);
    return 1;
}

void HintDone(DialogHandle dialog) {
    if (!hintActive || !hintFinished.load(std::memory_order_acquire)) return;
    hintActive = 0;
    // An answer for another game, or none, shows nothing.
    if (hintClosing || hintOutcome.result == Canceled || hintGeneration != gameRecord.generation) return;
    hintMarks.hintShown = 1;
    hintMarks.hintCell =
        hintOutcome.result == Solved && hintOutcome.moveFrom != 0 ? mailboxToCell[hintOutcome.moveFrom] : -1;
    hintMarks.hintPathLength = hintMarks.hintCell >= 0 ? hintOutcome.pathLength : 0;
    for (int i = 0; i < hintMarks.hintPathLength; ++i) hintMarks.hintPath[i] = mailboxToCell[hintOutcome.path[i]];
    ShowHintLine(dialog);
    RenderBoard();   // the marks go on the piece to move and along its way
}

int HintSearchRunning() { return hintActive; }

void CancelHintSearch() {
    if (!hintActive) return;
    hintClosing = 1;
    hintSearch.cancelRequested = 1;
}

void StopHintSearch() {
    CancelHintSearch();
    WaitForThreadServing(HINT_THREAD_SLOT);   // its done message is handled meanwhile
    FreeSolverMemory(hintSearch);
}

void ForgetHint() {
    if (!hintMarks.hintShown) return;
    hintMarks = HintMarks{};
    if (dialogState.uiMode == Play) SetControlText(dialogState.mainDialog, ID_HINT, RowText(ROW_HINT_PLAY));
}

void ShowHintLine(DialogHandle dialog) {
    if (!hintMarks.hintShown || dialogState.uiMode != Play) return;
    char text[HINT_TEXT];
    FormatHint(text, sizeof text);
    SetControlText(dialog, ID_HINT, text);
}
