// Back-buffer and skin comparisons for the board-view tests.
#include "view_test_support.h"

#include <cstdio>
#include <sstream>

#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "view/render.h"

namespace {

// Puts the view into known drag and animation states and compares the back buffer with the skin or
// a colour, pixel by pixel. The state setters return where the marker is expected, and a test
// passes that box back as the area to skip. A comparison stops at the first wrong pixel and
// reports its place and both colours. The fixtures prepare the dialog's state before a test and
// clear up after it.
bool Inside(const Box &box, int x, int y) {
    return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}

// A box of zero width and height contains no pixel, which is why NO_BOX works as "skip nothing".
bool Skipped(int x, int y, const Box &skip, bool skipLabels) {
    if (Inside(skip, x, y)) return true;
    return skipLabels && (Inside(LABEL_STRIP, x, y) || Inside(DIGIT_COLUMN, x, y));
}

std::string Describe(QRgb pixel) {
    std::ostringstream text;
    text << "(" << qRed(pixel) << ", " << qGreen(pixel) << ", " << qBlue(pixel) << ")";
    return text.str();
}

}   // namespace

FramePlace SetAnimationFrame(const AnimationFrame &frame, int undo) {
    anim.movingPieces[0] = frame.piece;
    anim.movingPieceCount = 1;
    anim.slideForward = frame.forward;
    // The marked cell is the one the piece is drawn from: fromCell when sliding forward, otherwise
    // toCell. The frame {1, 0, HorizontalLeft} runs backwards with offset (0, 25), so its piece is
    // expected 25 px below the corner of cell 0, with the marker 60 right and 22 down from there.
    anim.markedCell = frame.forward ? frame.piece.fromCell : frame.piece.toCell;
    drag.pickedCode = 0;
    anim.undoAnimating = undo;
    anim.slideOffsetX = frame.offsetX;
    anim.slideOffsetY = frame.offsetY;
    const int x = CellX(anim.markedCell) + frame.offsetX, y = CellY(anim.markedCell) + frame.offsetY;
    return {x, y, {x + frame.markerX, y + frame.markerY, 30, 30}};
}

// Does not touch the layout, so the caller must already show one with a small piece on cell 13.
Box SetSmallPiecePushedRight(int offset) {
    drag.pickedCode = Small;
    drag.pickedCell = 13;
    anim.movingPieces[0] = {13, 14, Small};
    anim.movingPieceCount = 1;
    anim.slideOffsetX = offset;
    anim.slideOffsetY = 0;
    // Marker positions count from the board's corner, not the view's. An offset of 40 gives 75 +
    // 37 + 40 = 152 across and 225 + 37 = 262 down.
    drag.markerX = CELL_SIZE + CELL_SIZE / 2 + offset;
    drag.markerY = 3 * CELL_SIZE + CELL_SIZE / 2;
    // The board starts at (180, 30) and the marker box reaches 15 px to each side of its centre,
    // hence +165 and +15. For an offset of 40 the box is at (317, 277).
    return {drag.markerX + 165, drag.markerY + 15, 30, 30};
}

// Both getters dereference without a check; ViewTest::SetUp asserts that the two images exist.
const QImage &BackBufferImage() { return *SurfaceImageForTest(setup.backBuffer); }
const QImage &SkinImage() { return *BitmapImageForTest(setup.skinBitmap); }

::testing::AssertionResult AreaShowsRegion(int x, int y, const SkinRegion &region, Box skip, bool skipLabels) {
    const QImage &buffer = BackBufferImage();
    const QImage &skin = SkinImage();
    // Counts the pixels really compared, so that a block lying wholly outside the buffer or within
    // skipped areas fails instead of passing with nothing checked.
    int compared = 0;
    for (int row = 0; row < region.height; ++row) {
        for (int column = 0; column < region.width; ++column) {
            const int bx = x + column, by = y + row;
            // Clipping skips pixels but leaves row and column counting from the region's corner,
            // so a block at x = -35 is compared from skin column 35 on.
            if (bx < 0 || by < 0 || bx >= buffer.width() || by >= buffer.height()) continue;
            if (Skipped(bx, by, skip, skipLabels)) continue;
            // Alpha is forced to opaque on both sides, as the images may store it differently and
            // only the visible colour matters.
            const QRgb shown = buffer.pixel(bx, by) | 0xFF000000u;
            const QRgb wanted = skin.pixel(region.x + column, region.y + row) | 0xFF000000u;
            if (shown != wanted)
                return ::testing::AssertionFailure()
                       << "pixel (" << bx << ", " << by << ") is " << Describe(shown) << ", the skin has "
                       << Describe(wanted) << " at (" << region.x + column << ", " << region.y + row << ")";
            ++compared;
        }
    }
    if (compared == 0) return ::testing::AssertionFailure() << "no pixel compared";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AreaHasColor(Box box, QRgb color, Box skip, bool skipLabels) {
    const QImage &buffer = BackBufferImage();
    int compared = 0;
    for (int by = box.y; by < box.y + box.height; ++by) {
        for (int bx = box.x; bx < box.x + box.width; ++bx) {
            if (bx < 0 || by < 0 || bx >= buffer.width() || by >= buffer.height()) continue;
            if (Skipped(bx, by, skip, skipLabels)) continue;
            const QRgb shown = buffer.pixel(bx, by) | 0xFF000000u;
            if (shown != (color | 0xFF000000u))
                return ::testing::AssertionFailure()
                       << "pixel (" << bx << ", " << by << ") is " << Describe(shown) << ", wanted " << Describe(color);
            ++compared;
        }
    }
    if (compared == 0) return ::testing::AssertionFailure() << "no pixel compared";
    return ::testing::AssertionSuccess();
}

// The entries of movingPieces and markedCell keep their old values; a test that raises the count
// again must set them first.
void ResetPlayState() {
    drag = DragState{};
    editDrag = EditDragState{};
    anim.movingPieceCount = 0;
    anim.slideOffsetX = anim.slideOffsetY = 0;
    anim.slideForward = 1;
    anim.undoAnimating = 0;
}

void ViewTest::SetUp() {
    GuiTest::SetUp();
    // The board holds the focus from the start; its frame would lie over the pixels these tests
    // compare with the skin (the frame has tests of its own).
    keyFocus.boardFocused = 0;
    // A fatal failure in SetUp makes the test framework skip the test body, so the getters are not
    // reached with a null image.
    ASSERT_NE(SurfaceImageForTest(setup.backBuffer), nullptr);
    ASSERT_NE(BitmapImageForTest(setup.skinBitmap), nullptr);
}

void ViewTest::TearDown() {
    // The state set by a test must not reach the close or the next test.
    ResetPlayState();
    GuiTest::TearDown();
}

// The picture stays in the back buffer after the mode is put back, so a test can compare it
// afterwards.
void RenderIn(UiMode mode) {
    const UiMode previous = dialogState.uiMode;
    dialogState.uiMode = mode;
    RenderBoard();
    dialogState.uiMode = previous;
}

// Works out the two paths but creates no file; a test writes the ones it needs and then opens the
// dialog.
void SkinFilesTest::SetUp() {
    GuiTest::SetUp();
    char folder[4096];
    ASSERT_TRUE(GetExecutableFolder(folder, sizeof folder));
    skinFile = std::string(folder) + "/skin.bmp";
    skin2xFile = std::string(folder) + "/skin@2x.bmp";
}

void SkinFilesTest::TearDown() {
    GuiTest::TearDown();
    // The results are ignored, because a test may have created one of the files or neither.
    std::remove(skinFile.c_str());
    std::remove(skin2xFile.c_str());
}
