// The hint's window side: the key, the hand-off of SearchHint to the solver thread (its variables
// beside the solver run's in window/window_state.h), the hint line and the marker's cell. It saves
// the move record, runs the search and restores the record when the thread reports back. The
// solver works in the pool and on gameSearch.board.workBoard, where the record and the game's position live; while
// it runs the window's thread leaves both alone: every command that would touch them ends the
// search first (play/game_change.h).
#include "play/hint.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "model/search_node.h"
#include "resources/dialog_template.h"
#include "solver/hint_search.h"
#include "solver/solver.h"
#include "view/render.h"
#include "window/texts.h"
#include "window/window_state.h"

namespace {

constexpr int HINT_TEXT = 96;   // bytes of the hint line: the longest message with its numbers
constexpr unsigned KEY_HINT = 'H';

int SaveGame() {
    hintSavedGame.slotCount =
        gameSearch.nodeCount > redoNodeCount ? gameSearch.nodeCount : redoNodeCount;   // the moves Undo took back too
    hintSavedGame.nodes = static_cast<SearchNode *>(
        AllocateMemory(sizeof(SearchNode) * static_cast<std::size_t>(hintSavedGame.slotCount)));
    if (!hintSavedGame.nodes) return 0;
    std::memcpy(hintSavedGame.nodes, gameSearch.nodePool,
                sizeof(SearchNode) * static_cast<std::size_t>(hintSavedGame.slotCount));
    hintSavedGame.nodeCount = gameSearch.nodeCount;
    hintSavedGame.firstNode = gameSearch.firstNode;
    hintSavedGame.goalNode = gameSearch.goalNode;
    hintSavedGame.ranges = gameSearch.pieceRanges;
    hintSavedGame.board = gameSearch.board.workBoard;
    hintSavedGame.rules = gameSearch.board.activeRules;
    hintSavedGame.solutionLength = gameSearch.solutionLength;
    return 1;
}

void RestoreGame() {
    std::memcpy(gameSearch.nodePool, hintSavedGame.nodes,
                sizeof(SearchNode) * static_cast<std::size_t>(hintSavedGame.slotCount));
    FreeMemory(hintSavedGame.nodes);
    hintSavedGame.nodes = nullptr;
    gameSearch.nodeCount = hintSavedGame.nodeCount;
    gameSearch.firstNode = hintSavedGame.firstNode;
    gameSearch.goalNode = hintSavedGame.goalNode;
    gameSearch.pieceRanges = hintSavedGame.ranges;
    gameSearch.board.workBoard = hintSavedGame.board;
    gameSearch.board.activeRules = hintSavedGame.rules;
    gameSearch.solutionLength = hintSavedGame.solutionLength;
    gameSearch.board.movedCount = 0;
}

void HintThread() {
    hintOutcome = SearchHint(gameSearch, hintLayout, hintRules, hintLastMoved);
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
    case Unsolvable:
        std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_UNSOLVABLE));
        break;
    default: std::snprintf(text, static_cast<std::size_t>(size), "%s", MessageText(MESSAGE_HINT_OVERFLOW)); break;
    }
}

}   // namespace

void HintCommand(DialogHandle) {
    // Only between moves of a game: no drag, undo or earlier hint may hold the pool.
    if (uiMode != Play || lastResult == Solved || hintActive || gameSearch.nodeCount == 0 ||
        gameSearch.nodePool == nullptr)
        return;
    if (drag.pickedCode != 0 || anim.undoAnimating) return;
    WaitForThreadServing();   // a previous thread may still be leaving after its done message
    if (!SaveGame()) return;
    hintLayout = currentLayout;
    hintRules = RulesInForce();
    // The node before the last holds the last move; moving its piece on continues that step.
    hintLastMoved = gameSearch.nodeCount >= 2 ? gameSearch.nodePool[gameSearch.nodeCount - 2].moveTo : 0;
    gameSearch.cancelRequested = 0;
    hintActive = 1;
    hintClosing = 0;
    hintFinished.store(0, std::memory_order_relaxed);
    if (!StartThread(HintThread)) {
        hintActive = 0;
        RestoreGame();
    }
}

int HintKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (key != KEY_HINT || (modifiers & (KEYMOD_CONTROL | KEYMOD_ALT)) != 0) return 0;
    HintCommand(dialog);
    return 1;
}

void HintDone(DialogHandle dialog) {
    if (!hintActive || !hintFinished.load(std::memory_order_acquire)) return;
    hintActive = 0;
    RestoreGame();
    if (hintClosing || hintOutcome.result == Canceled) return;
    hintShown = 1;
    hintCell = hintOutcome.result == Solved && hintOutcome.moveFrom != 0 ? mailboxToCell[hintOutcome.moveFrom] : -1;
    hintPathLength = hintCell >= 0 ? hintOutcome.pathLength : 0;
    for (int i = 0; i < hintPathLength; ++i) hintPath[i] = mailboxToCell[hintOutcome.path[i]];
    ShowHintLine(dialog);
    RenderBoard();   // the marks go on the piece to move and along its way
}

int HintSearchRunning() { return hintActive; }

void EndHintSearch() {
    if (!hintActive) return;
    hintClosing = 1;
    gameSearch.cancelRequested = 1;
    WaitForThreadServing();   // the done message is handled meanwhile and restores the record
}

void ForgetHint() {
    if (!hintShown) return;
    hintShown = 0;
    hintCell = -1;
    hintPathLength = 0;
    if (uiMode == Play) SetControlText(mainDialog, ID_HINT, RowText(ROW_HINT_PLAY));
}

void ShowHintLine(DialogHandle dialog) {
    if (!hintShown || uiMode != Play) return;
    char text[HINT_TEXT];
    FormatHint(text, sizeof text);
    SetControlText(dialog, ID_HINT, text);
}
