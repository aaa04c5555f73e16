// Every command that changes the game, given while a hint's search is held at a node: the search
// ends first, and the game afterwards is the one the command made (record, counter, Undo, board),
// never the old game written back by the hint. Run under ThreadSanitizer too.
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
#include "solver/search_context.h"
#include "play/hint.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "solver/test_access.h"
#include "window/window_state.h"

namespace {

constexpr int DRAG_DISTANCE = 45;
constexpr int B4 = 13;
constexpr int A2 = 4;
constexpr int WAIT_LIMIT_MS = 300000;   // far beyond any search of the tests, sanitizers included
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

// Holds every search at each node while set, until the search is cancelled.
std::atomic<bool> holdSearch{false};
void HoldWhileAsked() {
    while (holdSearch.load() && !gameSearch.cancelRequested.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class HintRaceTest : public AidsTest {
  protected:
    void SetUp() override {
        holdSearch = false;
        searchNodeHookForTest = HoldWhileAsked;
        AidsTest::SetUp();
        continuousMovement = 1;
        pushOthers = 0;
    }
    void TearDown() override {
        holdSearch = false;   // a failed check may leave a search held
        for (int waited = 0; (HintSearchRunning() || uiMode == Solving) && waited < WAIT_LIMIT_MS; waited += 5)
            ProcessEvents(5);
        AidsTest::TearDown();
        searchNodeHookForTest = nullptr;
    }

    // H in Play; the search then waits at its first node.
    void HoldHint() {
        holdSearch = true;
        Key(Qt::Key_H);
        ASSERT_TRUE(HintSearchRunning());
    }
    void LetHintFinish() {
        holdSearch = false;
        WaitForHint();
    }

    void StartClassic() {
        startLayout = CLASSIC_LAYOUT;
        Click(ID_PLAY);
    }
    // The classic game after its first move (B4 down), then a held hint.
    void OneMoveThenHoldHint() {
        StartClassic();
        DragCell(B4, StepDown, DRAG_DISTANCE);
        ASSERT_EQ(gameSearch.nodeCount, 2);
        HoldHint();
    }

    // The search has ended, no hint came back, and the game is `layout` after `steps` steps on a
    // record of `nodes` nodes, shown and counted as such. Then it plays on: the move `cell` to
    // `direction` is recorded, and Undo takes it back to `layout` again.
    void ExpectGameOn(const LayoutGrid &layout, int nodes, int steps, int cell, int direction) {
        ASSERT_FALSE(HintSearchRunning());
        ProcessEvents(20);
        EXPECT_EQ(Text(ID_HINT), PLAY_HINT_LINE);
        EXPECT_EQ(hintCell, -1);
        EXPECT_EQ(keyFocus.keyHeldCell, -1);
        ASSERT_EQ(uiMode, Play);
        EXPECT_EQ(currentLayout, layout);
        EXPECT_TRUE(BoardsAgree());
        EXPECT_EQ(gameSearch.nodeCount, nodes);
        EXPECT_EQ(stepCount, steps);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(steps));
        EXPECT_EQ(Enabled(ID_CLEAR_UNDO), steps != 0);   // Undo acts only with a step to take back

        DragCell(cell, direction, DRAG_DISTANCE);
        ASSERT_EQ(gameSearch.nodeCount, nodes + 1) << "the move was refused";
        EXPECT_EQ(stepCount, steps + 1);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(steps + 1));
        Click(ID_CLEAR_UNDO);
        ASSERT_GT(FinishUndo(), 0);
        EXPECT_EQ(gameSearch.nodeCount, nodes);
        EXPECT_EQ(stepCount, steps);
        EXPECT_EQ(currentLayout, layout);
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
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(startLayout, LayoutFromPicture(NEW_LAYOUT));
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
    LetHintFinish();
    EXPECT_GE(hintCell, 0);
    EXPECT_NE(Text(ID_HINT), PLAY_HINT_LINE);
    EXPECT_EQ(gameSearch.nodeCount, 1);
    EXPECT_EQ(currentLayout, LayoutFromPicture(NINE_STEPS));
}

TEST_F(HintRaceTest, EditPlaySolverAndCloseEndTheHint) {
    OneMoveThenHoldHint();
    Click(ID_EDIT);
    EXPECT_FALSE(HintSearchRunning());
    EXPECT_EQ(uiMode, Edit);
    EXPECT_EQ(Text(ID_HINT), "Drag the mouse to place the pieces.");
    EXPECT_EQ(currentLayout, CLASSIC_LAYOUT);
    Click(ID_PLAY);
    ExpectGameOn(CLASSIC_LAYOUT, 1, 0, B4, StepDown);

    // Play restarts the game.
    DragCell(B4, StepDown, DRAG_DISTANCE);
    HoldHint();
    Click(ID_PLAY);
    ExpectGameOn(CLASSIC_LAYOUT, 1, 0, B4, StepDown);

    // The solver solves the start layout; the search it starts is held too until let go.
    StartGame(NINE_STEPS);
    HoldHint();
    Click(ID_SOLVE);
    EXPECT_FALSE(HintSearchRunning());
    EXPECT_EQ(uiMode, Solving);
    holdSearch = false;
    WaitWhileSolving();
    ASSERT_EQ(uiMode, Solution);
    EXPECT_EQ(gameSearch.solutionLength, 9);
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 9");
    EXPECT_EQ(Text(ID_HINT), "");

    Click(ID_PLAY);
    HoldHint();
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
        EXPECT_FALSE(HintSearchRunning());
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
        ASSERT_EQ(gameSearch.nodeCount, 1);
        HoldHint();
        if (shifted) Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_FALSE(HintSearchRunning());
        ASSERT_GT(FinishUndo(), 0);
        ExpectGameOn(oneMove, 2, 1, C4, StepDown);
    }

    // A drag: the press ends the hint, the move is recorded.
    OneMoveThenHoldHint();
    DragCell(C4, StepDown, DRAG_DISTANCE);
    ExpectGameOn(LayoutFromPicture(TWO_MOVES), 3, 2, B3, StepDown);

    // The keyboard: the frame moves beside the search; picking up and moving end it.
    OneMoveThenHoldHint();
    FocusBoard();
    FrameTo(C4);
    EXPECT_TRUE(HintSearchRunning()) << "a frame move ended the hint";
    Key(Qt::Key_Space);
    EXPECT_FALSE(HintSearchRunning());
    EXPECT_EQ(keyFocus.keyHeldCell, C4);
    HoldHint();
    Key(Qt::Key_Down);
    EXPECT_FALSE(HintSearchRunning());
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
        EXPECT_EQ(hintCell, -1);
        // A running one ends without a word.
        HoldHint();
        Click(other);
        ExpectGameOn(LayoutFromPicture(NINE_STEPS), 1, 0, 16, StepRight);
    }
    // Clicking the rule already in force changes nothing: the hint goes on.
    StartGame(NINE_STEPS);
    HoldHint();
    Click(ID_RULE2_NO);
    EXPECT_TRUE(HintSearchRunning());
    LetHintFinish();
    EXPECT_GE(hintCell, 0);
}

}   // namespace
