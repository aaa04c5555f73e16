// Every command that changes the game, given while a hint's search is held at a node: the command
// returns while the search is still held (nothing waits for it), the hint's search is cancelled,
// the game afterwards is the one the command made (record, counter, Undo, board), and once the
// held search is let go no stale hint appears. Run under ThreadSanitizer too.
#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "aids_fixture.h"
#include "layout_picture.h"
#include "play/hint.h"
#include "resources/dialog_template.h"
#include "solver/search_context.h"
#include "solver/solver.h"
#include "solver/test_access.h"
#include "window/window_state.h"
#include "editor/editor.h"

namespace {

constexpr int DRAG_DISTANCE = 45;
constexpr int B4 = 13;
constexpr int A2 = 4;
constexpr int WAIT_LIMIT_MS = 300000;   // far beyond any search of the tests, sanitizers included
// A search held longer than this is let go, so that a command that waits fails the test instead of
// hanging it.
constexpr auto HOLD_LIMIT = std::chrono::seconds(20);
const char PLAY_HINT_LINE[] = "Drag the mouse to move piece.";
constexpr int C4 = 14;
constexpr int B3 = 9;
// The classic layout after B4 down, then C4 down: B3's horizontal piece can go down.
const std::vector<std::string> TWO_MOVES = {"|@@|", "|@@|", "|--|", "|..|", "****"};
// The layout pasted or dropped onto the running hint (its piece A2 can go down).
const std::vector<std::string> NEW_LAYOUT = {"*@@*", "*@@*", "....", "|**|", "|--|"};
// Nine steps: a search that ends at once when let go.
const std::vector<std::string> NINE_STEPS = {".|@@", ".|@@", "**--", "*..*", "*..*"};

std::string PictureText(const std::vector<std::string> &rows) {
    std::string text;
    for (const std::string &row : rows) text += row + "\n";
    return text;
}

// While holdSearch is set, every search waits at its next node until it is cleared (a cancelled
// search too, unless letCancelledGo is set), HOLD_LIMIT at most.
std::atomic<bool> holdSearch{false};
std::atomic<bool> letCancelledGo{false};
std::atomic<int> heldSearches{0};                        // searches waiting in the hook now
std::atomic<const SearchContext *> firstHeld{nullptr};   // the context of the first search held
std::atomic<bool> holdTimedOut{false};
void HoldWhileAsked(const SearchContext &s) {
    if (!holdSearch.load()) return;
    const SearchContext *none = nullptr;
    firstHeld.compare_exchange_strong(none, &s);
    ++heldSearches;
    const auto started = std::chrono::steady_clock::now();
    while (holdSearch.load() && !(letCancelledGo.load() && s.cancelRequested.load())) {
        if (std::chrono::steady_clock::now() - started > HOLD_LIMIT) {
            holdTimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    --heldSearches;
}

class HintRaceTest : public AidsTest {
  protected:
    void SetUp() override {
        holdSearch = false;
        letCancelledGo = false;
        holdTimedOut = false;
        searchNodeHookForTest = HoldWhileAsked;
        AidsTest::SetUp();
        settings.continuousMovement = 1;
        settings.pushOthers = 0;
    }
    void TearDown() override {
        LetGoAndSettle();   // a failed check may leave a search held
        EXPECT_FALSE(holdTimedOut.load()) << "a command waited for the held search";
        AidsTest::TearDown();
        searchNodeHookForTest = nullptr;
    }

    // H in Play; the search then waits at its first node.
    void HoldHint() {
        firstHeld = nullptr;
        holdSearch = true;
        Key(Qt::Key_H);
        ASSERT_TRUE(HintSearchRunning());
        for (int waited = 0; heldSearches.load() == 0 && waited < WAIT_LIMIT_MS; waited += 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(heldSearches.load(), 1);
    }
    void LetHintFinish() {
        holdSearch = false;
        WaitForHint();
    }
    // The command just given returned while the hint's search was still held at its node, and it
    // cancelled that search.
    void ExpectReturnedAtOnce() {
        EXPECT_GE(heldSearches.load(), 1) << "the command waited for the hint's search";
        const SearchContext *hint = firstHeld.load();
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->cancelRequested.load()) << "the hint's search goes on";
    }
    // Lets every held search go and handles events until they have reported back.
    void LetGoAndSettle() {
        holdSearch = false;
        for (int waited = 0; (HintSearchRunning() || dialogState.uiMode == Solving) && waited < WAIT_LIMIT_MS;
             waited += 5)
            ProcessEvents(5);
    }

    void StartClassic() {
        DefineLayout(CLASSIC_LAYOUT);
        Click(ID_PLAY);
    }
    // The classic game after its first move (B4 down), then a held hint.
    void OneMoveThenHoldHint() {
        StartClassic();
        DragCell(B4, StepDown, DRAG_DISTANCE);
        ASSERT_EQ(gameRecord.nodeCount, 2);
        HoldHint();
    }

    // Once the held search is let go, it has ended, no hint came back, and the game is `layout` after `steps` steps on a
    // record of `nodes` nodes, shown and counted as such. Then it plays on: the move `cell` to
    // `direction` is recorded, and Undo takes it back to `layout` again.
    void ExpectGameOn(const LayoutGrid &layout, int nodes, int steps, int cell, int direction) {
        LetGoAndSettle();
        ASSERT_FALSE(HintSearchRunning());
        ProcessEvents(20);
        EXPECT_EQ(Text(ID_HINT), PLAY_HINT_LINE);
        EXPECT_EQ(hintMarks.hintCell, -1);
        EXPECT_EQ(keyFocus.keyHeldCell, -1);
        ASSERT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(puzzle.currentLayout, layout);
        EXPECT_TRUE(BoardsAgree());
        EXPECT_EQ(gameRecord.nodeCount, nodes);
        EXPECT_EQ(gameRecord.stepCount, steps);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(steps));
        EXPECT_EQ(Enabled(ID_CLEAR_UNDO), steps != 0);   // Undo acts only with a step to take back

        DragCell(cell, direction, DRAG_DISTANCE);
        ASSERT_EQ(gameRecord.nodeCount, nodes + 1) << "the move was refused";
        EXPECT_EQ(gameRecord.stepCount, steps + 1);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(steps + 1));
        Click(ID_CLEAR_UNDO);
        ASSERT_GT(FinishUndo(), 0);
        EXPECT_EQ(gameRecord.nodeCount, nodes);
        EXPECT_EQ(gameRecord.stepCount, steps);
        EXPECT_EQ(puzzle.currentLayout, layout);
        EXPECT_TRUE(BoardsAgree());
    }
};

TEST_F(HintRaceTest, ANewGameFromPasteOrDropEndsTheHintAndPutsDownAHeldPiece) {
    const std::string file = "/tmp/quib-hint-race-" + std::to_string(::getpid()) + ".txt";
    std::ofstream(file) << PictureText(NEW_LAYOUT);
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"paste", [&] { PressPaste(); }},
        {"drop", [&] { DropFile(file); }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        PutOnClipboard(PictureText(NEW_LAYOUT));
        StartClassic();
        DragCell(B4, StepDown, DRAG_DISTANCE);
        FocusBoard();
        FrameTo(0);
        Key(Qt::Key_Space);   // a piece held from the keyboard into the hint
        ASSERT_EQ(keyFocus.keyHeldCell, 0);
        HoldHint();
        command();
        ExpectReturnedAtOnce();
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(puzzle.startLayout, LayoutFromPicture(NEW_LAYOUT));
        ExpectGameOn(LayoutFromPicture(NEW_LAYOUT), 1, 0, A2, StepDown);
    }
    std::filesystem::remove(file);
}

TEST_F(HintRaceTest, AFaultyPasteChangesNothingAndTheHintGoesOn) {
    StartGame(NINE_STEPS);
    HoldHint();
    PutOnClipboard("Hello\n");
    PressPaste();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(HintSearchRunning());
    EXPECT_FALSE(firstHeld.load()->cancelRequested.load());
    LetHintFinish();
    EXPECT_GE(hintMarks.hintCell, 0);
    EXPECT_NE(Text(ID_HINT), PLAY_HINT_LINE);
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(puzzle.currentLayout, LayoutFromPicture(NINE_STEPS));
}

TEST_F(HintRaceTest, EditPlaySolverAndCloseEndTheHint) {
    OneMoveThenHoldHint();
    Click(ID_EDIT);
    ExpectReturnedAtOnce();
    EXPECT_EQ(dialogState.uiMode, Edit);
    EXPECT_EQ(Text(ID_HINT), "Drag the mouse to place the pieces.");
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    Click(ID_PLAY);
    ExpectGameOn(CLASSIC_LAYOUT, 1, 0, B4, StepDown);

    // Play restarts the game.
    DragCell(B4, StepDown, DRAG_DISTANCE);
    HoldHint();
    Click(ID_PLAY);
    ExpectReturnedAtOnce();
    ExpectGameOn(CLASSIC_LAYOUT, 1, 0, B4, StepDown);

    // The solver solves the start layout beside the held hint; the search it starts is held too
    // until let go.
    StartGame(NINE_STEPS);
    HoldHint();
    Click(ID_SOLVE);
    ExpectReturnedAtOnce();
    EXPECT_EQ(dialogState.uiMode, Solving);
    for (int waited = 0; heldSearches.load() < 2 && waited < WAIT_LIMIT_MS; waited += 5) ProcessEvents(5);
    EXPECT_EQ(heldSearches.load(), 2) << "the solver's search and the hint's run at once";
    LetGoAndSettle();
    ASSERT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(gameRecord.solutionLength, 9);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 9");
    EXPECT_EQ(Text(ID_HINT), "");

    // Close cancels the search and waits for it to leave, as it must before its memory goes.
    Click(ID_PLAY);
    HoldHint();
    letCancelledGo = true;
    CloseDialog();
    EXPECT_FALSE(HintSearchRunning());
}

TEST_F(HintRaceTest, UndoRedoAndMovesEndTheHintAndAreMade) {
    // The Undo button and Ctrl+Z: the first move goes.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "Ctrl+Z" : "Undo button");
        OneMoveThenHoldHint();
        EXPECT_TRUE(Enabled(ID_CLEAR_UNDO));
        if (key) Key(Qt::Key_Z, Qt::ControlModifier);
        else Click(ID_CLEAR_UNDO);
        ExpectReturnedAtOnce();
        ASSERT_GT(FinishUndo(), 0);
        ExpectGameOn(CLASSIC_LAYOUT, 1, 0, B4, StepDown);
    }

    // Ctrl+Y and Ctrl+Shift+Z: the move Undo took back is replayed on the game, not under the search.
    const LayoutGrid oneMove = LayoutFromPicture({"|@@|", "|@@|", "|--|", "|.*|", "**.*"});
    for (bool shifted : {false, true}) {
        SCOPED_TRACE(shifted ? "Ctrl+Shift+Z" : "Ctrl+Y");
        StartClassic();
        DragCell(B4, StepDown, DRAG_DISTANCE);
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_GT(FinishUndo(), 0);
        ASSERT_EQ(gameRecord.nodeCount, 1);
        HoldHint();
        if (shifted) Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else Key(Qt::Key_Y, Qt::ControlModifier);
        ExpectReturnedAtOnce();
        ASSERT_GT(FinishUndo(), 0);
        ExpectGameOn(oneMove, 2, 1, C4, StepDown);
    }

    // A drag: the press ends the hint, the move is recorded.
    OneMoveThenHoldHint();
    DragCell(C4, StepDown, DRAG_DISTANCE);
    ExpectReturnedAtOnce();
    ExpectGameOn(LayoutFromPicture(TWO_MOVES), 3, 2, B3, StepDown);

    // The keyboard: the frame moves beside the search; picking up and moving end it.
    OneMoveThenHoldHint();
    FocusBoard();
    FrameTo(C4);
    EXPECT_TRUE(HintSearchRunning()) << "a frame move ended the hint";
    EXPECT_FALSE(firstHeld.load()->cancelRequested.load()) << "a frame move cancelled the hint";
    Key(Qt::Key_Space);
    ExpectReturnedAtOnce();
    EXPECT_EQ(keyFocus.keyHeldCell, C4);
    LetGoAndSettle();
    HoldHint();
    Key(Qt::Key_Down);
    ExpectReturnedAtOnce();
    Key(Qt::Key_Space);
    ExpectGameOn(LayoutFromPicture(TWO_MOVES), 3, 2, B3, StepDown);
}

TEST_F(HintRaceTest, ARuleSwitchForgetsTheHintOfTheOldRules) {
    // Each radio, clicked with its rule at the other value, then the other back.
    const std::pair<int, int> radios[] = {{ID_RULE1_NO, ID_RULE1_YES},
                                          {ID_RULE1_YES, ID_RULE1_NO},
                                          {ID_RULE2_NO, ID_RULE2_YES},
                                          {ID_RULE2_YES, ID_RULE2_NO}};
    for (const auto &[radio, other] : radios) {
        SCOPED_TRACE("radio " + std::to_string(radio));
        StartGame(NINE_STEPS);
        Click(other);
        ASSERT_TRUE(Enabled(radio));
        // A shown hint goes (at step 0, H then pushing on kept the old rules' hint).
        HoldHint();
        LetHintFinish();
        ASSERT_NE(Text(ID_HINT), PLAY_HINT_LINE);
        Click(radio);
        EXPECT_EQ(Text(ID_HINT), PLAY_HINT_LINE);
        EXPECT_EQ(hintMarks.hintCell, -1);
        // A running one ends without a word.
        HoldHint();
        Click(other);
        ExpectReturnedAtOnce();
        ExpectGameOn(LayoutFromPicture(NINE_STEPS), 1, 0, 16, StepRight);
    }
    // Clicking the rule already in force changes nothing: the hint goes on.
    StartGame(NINE_STEPS);
    HoldHint();
    Click(ID_RULE2_NO);
    EXPECT_TRUE(HintSearchRunning());
    EXPECT_FALSE(firstHeld.load()->cancelRequested.load());
    LetHintFinish();
    EXPECT_GE(hintMarks.hintCell, 0);
}

}   // namespace
