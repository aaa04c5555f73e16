// Redo in Play with real keys (Ctrl+Shift+Z, Ctrl+Y): the steps Undo took back come again, animated,
// with the counter, the caption, the record and the final report of the same game played by hand;
// another move drops them, the same move keeps them, and a hint in between leaves them.
#include <QTest>

#include <string>
#include <tuple>
#include <vector>

#include "aids_fixture.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

namespace {

constexpr int DRAG_DISTANCE = 45;   // past every release threshold, short of a crossing
constexpr int B1 = 1, B2 = 5, A3 = 8, B3 = 9, A4 = 12, A5 = 16;

// The big piece on B1 above an open column, small pieces on A5 and D5.
const std::vector<std::string> BIG_ABOVE = {".@@.", ".@@.", "....", "....", "*..*"};
struct HandMove {
    int cell, direction;
};
// Small A5-A4, big B1-B2-B3, small A4-A3, and the big piece onto the goal.
const HandMove GAME[] = {{A5, StepUp}, {B1, StepDown}, {B2, StepDown}, {A4, StepUp}, {B3, StepDown}};
constexpr int LAST = 4;   // GAME[LAST] reaches the goal

// What the window shows of a game in Play, and the record itself.
using Shown =
    std::tuple<int, int, std::string, std::string>;   // nodeCount, gameRecord.stepCount, counter, Play caption
using Record = std::vector<std::tuple<std::vector<int>, int, int>>;   // positions and moves of the nodes

class PlayRedoTest : public AidsTest {
  protected:
    void MakeMoves(int from, int to) {
        for (int k = from; k < to; ++k) DragCell(GAME[k].cell, GAME[k].direction, DRAG_DISTANCE);
    }
    Shown Now() const { return {gameRecord.nodeCount, gameRecord.stepCount, Text(ID_PLAY_STEPS), Text(ID_PLAY)}; }
    static Record RecordNow() {
        Record record;
        for (int node = 0; node < gameRecord.nodeCount; ++node) {
            const SearchNode &n = gameRecord.nodes[node];
            record.emplace_back(std::vector<int>(n.piecePos, n.piecePos + MAX_PIECES), n.moveFrom, n.moveTo);
        }
        return record;
    }
    void Undo() {
        Click(ID_CLEAR_UNDO);
        ASSERT_GT(FinishUndo(), 0);
    }
    // Ctrl+Shift+Z or Ctrl+Y; true when a redo ran.
    bool Redo(bool withY) {
        if (withY) Key(Qt::Key_Y, Qt::ControlModifier);
        else Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (!anim.undoAnimating) return false;
        EXPECT_GT(FinishUndo(), 0);
        EXPECT_EQ(Enabled(ID_CLEAR_UNDO), 1);
        return true;
    }
};

TEST_F(PlayRedoTest, RedoReplaysTheUndoneStepsAsIfPlayedByHand) {
    for (int continuous : {0, 1}) {
        SCOPED_TRACE("continuous " + std::to_string(continuous));
        settings.continuousMovement = continuous;
        settings.pushOthers = 0;
        // The game by hand: what is shown after each move, then its record and report.
        StartGame(BIG_ABOVE);
        std::vector<Shown> byHand = {Now()};
        for (int k = 0; k < LAST; ++k) {
            MakeMoves(k, k + 1);
            byHand.push_back(Now());
        }
        MakeMoves(LAST, LAST + 1);
        ASSERT_EQ(dialogState.uiMode, Solution);
        const Record handRecord = RecordNow();
        const std::string handReport = reportState.reportText;
        const int handSteps = gameRecord.stepCount;

        // Again, with every step taken back and redone before the last move.
        boxes.clear();
        StartGame(BIG_ABOVE);
        MakeMoves(0, LAST);
        while (gameRecord.stepCount > 0) Undo();
        EXPECT_EQ(Now(), byHand[0]);   // "Play" again, the rule switches free
        EXPECT_EQ(Enabled(ID_RULE1_YES), 1);
        bool withY = false;
        while (Redo(withY)) {
            withY = !withY;
            bool matches = false;
            for (const Shown &shown : byHand) matches = matches || shown == Now();
            EXPECT_TRUE(matches) << "after a redo to node " << gameRecord.nodeCount;
            EXPECT_TRUE(BoardsAgree());
        }
        EXPECT_EQ(Now(), byHand[LAST]);
        EXPECT_EQ(Enabled(ID_RULE1_YES), 0);
        MakeMoves(LAST, LAST + 1);
        ASSERT_EQ(dialogState.uiMode, Solution);
        EXPECT_EQ(gameRecord.stepCount, handSteps);
        EXPECT_EQ(RecordNow(), handRecord);
        EXPECT_EQ(reportState.reportText, handReport);
        EXPECT_EQ(boxes.size(), 1u);
    }
}

TEST_F(PlayRedoTest, AnotherMoveDropsTheUndoneStepsAndTheSameMoveKeepsThem) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    StartGame(BIG_ABOVE);
    MakeMoves(0, LAST);
    const Record played = RecordNow();
    Undo();   // the small piece back to A4
    Undo();   // the big piece back to B1, both moves
    ASSERT_EQ(gameRecord.nodeCount, 2);
    // The first move of the undone step by hand: the rest of that step, then the next, can be redone.
    MakeMoves(1, 2);
    EXPECT_EQ(gameRecord.stepCount, 2);
    ASSERT_TRUE(Redo(false));
    EXPECT_EQ(gameRecord.nodeCount, 4);
    EXPECT_EQ(gameRecord.stepCount, 2);   // the big piece's second move continues its step
    ASSERT_TRUE(Redo(true));
    EXPECT_EQ(RecordNow(), played);
    EXPECT_FALSE(Redo(false));   // nothing more to redo
    EXPECT_EQ(gameRecord.nodeCount, 5);

    // Another move (the small piece down instead of up) drops what Undo took back.
    Undo();
    DragCell(A4, StepDown, DRAG_DISTANCE);
    EXPECT_EQ(puzzle.currentLayout[A5], Small);
    const Shown afterOtherMove = Now();
    EXPECT_FALSE(Redo(false));
    EXPECT_FALSE(Redo(true));
    EXPECT_EQ(Now(), afterOtherMove);
    EXPECT_EQ(puzzle.currentLayout[A5], Small);
}

TEST_F(PlayRedoTest, AHintBetweenUndoAndRedoLeavesTheUndoneSteps) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    StartGame(BIG_ABOVE);
    MakeMoves(0, LAST);
    const Record played = RecordNow();
    Undo();
    Undo();
    HintAndWait();   // the hint's search runs in the pool where the undone moves are kept
    ASSERT_TRUE(Redo(false));
    ASSERT_TRUE(Redo(false));
    EXPECT_EQ(RecordNow(), played);
    EXPECT_EQ(puzzle.currentLayout[A3], Small);
    EXPECT_EQ(puzzle.currentLayout[B3], BigTopLeft);
}

}   // namespace
