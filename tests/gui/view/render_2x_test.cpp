// The board view on a screen of pixel ratio 2 (this program runs with QT_SCALE_FACTOR=2): the back
// buffer holds twice the pixels each way, every image lands at twice its place, and the built-in
// skin is the one drawn at 2x.
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "view_test_support.h"

#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "view/render.h"
#include "view/skin_scale.h"
#include "window/layout_on_show.h"

namespace {

constexpr int RATIO = 2;

bool InBox(const Box &box, int x, int y) {
    return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
}
// Logical pixels where label glyphs may lie.
bool InLabels(int x, int y) { return InBox(LABEL_STRIP, x, y) || InBox(DIGIT_COLUMN, x, y); }

// The physical block at twice (x, y) holds the 2x skin's pixels of the region at twice its place,
// except within `skip` (logical).
::testing::AssertionResult ShowsRegionAt2x(int x, int y, const SkinRegion &region, Box skip = NO_BOX) {
    const QImage &buffer = BackBufferImage();
    const QImage &skin = SkinImage();
    int compared = 0;
    for (int row = 0; row < region.height * RATIO; ++row) {
        for (int column = 0; column < region.width * RATIO; ++column) {
            const int bx = x * RATIO + column, by = y * RATIO + row;
            if (bx < 0 || by < 0 || bx >= buffer.width() || by >= buffer.height()) continue;
            if (InBox(skip, bx / RATIO, by / RATIO) || InLabels(bx / RATIO, by / RATIO)) continue;
            const QRgb shown = buffer.pixel(bx, by) | 0xFF000000u;
            const QRgb wanted = skin.pixel(region.x * RATIO + column, region.y * RATIO + row) | 0xFF000000u;
            if (shown != wanted)
                return ::testing::AssertionFailure()
                       << "physical pixel (" << bx << ", " << by << ") differs from the "
                       << "skin at (" << region.x * RATIO + column << ", " << region.y * RATIO + row << ")";
            ++compared;
        }
    }
    if (compared == 0) return ::testing::AssertionFailure() << "no pixel compared";
    return ::testing::AssertionSuccess();
}

// Every physical pixel of the logical box has the colour.
::testing::AssertionResult HasColorAt2x(Box box, QRgb color) {
    const QImage &buffer = BackBufferImage();
    for (int by = box.y * RATIO; by < (box.y + box.height) * RATIO; ++by)
        for (int bx = box.x * RATIO; bx < (box.x + box.width) * RATIO; ++bx)
            if ((buffer.pixel(bx, by) | 0xFF000000u) != (color | 0xFF000000u))
                return ::testing::AssertionFailure() << "physical pixel (" << bx << ", " << by << ")";
    return ::testing::AssertionSuccess();
}

// Share of the aligned 2 x 2 blocks of an image region whose four pixels are not all alike: 0 for
// a picture enlarged by doubling its pixels.
double ShareOfDetailedBlocks(const QImage &image, const SkinRegion &region) {
    int detailed = 0, blocks = 0;
    for (int y = region.y * RATIO; y < (region.y + region.height) * RATIO; y += 2)
        for (int x = region.x * RATIO; x < (region.x + region.width) * RATIO; x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p) ++detailed;
            ++blocks;
        }
    return static_cast<double>(detailed) / blocks;
}

// A skin whose six regions are each one colour: it scales to the same colours at any ratio, so a
// picture drawn with it at 2x must be its 1x picture with every pixel doubled.
BitmapHandle SolidSkin() {
    const QRgb colours[] = {qRgb(200, 30, 30),  qRgb(30, 30, 200), qRgb(200, 200, 30),
                            qRgb(30, 200, 200), qRgb(90, 90, 90),  qRgb(250, 130, 10)};
    const SkinRegion regions[] = {PIECE_REGIONS[BigPiece],
                                  PIECE_REGIONS[VerticalPiece],
                                  PIECE_REGIONS[HorizontalPiece],
                                  PIECE_REGIONS[SmallPiece],
                                  EMPTY_CELL_REGION,
                                  GOAL_REGION};
    BitmapHandle skin = CreateBitmap(SKIN_WIDTH, SKIN_HEIGHT);
    QPainter painter(const_cast<QImage *>(BitmapImageForTest(skin)));   // the test paints it itself
    for (int i = 0; i < 6; ++i)
        painter.fillRect(regions[i].x, regions[i].y, regions[i].width, regions[i].height, QColor(colours[i]));
    return skin;
}

// Renders the present state once into a buffer at the ratio with the solid skin fitted to it.
// The animation's offsets are put back, so that both renders draw the same frame.
QImage RenderWithSolidSkin(double ratio, UiMode mode) {
    SurfaceHandle savedBuffer = setup.backBuffer;
    BitmapHandle savedSkin = setup.skinBitmap;
    const int offsetX = anim.slideOffsetX, offsetY = anim.slideOffsetY;
    setup.backBuffer = CreateSurface(VIEW_WIDTH, VIEW_HEIGHT, ratio);
    setup.skinBitmap = FitSkinToRatio(SolidSkin(), 1, ratio);
    RenderIn(mode);
    QImage picture = *SurfaceImageForTest(setup.backBuffer);
    DeleteSurface(setup.backBuffer);
    DeleteBitmap(setup.skinBitmap);
    setup.backBuffer = savedBuffer;
    setup.skinBitmap = savedSkin;
    anim.slideOffsetX = offsetX;
    anim.slideOffsetY = offsetY;
    return picture;
}

// The 2x picture is the 1x picture with each pixel doubled, outside the labels.
::testing::AssertionResult TwiceThePicture(UiMode mode = dialogState.uiMode) {
    const QImage once = RenderWithSolidSkin(1.0, mode), twice = RenderWithSolidSkin(RATIO, mode);
    if (twice.size() != once.size() * RATIO) return ::testing::AssertionFailure() << "sizes";
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            if (InLabels(x / RATIO, y / RATIO)) continue;
            if (twice.pixel(x, y) != once.pixel(x / RATIO, y / RATIO))
                return ::testing::AssertionFailure() << "physical pixel (" << x << ", " << y << ") is not pixel ("
                                                     << x / RATIO << ", " << y / RATIO << ") of the 1x picture";
        }
    return ::testing::AssertionSuccess();
}

}   // namespace

TEST_F(ViewTest, BackBufferAndBuiltInSkinHoldTwiceThePixels) {
    EXPECT_EQ(GetPixelRatio(dialogState.mainDialog), 2.0);
    EXPECT_EQ(BackBufferImage().width(), 960);
    EXPECT_EQ(BackBufferImage().height(), 810);
    // The view and the pointer keep their logical coordinates.
    EXPECT_EQ(setup.viewRect.right - setup.viewRect.left, VIEW_WIDTH);
    EXPECT_EQ(setup.viewRect.bottom - setup.viewRect.top, VIEW_HEIGHT);
    BitmapHandle builtIn = LoadBitmapResource(SKIN_2X_RESOURCE_ID);
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(BitmapWidth(builtIn), SKIN_WIDTH * RATIO);
    EXPECT_EQ(BitmapHeight(builtIn), SKIN_HEIGHT * RATIO);
    EXPECT_TRUE(*BitmapImageForTest(builtIn) == SkinImage());   // used as it is drawn
    DeleteBitmap(builtIn);
}

TEST_F(ViewTest, BuiltInSkinAt2xHasDetailOfItsOwn) {
    // Wood grain, felt and lettering are drawn at 2x, not enlarged: most blocks vary.
    for (const SkinRegion &region : {PIECE_REGIONS[BigPiece], PIECE_REGIONS[SmallPiece], EMPTY_CELL_REGION})
        EXPECT_GT(ShareOfDetailedBlocks(SkinImage(), region), 0.6) << "region at " << region.x << ", " << region.y;
    EXPECT_GT(ShareOfDetailedBlocks(SkinImage(), GOAL_REGION), 0.4);
    // Yet it is the same picture: scaled down, it is close to the 1x skin.
    BitmapHandle once = LoadBitmapResource(SKIN_RESOURCE_ID);
    const QImage small = SkinImage().scaled(SKIN_WIDTH, SKIN_HEIGHT, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage &reference = *BitmapImageForTest(once);
    long difference = 0;
    for (int y = 0; y < SKIN_HEIGHT; ++y)
        for (int x = 0; x < SKIN_WIDTH; ++x)
            difference += std::abs(qGreen(small.pixel(x, y)) - qGreen(reference.pixel(x, y)));
    DeleteBitmap(once);
    EXPECT_LT(difference / (SKIN_WIDTH * SKIN_HEIGHT), 12);
}

TEST_F(ViewTest, BoardGoalAndPiecesLandAtTwiceTheirPlaces) {
    ShowLayout(CLASSIC_LAYOUT);
    RenderBoard();
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        const int code = puzzle.currentLayout[cell];
        if (IsAnchorCode(code)) {
            EXPECT_TRUE(ShowsRegionAt2x(CellX(cell), CellY(cell), PIECE_REGIONS[code / 10])) << "cell " << cell;
        }
    }
    EXPECT_TRUE(ShowsRegionAt2x(CellX(17), CellY(17), {GOAL_REGION.x, GOAL_REGION.y + 75, 75, 75}));
    EXPECT_TRUE(ShowsRegionAt2x(CellX(18), CellY(18), {GOAL_REGION.x + 75, GOAL_REGION.y + 75, 75, 75}));
    EXPECT_TRUE(HasColorAt2x(PALETTE_STRIP, ToQRgb(ButtonFaceColor())));
    ShowLayout(LayoutGrid{});
    RenderBoard();
    EXPECT_TRUE(ShowsRegionAt2x(255, 255, GOAL_REGION));
    for (int cell : {0, 3, 5, 11, 16}) EXPECT_TRUE(ShowsRegionAt2x(CellX(cell), CellY(cell), EMPTY_CELL_REGION));
    EXPECT_TRUE(TwiceThePicture());
}

TEST_F(ViewTest, PaletteAndHeldPieceInEditLandAtTwiceTheirPlaces) {
    Click(1002);
    ASSERT_EQ(dialogState.uiMode, Edit);
    for (const PaletteImage &image : PALETTE_IMAGES)
        EXPECT_TRUE(ShowsRegionAt2x(image.x, image.y, PIECE_REGIONS[image.kind])) << "kind " << image.kind;
    EXPECT_TRUE(TwiceThePicture());
    editDrag.pickedCode = HorizontalLeft;
    viewPointer.x = 301;   // odd positions: a half-way rounding would show here
    viewPointer.y = 147;
    editDrag.grabOffsetX = 75;
    editDrag.grabOffsetY = 37;
    RenderBoard();
    EXPECT_TRUE(ShowsRegionAt2x(301 - 75, 147 - 37, PIECE_REGIONS[HorizontalPiece]));
    EXPECT_TRUE(TwiceThePicture());
}

TEST_F(ViewTest, DraggedPiecesMarkerAndAnimationFramesLandAtTwiceTheirPlaces) {
    ShowLayout(CLASSIC_LAYOUT);
    // A drag in Play: the small piece on B4 pushed 41 px right, the marker on the pointer.
    const Box marker = SetSmallPiecePushedRight(41);   // odd: a half-way rounding would show
    RenderBoard();
    EXPECT_TRUE(HasColorAt2x(marker, MARKER_COLOR));
    EXPECT_TRUE(ShowsRegionAt2x(CellX(13) + 41, CellY(13), PIECE_REGIONS[SmallPiece], marker));
    EXPECT_TRUE(TwiceThePicture());

    // Solution frames: the vertical piece moving down at 25, 50 and 75 pixels, and the 1x view's
    // frames in every mode that animates.
    drag.pickedCode = 0;
    ShowLayout(LayoutGrid{});
    for (int frame = 1; frame <= 3; ++frame) {
        const FramePlace place = SetAnimationFrame({{5, 9, VerticalTop}, 1, 0, 25 * frame, 22, 60}, 0);
        EXPECT_TRUE(TwiceThePicture(Solution)) << "frame " << frame;
        RenderIn(Solution);
        EXPECT_TRUE(HasColorAt2x(place.marker, MARKER_COLOR)) << "frame " << frame;
        EXPECT_TRUE(ShowsRegionAt2x(place.x, place.y, PIECE_REGIONS[VerticalPiece], place.marker)) << "frame " << frame;
        EXPECT_EQ(anim.slideOffsetY, 25 * frame);   // drawing only reads the offsets
    }
    for (UiMode mode : {Solution, AutoPlay, Play}) {
        for (const AnimationFrame &frame : ANIMATION_FRAMES) {
            const FramePlace place = SetAnimationFrame(frame, mode == Play);
            EXPECT_TRUE(TwiceThePicture(mode)) << "code " << frame.piece.code << ", mode " << mode;
            RenderIn(mode);
            EXPECT_TRUE(HasColorAt2x(place.marker, MARKER_COLOR)) << "code " << frame.piece.code << ", mode " << mode;
            EXPECT_TRUE(ShowsRegionAt2x(place.x, place.y, PIECE_REGIONS[frame.piece.code / 10], place.marker))
                << "code " << frame.piece.code << ", mode " << mode;
        }
    }
    anim.undoAnimating = 0;
}
