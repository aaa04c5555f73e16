// Clear, and the edited layout as the start of play and of a search.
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
    EXPECT_EQ(Picture(currentLayout), Picture(LayoutOf({{BigTopLeft, B1}})));
    EXPECT_EQ(currentLayout, LayoutOf({{BigTopLeft, B1}}));
    EXPECT_EQ(startLayout, currentLayout);
}

TEST_F(EditorSeamTest, PlayStartsFromTheEditedLayout) {
    EnterEdit(CLASSIC_LAYOUT);
    Drag(CellCentreX(A5), CellCentreY(A5), 100, 350);   // small piece A5 onto the palette
    Drag(10, 250, 330, 367);                            // a horizontal piece into B5-C5
    LayoutGrid edited = CLASSIC_LAYOUT;
    edited[A5] = Empty;
    edited[B5] = HorizontalLeft;
    edited[C5] = HorizontalRight;
    ASSERT_EQ(currentLayout, edited);

    Click(ID_PLAY);
    EXPECT_EQ(uiMode, Play);
    EXPECT_EQ(startLayout, edited);
    EXPECT_EQ(currentLayout, edited);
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
    ASSERT_EQ(currentLayout, LayoutOf({{BigTopLeft, B3}, {Small, B5}}));

    Click(ID_SOLVE);
    for (int wait = 0; wait < 500 && uiMode != Solution; ++wait) ProcessEvents(20);
    ASSERT_EQ(uiMode, Solution);
    EXPECT_EQ(lastResult, Solved);
    EXPECT_EQ(gameRecord.solutionLength, 2);
    EXPECT_EQ(startLayout, LayoutOf({{BigTopLeft, B3}, {Small, B5}}));
}

}   // namespace
