// Clear, and the edited layout as the start of play and of a search.
#include <QTest>

#include "platform/qt/qt_test_access.h"
#include "play/start_play.h"
#include "editor_test_support.h"
#include "model/search_node.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

namespace {

using EditorSeamTest = EditorTest;

TEST_F(EditorSeamTest, ClearKeepsOnlyTheBigPiece) {
    EnterEdit(CLASSIC_LAYOUT);
    Click(ID_CLEAR_UNDO);
    EXPECT_EQ(Picture(puzzle.currentLayout), Picture(LayoutOf({{BigTopLeft, B1}})));
    EXPECT_EQ(puzzle.currentLayout, LayoutOf({{BigTopLeft, B1}}));
    EXPECT_EQ(puzzle.startLayout, puzzle.currentLayout);
}

// Clear can be taken back, by the button (it reads Undo then) and by Ctrl+Z, while nothing has
// changed the layout since; a new edit leaves nothing to take back.
TEST_F(EditorSeamTest, UndoTakesBackTheLastClear) {
    struct Case {
        const char *how;
        int byKey;
    };
    for (const Case &c : {Case{"button", 0}, Case{"Ctrl+Z", 1}}) {
        SCOPED_TRACE(c.how);
        EnterEdit(CLASSIC_LAYOUT);
        EXPECT_EQ(Text(ID_CLEAR_UNDO), "Clear");
        Click(ID_CLEAR_UNDO);
        ASSERT_EQ(puzzle.currentLayout, LayoutOf({{BigTopLeft, B1}}));
        EXPECT_EQ(Text(ID_CLEAR_UNDO), "Undo");
        if (c.byKey) {
            QTest::keyClick(DialogWidgetForTest(dialogState.mainDialog), Qt::Key_Z, Qt::ControlModifier);
            ProcessEvents();
        } else {
            Click(ID_CLEAR_UNDO);
        }
        EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
        EXPECT_EQ(puzzle.startLayout, CLASSIC_LAYOUT);
        EXPECT_EQ(Text(ID_CLEAR_UNDO), "Clear");
    }
    // An edit after the Clear: the button clears again, Ctrl+Z does nothing.
    Click(ID_CLEAR_UNDO);
    Drag(10, 350, CellCentreX(A5), CellCentreY(A5));   // a small piece from the palette onto A5
    const LayoutGrid edited = puzzle.currentLayout;
    ASSERT_NE(edited, LayoutOf({{BigTopLeft, B1}}));
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "Clear");
    QTest::keyClick(DialogWidgetForTest(dialogState.mainDialog), Qt::Key_Z, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(puzzle.currentLayout, edited);
}

TEST_F(EditorSeamTest, PlayStartsFromTheEditedLayout) {
    EnterEdit(CLASSIC_LAYOUT);
    Drag(CellCentreX(A5), CellCentreY(A5), 100, 350);   // small piece A5 onto the palette
    Drag(10, 250, 330, 367);                            // a horizontal piece into B5-C5
    LayoutGrid edited = CLASSIC_LAYOUT;
    edited[A5] = Empty;
    edited[B5] = HorizontalLeft;
    edited[C5] = HorizontalRight;
    ASSERT_EQ(puzzle.currentLayout, edited);

    Click(ID_PLAY);
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_EQ(puzzle.startLayout, edited);
    EXPECT_EQ(puzzle.currentLayout, edited);
    const PieceRanges &ranges = gameRecord.pieceRanges;
    EXPECT_EQ(ranges.verticalBegin - ranges.smallBegin, 3);   // small pieces
    EXPECT_EQ(ranges.bigBegin - ranges.horizontalBegin, 2);   // horizontal pieces
    EXPECT_EQ(gameRecord.pieceRanges.pieceCount, 10);
    EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
}

TEST_F(EditorSeamTest, SolveSolvesTheEditedLayout) {
    EnterEdit(CLASSIC_LAYOUT);
    Click(ID_CLEAR_UNDO);
    // The big piece from B1 to B3, then a small piece below it on B5: the small piece must step
    // aside (one step) before the big piece moves down onto the goal (one step).
    Drag(CellCentreX(B1), CellCentreY(B1), 330, 255);
    Drag(90, 350, CellCentreX(B5), CellCentreY(B5));
    ASSERT_EQ(puzzle.currentLayout, LayoutOf({{BigTopLeft, B3}, {Small, B5}}));

    Click(ID_SOLVE);
    for (int wait = 0; wait < 500 && dialogState.uiMode != Solution; ++wait) ProcessEvents(20);
    ASSERT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(puzzle.lastResult, Solved);
    EXPECT_EQ(gameRecord.solutionLength, 2);
    EXPECT_EQ(puzzle.startLayout, LayoutOf({{BigTopLeft, B3}, {Small, B5}}));
}

}   // namespace
