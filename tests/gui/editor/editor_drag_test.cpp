// An Edit-mode drag in progress: the lifted piece, the timed redraw and the confined pointer.
#include <QImage>

#include "editor/editor.h"
#include "editor_test_support.h"
#include "platform/qt/qt_test_access.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"

namespace {

const LayoutGrid BIG_ONLY_FOR_DRAG = LayoutOf({{BigTopLeft, B1}});
const LayoutGrid BIG_AND_HORIZONTAL = LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}});

QImage BackBuffer() { return SurfaceImageForTest(setup.backBuffer)->copy(); }

// 1 when the back buffer at (x, y) shows the skin's region (sx, sy, width, height) unchanged.
bool ShowsSkinRegion(const QImage &view, int x, int y, int sx, int sy, int width, int height) {
    const QImage *skin = BitmapImageForTest(setup.skinBitmap);
    for (int dy = 0; dy < height; ++dy)
        for (int dx = 0; dx < width; ++dx)
            if (view.pixel(x + dx, y + dy) != skin->pixel(sx + dx, sy + dy)) return false;
    return true;
}

// Skin region of the small piece.
constexpr int SKIN_SMALL_X = 225, SKIN_SMALL_Y = 75;

using EditorDragTest = EditorTest;

TEST_F(EditorDragTest, LiftingEmptiesBothLayoutsUntilTheDrop) {
    EnterEdit(BIG_AND_HORIZONTAL);
    PressAt(CellCentreX(C3), CellCentreY(C3));
    EXPECT_EQ(editDrag.pickedCode, HorizontalLeft);
    EXPECT_EQ(editDrag.grabOffsetX, 75);
    EXPECT_EQ(editDrag.grabOffsetY, 37);
    EXPECT_EQ(editDrag.pickOrigin, B3);
    EXPECT_EQ(puzzle.currentLayout, BIG_ONLY_FOR_DRAG);
    EXPECT_EQ(puzzle.startLayout, BIG_ONLY_FOR_DRAG);
    ReleaseAt(CellCentreX(C3), CellCentreY(C3));
    EXPECT_EQ(puzzle.currentLayout, BIG_AND_HORIZONTAL);
    EXPECT_EQ(puzzle.startLayout, BIG_AND_HORIZONTAL);
}

TEST_F(EditorDragTest, EveryPaletteTakeIsANewPiece) {
    EnterEdit(LayoutOf({{BigTopLeft, B1}}));
    for (int cell : {A5, B5, C5}) Drag(90, 350, CellCentreX(cell), CellCentreY(cell));
    EXPECT_EQ(puzzle.currentLayout, LayoutOf({{BigTopLeft, B1}, {Small, A5}, {Small, B5}, {Small, C5}}));
    EXPECT_EQ(editDrag.pickOrigin, -1);
}

TEST_F(EditorDragTest, TickRedrawsOnlyAfterThePointerMoved) {
    EnterEdit(LayoutOf({{BigTopLeft, B1}}));
    PressAt(90, 350);
    MoveTo(300, 300);
    Tick(TIMER_EDITDRAG);
    QImage first = BackBuffer();
    EXPECT_TRUE(ShowsSkinRegion(first, 300 - 37, 300 - 37, SKIN_SMALL_X, SKIN_SMALL_Y, 75, 75));
    EXPECT_EQ(editDrag.redrawPending, 0);

    // Without a pointer move the tick draws nothing, even though the held piece's place changed.
    viewPointer.x = 400;
    viewPointer.y = 120;
    Tick(TIMER_EDITDRAG);
    EXPECT_EQ(BackBuffer(), first);

    MoveTo(420, 330);
    EXPECT_EQ(editDrag.redrawPending, 1);
    Tick(TIMER_EDITDRAG);
    QImage moved = BackBuffer();
    EXPECT_TRUE(ShowsSkinRegion(moved, 420 - 37, 330 - 37, SKIN_SMALL_X, SKIN_SMALL_Y, 75, 75));
    ReleaseAt(420, 330);
}

TEST_F(EditorDragTest, RunningTimerDrawsTheHeldPiece) {
    EnterEdit(LayoutOf({{BigTopLeft, B1}}));
    PressAt(90, 350);
    MoveTo(300, 300);
    for (int wait = 0; wait < 50 && editDrag.redrawPending; ++wait) ProcessEvents(20);
    EXPECT_EQ(editDrag.redrawPending, 0);
    EXPECT_TRUE(ShowsSkinRegion(BackBuffer(), 300 - 37, 300 - 37, SKIN_SMALL_X, SKIN_SMALL_Y, 75, 75));
    ReleaseAt(300, 300);
    // The drop draws the piece in its cell (B4 here) at once.
    EXPECT_EQ(puzzle.currentLayout[B4], Small);
    EXPECT_TRUE(ShowsSkinRegion(BackBuffer(), 255, 255, SKIN_SMALL_X, SKIN_SMALL_Y, 75, 75));
}

TEST_F(EditorDragTest, PointerIsKeptInTheViewBelowTheLabelStrip) {
    EnterEdit(LayoutOf({{BigTopLeft, B1}}));
    PressAt(50, 100);   // a vertical piece from the palette
    MoveTo(10, 5);
    EXPECT_EQ(viewPointer.x, 10);
    EXPECT_EQ(viewPointer.y, 30);
    MoveTo(-40, 5);
    EXPECT_EQ(viewPointer.x, 0);
    EXPECT_EQ(viewPointer.y, 30);
    MoveTo(700, 600);
    EXPECT_EQ(viewPointer.x, 479);
    EXPECT_EQ(viewPointer.y, 404);
    // The release out there is delivered at the clamped point: the piece lands at D4.
    ReleaseAt(700, 600);
    EXPECT_EQ(puzzle.currentLayout, LayoutOf({{BigTopLeft, B1}, {VerticalTop, D4}}));
    // Afterwards the pointer is free again.
    MoveTo(10, 5);
    EXPECT_EQ(viewPointer.x, 10);
    EXPECT_EQ(viewPointer.y, 5);
}

TEST_F(EditorDragTest, CancelledDragPutsTheBigPieceBack) {
    EnterEdit(CLASSIC_LAYOUT);
    PressAt(CellCentreX(B1), CellCentreY(B1));
    ASSERT_EQ(editDrag.pickedCode, BigTopLeft);
    EditCancelDrag(dialogState.mainDialog);
    EXPECT_EQ(editDrag.pickedCode, 0);
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(puzzle.startLayout, CLASSIC_LAYOUT);
    ReleaseAt(CellCentreX(D5), CellCentreY(D5));
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
}

}   // namespace
