// The board view drawn into the back buffer: board, goal and pieces from the skin, the palette
// by mode, the labels, and the overlays of a drag and of an animation frame.
#include "view_test_support.h"

#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "resources/embedded_resources.h"
#include "view/render.h"
#include "window/layout_on_show.h"

namespace {

// Sets the layout, drag and animation state, renders the board and compares blocks of the back
// buffer with regions of the skin or with one plain colour. The first two tests check the skin
// resource and its pixels, on which the later comparisons rest. The comparisons read whatever the
// last render left in the buffer, so state has to be set first and the render repeated after each
// change. Some tests change the mode just for one render, while the tests of Edit reach it by a
// click.
constexpr SkinRegion PART_OF(const SkinRegion &region, int dx, int dy, int width, int height) {
    return {region.x + dx, region.y + dy, width, height};
}

bool InGoal(int cell) { return cell == 13 || cell == 14 || cell == 17 || cell == 18; }
// The quarter of the goal panel that lies under a goal cell.
SkinRegion GoalPart(int cell) {
    // The goal's top-left cell is 13, in column 1 of row 3, so 1 and 3 are subtracted to get a
    // position within the panel. Cell 18 is in column 2 of row 4 and gives the quarter one cell
    // right and one cell down; cell 13 gives offset 0, 0. Cells outside the goal would give parts
    // beyond the panel, so InGoal has to be asked first.
    return PART_OF(GOAL_REGION, CELL_SIZE * ((cell % BOARD_COLUMNS) - 1), CELL_SIZE * ((cell / BOARD_COLUMNS) - 3),
                   CELL_SIZE, CELL_SIZE);
}

// What a free cell shows: the empty cell, or its quarter of the goal panel.
::testing::AssertionResult CellShowsBoard(int cell) {
    return AreaShowsRegion(CellX(cell), CellY(cell), InGoal(cell) ? GoalPart(cell) : EMPTY_CELL_REGION);
}

// The box is not clipped here, unlike in the Area helpers, so it must lie inside the back buffer.
// A pixel counts as dark when its three channels are all below 60, which also takes in the darker
// pixels at smoothed glyph edges.
int CountDarkPixels(Box box) {
    const QImage &buffer = BackBufferImage();
    int dark = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            QRgb pixel = buffer.pixel(x, y);
            if (qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60) ++dark;
        }
    return dark;
}

}   // namespace

TEST_F(ViewTest, BuiltInSkinIsA24BitBitmapOfTheSkinSize) {
    const EmbeddedResource *skin = FindEmbeddedResource(SKIN_RESOURCE_ID);
    ASSERT_NE(skin, nullptr);
    // A bitmap's file header and info header take 14 + 40 = 54 bytes. This must be an ASSERT,
    // because the reads below go as far as byte 33.
    ASSERT_GT(skin->size, 54u);
    const unsigned char *b = skin->bytes;
    // Bitmap header fields are little-endian, so the value is put together from bytes and depends
    // neither on the host's byte order nor on alignment.
    auto word = [b](int at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24; };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(static_cast<std::size_t>(word(2)), skin->size);
    EXPECT_EQ(word(18), SKIN_WIDTH);
    EXPECT_EQ(word(22), SKIN_HEIGHT);
    EXPECT_EQ(b[28], 24);
    EXPECT_EQ(word(30), 0);   // uncompressed

    BitmapHandle icon = LoadBitmapResource(ICON_RESOURCE_ID);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(BitmapWidth(icon), ICON_SIZE);
    EXPECT_EQ(BitmapHeight(icon), ICON_SIZE);
    DeleteBitmap(icon);
    EXPECT_EQ(FindEmbeddedResource(101), nullptr);
}

TEST_F(ViewTest, BuiltInSkinHasGreenCellsAndDistinctPieces) {
    const QImage &skin = SkinImage();
    ASSERT_EQ(skin.width(), SKIN_WIDTH);
    ASSERT_EQ(skin.height(), SKIN_HEIGHT);
    // Offset 37 is the middle of a 75 px cell, away from any edge shading.
    QRgb cell = skin.pixel(EMPTY_CELL_REGION.x + 37, EMPTY_CELL_REGION.y + 37);
    EXPECT_GT(qGreen(cell), 150);
    EXPECT_GT(qGreen(cell), 2 * qRed(cell));
    EXPECT_GT(qGreen(cell), 2 * qBlue(cell));
    QRgb goal = skin.pixel(GOAL_REGION.x + 20, GOAL_REGION.y + 20);   // beside the lettering
    EXPECT_GT(qGreen(goal), qRed(goal));
    EXPECT_GT(qRed(goal), 150);   // pale: every channel bright
    EXPECT_GT(qBlue(goal), 150);
    // The lettering lies across the lower half, where the bottom row of the goal shows it.
    int ink = 0;
    // Row 112 is 75 + 37, the middle of the panel's bottom row of cells. Only this one row is
    // scanned, so lettering that is moved up or down in the skin can fail the count.
    for (int x = 0; x < GOAL_REGION.width; ++x)
        if (qGreen(skin.pixel(GOAL_REGION.x + x, GOAL_REGION.y + 112)) < 150) ++ink;
    EXPECT_GT(ink, 20);
}

TEST_F(ViewTest, ClassicLayoutInPlayShowsEveryPieceAndCellFromTheSkin) {
    ASSERT_EQ(dialogState.uiMode, Play);
    ShowLayout(CLASSIC_LAYOUT);
    RenderBoard();
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        // Codes that are neither an anchor nor Empty belong to cells covered by a larger piece.
        // They need no check of their own, as the region compared at the anchor spans them.
        const int code = puzzle.currentLayout[cell];
        if (IsAnchorCode(code)) {
            EXPECT_TRUE(AreaShowsRegion(CellX(cell), CellY(cell), PIECE_REGIONS[code / 10])) << "cell " << cell;
        } else if (code == Empty) {
            EXPECT_TRUE(CellShowsBoard(cell)) << "cell " << cell;
        }
    }
    EXPECT_TRUE(AreaHasColor(PALETTE_STRIP, ToQRgb(ButtonFaceColor())));
}

TEST_F(ViewTest, GoalPanelShowsWhereFreeAndLiesUnderAPieceOnIt) {
    // Big piece away from the goal: the whole panel shows.
    ShowLayout(LayoutGrid{40, 41, 0, 0, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    RenderIn(Solving);
    // (255, 255) is the corner of cell 13, so this one comparison covers the four goal cells,
    // including the seams between them.
    EXPECT_TRUE(AreaShowsRegion(255, 255, GOAL_REGION));
    EXPECT_TRUE(CellShowsBoard(2));
    // On the goal: the piece covers the panel entirely; a small piece covers only its quarter.
    ShowLayout(LayoutGrid{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 41, 0, 0, 42, 43, 0});
    RenderIn(Play);
    EXPECT_TRUE(AreaShowsRegion(255, 255, PIECE_REGIONS[BigPiece]));
    ShowLayout(LayoutGrid{40, 41, 0, 0, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0});
    RenderIn(Solution);
    EXPECT_TRUE(AreaShowsRegion(CellX(14), CellY(14), PIECE_REGIONS[SmallPiece]));
    // The small piece on cell 14 must hide the top right quarter alone; the other three cells
    // still have to show their own parts of the panel.
    for (int cell : {13, 17, 18}) EXPECT_TRUE(CellShowsBoard(cell)) << "cell " << cell;
}

TEST_F(ViewTest, NonAnchorAndUnknownCodesAloneDrawNothing) {
    // The first five are parts of larger pieces without their anchor. Dividing the others by ten
    // as the anchors are divided would give 9, 0, -1 and 100, so the drawing has to reject a code
    // before using it as an index.
    for (int code : {21, 31, 41, 42, 43, 99, 7, -10, 1000}) {
        LayoutGrid codes{};
        codes.fill(code);
        ShowLayout(codes);
        RenderIn(Play);
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
            ASSERT_TRUE(CellShowsBoard(cell)) << "code " << code << ", cell " << cell;
    }
}

TEST_F(ViewTest, PaletteAppearsOnlyInEdit) {
    for (UiMode mode : {Play, Solving, Solution, AutoPlay}) {
        RenderIn(mode);
        EXPECT_TRUE(AreaHasColor(PALETTE_STRIP, ToQRgb(ButtonFaceColor()))) << "mode " << mode;
    }
    // Edit is entered through its control here, so the palette is checked in the mode as a user
    // reaches it and not just with uiMode swapped for a render.
    Click(1002);
    ASSERT_EQ(dialogState.uiMode, Edit);
    for (const PaletteImage &image : PALETTE_IMAGES)
        EXPECT_TRUE(AreaShowsRegion(image.x, image.y, PIECE_REGIONS[image.kind])) << "kind " << image.kind;
    // Nothing else in the strip: the bands between the images are plain.
    const QRgb face = ToQRgb(ButtonFaceColor());
    // The bands follow from the image positions and sizes. The vertical piece at (38, 43) is 75 by
    // 150 and so ends at x = 113 and y = 193; the horizontal one covers y = 218 to 293, the small
    // one y = 318 to 393. Moving an entry of PALETTE_IMAGES means changing these numbers too.
    EXPECT_TRUE(AreaHasColor({0, 30, 158, 13}, face));
    EXPECT_TRUE(AreaHasColor({0, 43, 38, 150}, face));
    EXPECT_TRUE(AreaHasColor({113, 43, 45, 150}, face));
    EXPECT_TRUE(AreaHasColor({0, 193, 158, 25}, face));
    EXPECT_TRUE(AreaHasColor({0, 293, 158, 25}, face));
    EXPECT_TRUE(AreaHasColor({0, 393, 158, 12}, face));
}

TEST_F(ViewTest, LabelsAreDrawnInBlackInEveryMode) {
    for (UiMode mode : {Play, Solving, Solution, AutoPlay, Edit}) {
        RenderIn(mode);
        // Columns are 75 px apart, so each box sits around the middle of its column: the first
        // covers x = 210 to 234 in a column running from 180 to 255. The digit boxes below do the
        // same for the rows. The loose limit of 10 pixels leaves room for differences between
        // fonts.
        for (int column = 0; column < 4; ++column)
            EXPECT_GT(CountDarkPixels({210 + 75 * column, 0, 24, 30}), 10) << "letter " << column << ", mode " << mode;
        for (int row = 0; row < 5; ++row)
            EXPECT_GT(CountDarkPixels({158, 55 + 75 * row, 22, 30}), 10) << "digit " << row << ", mode " << mode;
        // Nothing dark between the labels.
        EXPECT_EQ(CountDarkPixels({0, 0, 205, 30}), 0);
        EXPECT_EQ(CountDarkPixels({158, 30, 22, 20}), 0);
    }
}

TEST_F(ViewTest, HeldPieceInEditFollowsThePointerOverLabelsAndPalette) {
    Click(1002);
    ASSERT_EQ(dialogState.uiMode, Edit);
    struct Case {
        int code, pointerX, pointerY, grabX, grabY;
    };
    // The piece's corner is the pointer less the grab offset, and each case puts part of it
    // outside the buffer. Code 30 lands at (25, -27), over the top edge; code 40 at (-35, 25),
    // over the left edge; code 20 at (433, 325), over the right and bottom edges. The comparison
    // covers the part that is left.
    for (const Case &c : {Case{30, 100, 10, 75, 37}, Case{40, 40, 100, 75, 75}, Case{20, 470, 400, 37, 75}}) {
        editDrag.pickedCode = c.code;
        viewPointer.x = c.pointerX;
        viewPointer.y = c.pointerY;
        editDrag.grabOffsetX = c.grabX;
        editDrag.grabOffsetY = c.grabY;
        RenderBoard();
        // The last argument turns off the skipping of labels, since a held piece has to cover
        // letters and digits as well.
        EXPECT_TRUE(
            AreaShowsRegion(c.pointerX - c.grabX, c.pointerY - c.grabY, PIECE_REGIONS[c.code / 10], NO_BOX, false))
            << "code " << c.code;
    }
    editDrag.pickedCode = 0;
}

TEST_F(ViewTest, DragInPlayDrawsMovingPiecesAndTheMarkerAtThePiecesCentre) {
    ASSERT_EQ(dialogState.uiMode, Play);
    ShowLayout(CLASSIC_LAYOUT);
    // A held piece with no moving entries still shows the marker.
    drag.pickedCode = Small;
    drag.pickedCell = 13;
    anim.movingPieceCount = 0;
    drag.markerX = 112;
    drag.markerY = 300;
    RenderBoard();
    EXPECT_TRUE(AreaHasColor({112 + 165, 300 + 15, 30, 30}, MARKER_COLOR));
    // Cell 13 ends at y = 330 and the marker starts at 315, so just the overlapping 15 rows are
    // left out.
    EXPECT_TRUE(AreaShowsRegion(CellX(13), CellY(13), PIECE_REGIONS[SmallPiece], {277, 315, 30, 30}));

    // The small piece on B4 pushed 40 px right over C4; the pointer sits on its centre.
    const Box markerBox = SetSmallPiecePushedRight(40);
    RenderBoard();
    EXPECT_TRUE(AreaHasColor(markerBox, MARKER_COLOR));
    EXPECT_TRUE(AreaShowsRegion(CellX(13) + 40, CellY(13), PIECE_REGIONS[SmallPiece], markerBox));
    EXPECT_EQ(anim.slideOffsetX, 40);   // a drag never advances the offsets
    EXPECT_EQ(anim.slideOffsetY, 0);

    // Outside Play nothing of the drag is drawn.
    RenderIn(Solving);
    // The drag state is still set from above. No skip box is given, so a marker or a shifted piece
    // left on either cell would fail here.
    EXPECT_TRUE(AreaShowsRegion(CellX(13), CellY(13), PIECE_REGIONS[SmallPiece]));
    EXPECT_TRUE(AreaShowsRegion(CellX(14), CellY(14), PIECE_REGIONS[SmallPiece]));
}

TEST_F(ViewTest, AnimationFrameDrawsPiecesWithTheMarkerAtTheirCentre) {
    ShowLayout(LayoutGrid{});
    for (UiMode mode : {Solution, AutoPlay, Play}) {
        for (const AnimationFrame &frame : ANIMATION_FRAMES) {
            // Play shows a slide as an undo, so the undo flag is set for that mode alone. The
            // empty layout ensures that the piece seen comes from the animation state.
            const FramePlace place = SetAnimationFrame(frame, mode == Play);
            RenderIn(mode);
            EXPECT_TRUE(AreaHasColor(place.marker, MARKER_COLOR)) << "code " << frame.piece.code << ", mode " << mode;
            EXPECT_TRUE(AreaShowsRegion(place.x, place.y, PIECE_REGIONS[frame.piece.code / 10], place.marker))
                << "code " << frame.piece.code << ", mode " << mode;
        }
    }
    // A piece other than the marked one carries no marker.
    anim.movingPieces[0] = {5, 6, Small};
    anim.markedCell = 0;
    anim.slideForward = 1;
    anim.slideOffsetX = 25;
    anim.slideOffsetY = 0;
    anim.undoAnimating = 0;
    RenderIn(Solution);
    EXPECT_TRUE(AreaShowsRegion(CellX(5) + 25, CellY(5), PIECE_REGIONS[SmallPiece]));
}

// The drawing only reads the slide: the animation's timer moves it (an extra repaint must not).
TEST_F(ViewTest, AnAnimationRenderDrawsAtTheOffsetsAndLeavesThem) {
    anim.movingPieces[0] = {5, 9, VerticalTop};
    anim.movingPieceCount = 1;
    anim.slideForward = 1;
    anim.markedCell = 5;
    struct Case {
        UiMode mode;
        int undo, startX, startY;
    };
    for (const Case &c :
         {Case{Solution, 0, 0, 25}, Case{AutoPlay, 0, -25, 0}, Case{Play, 1, 0, -25}, Case{Play, 1, 25, 0}}) {
        anim.undoAnimating = c.undo;
        anim.slideOffsetX = c.startX;
        anim.slideOffsetY = c.startY;
        // The second render repeats the first with nothing reset between them. If drawing advanced
        // the slide, the offsets and the piece's place would be wrong by then.
        for (int render = 1; render <= 2; ++render) {
            RenderIn(c.mode);
            // The vertical piece is 75 by 150, so a 30 px marker centred on it starts at 37 - 15 =
            // 22 and 75 - 15 = 60.
            EXPECT_TRUE(AreaShowsRegion(CellX(5) + c.startX, CellY(5) + c.startY, PIECE_REGIONS[VerticalPiece],
                                        {CellX(5) + c.startX + 22, CellY(5) + c.startY + 60, 30, 30}));
            EXPECT_EQ(anim.slideOffsetX, c.startX) << "mode " << c.mode << ", render " << render;
            EXPECT_EQ(anim.slideOffsetY, c.startY) << "mode " << c.mode << ", render " << render;
        }
    }
    anim.undoAnimating = 0;
}

TEST_F(ViewTest, NoAnimationWithBothOffsetsZeroOrWhileSolving) {
    ShowLayout(LayoutGrid{});
    anim.movingPieces[0] = {5, 6, Small};
    anim.movingPieceCount = 1;
    anim.markedCell = 5;
    anim.slideForward = 1;
    for (UiMode mode : {Solution, AutoPlay, Solving}) {
        // Solving gets a real offset, so there the mode itself must suppress the slide; in the
        // other two modes the zero offsets must. The moving piece is not in the layout, so cell 5
        // has to look free as well.
        anim.slideOffsetX = mode == Solving ? 25 : 0;
        anim.slideOffsetY = 0;
        const int before = anim.slideOffsetX;
        RenderIn(mode);
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell) ASSERT_TRUE(CellShowsBoard(cell)) << "mode " << mode;
        EXPECT_EQ(anim.slideOffsetX, before);
    }
}
