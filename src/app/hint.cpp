// The hint: saves the move record, runs SearchHint on the solver thread and restores the record
// when the thread reports back. The solver works in the pool and on workBoard, where the record
// and the game's position live; while it runs the window's thread leaves both alone (the board
// takes no press, no key and no undo) and Edit, Play, Solver and closing cancel it first.
#include "app/hint.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "app/main_dialog.h"
#include "app/texts.h"
#include "model/search_node.h"
#include "play/hint_search.h"
#include "play/play_state.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"

namespace {

constexpr int HINT_TEXT = 96;   // bytes of the hint line: the longest message with its numbers

// What the search reads, copied on the window's thread before the thread starts.
LayoutGrid hintLayout{};
RuleFlags hintRules{};
int hintLastMoved = 0;
HintOutcome hintOutcome{};   // written by the thread, read after hintFinished

int hintActive = 0;    // window's thread: from the command until the done message is handled
int hintClosing = 0;   // window's thread: cancelled by a mode change or close; no text is shown
int hintShown = 0;     // the hint line shows a hint
std::atomic<int> hintFinished{0};   // released by the thread once hintOutcome is written

// The game's state that the search overwrites, kept while it runs.
struct SavedGame {
    SearchNode *nodes;   // the record's first `slots` nodes
    int slots;           // nodeCount, or redoNodeCount when Undo left moves to redo
    int nodeCount;
    NodeRef firstNode, goalNode;
    PieceRanges ranges;
    MailboxBoard board;
    RuleFlags rules;
    int solutionLength;
};
SavedGame saved{};

int SaveGame() {
    saved.slots = nodeCount > redoNodeCount ? nodeCount : redoNodeCount;   // the moves Undo took back too
    saved.nodes = static_cast<SearchNode *>(AllocateMemory(sizeof(SearchNode) * static_cast<std::size_t>(saved.slots)));
    if (!saved.nodes) return 0;
    std::memcpy(saved.nodes, nodePool, sizeof(SearchNode) * static_cast<std::size_t>(saved.slots));
    saved.nodeCount = nodeCount;
    saved.firstNode = firstNode;
    saved.goalNode = goalNode;
    saved.ranges = pieceRanges;
    saved.board = workBoard;
    saved.rules = activeRules;
    saved.solutionLength = solutionLength;
    return 1;
}

void RestoreGame() {
    std::memcpy(nodePool, saved.nodes, sizeof(SearchNode) * static_cast<std::size_t>(saved.slots));
    FreeMemory(saved.nodes);
    saved.nodes = nullptr;
    nodeCount = saved.nodeCount;
    firstNode = saved.firstNode;
    goalNode = saved.goalNode;
    pieceRanges = saved.ranges;
    workBoard = saved.board;
    activeRules = saved.rules;
    solutionLength = saved.solutionLength;
    movedCount = 0;
}

void HintThread() {
    hintOutcome = SearchHint(hintLayout, hintRules, hintLastMoved);
    hintFinished.store(1, std::memory_order_release);
    SendToDialog(mainDialog, WM_HINT_DONE, 0, 0);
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
    case Unsolvable: std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_UNSOLVABLE)); break;
    default: std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_OVERFLOW)); break;
    }
}

}  // namespace

void HintCommand(DialogHandle dialog) {
    // Only between moves of a game: no drag, undo or earlier hint may hold the pool.
    if (uiMode != Play || lastResult == Solved || hintActive || nodeCount == 0 || nodePool == nullptr) return;
    if (pickedCode != 0 || undoAnimating) return;
    WaitForThreadServing();   // a previous thread may still be leaving after its done message
    if (!SaveGame()) return;
    hintLayout = currentLayout;
    hintRules = RuleFlags{continuousMovement, pushOthers};
    // The node before the last holds the last move; moving its piece on continues that step.
    hintLastMoved = nodeCount >= 2 ? nodePool[nodeCount - 2].moveTo : 0;
    cancelRequested = 0;
    hintActive = 1;
    hintClosing = 0;
    hintFinished.store(0, std::memory_order_relaxed);
    EnableControl(dialog, ID_CLEAR_UNDO, 0);   // the record is away while the search runs
    if (!StartThread(HintThread)) {
        hintActive = 0;
        RestoreGame();
        EnableControl(dialog, ID_CLEAR_UNDO, 1);
    }
}

void HintDone(DialogHandle dialog) {
    if (!hintActive || !hintFinished.load(std::memory_order_acquire)) return;
    hintActive = 0;
    RestoreGame();
    if (uiMode == Play) EnableControl(dialog, ID_CLEAR_UNDO, 1);
    if (hintClosing || hintOutcome.result == Canceled) return;
    hintShown = 1;
    hintCell = hintOutcome.result == Solved && hintOutcome.moveFrom != 0 ? mailboxToCell[hintOutcome.moveFrom] : -1;
    ShowHintLine(dialog);
    RenderBoard();
}

int HintSearchRunning() { return hintActive; }

void CancelHint() {
    if (hintActive) {
        hintClosing = 1;
        cancelRequested = 1;
        WaitForThreadServing();   // the done message is handled meanwhile and restores the record
    }
    ForgetHint();
}

void ForgetHint() {
    if (!hintShown) return;
    hintShown = 0;
    hintCell = -1;
    if (uiMode == Play) SetControlText(mainDialog, ID_HINT, RowText(ROW_HINT_PLAY));
}

void ShowHintLine(DialogHandle dialog) {
    if (!hintShown || uiMode != Play) return;
    char text[HINT_TEXT];
    FormatHint(text, sizeof text);
    SetControlText(dialog, ID_HINT, text);
}
