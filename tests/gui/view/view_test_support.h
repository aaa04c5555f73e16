// Helpers of the board-view tests: the back buffer and skin as images, region comparisons that
// can leave out the label glyphs and a marker, and a clean play state for each test.
#pragma once

#include <QImage>

#include <string>

#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "resources/skin_layout.h"
#include "view/view_geometry.h"
#include "window/animation_state.h"

struct Box {
    int x, y, width, height;
};
constexpr Box NO_BOX = {0, 0, 0, 0};

// The strip of column letters and the column of row digits: glyph pixels may lie there.
constexpr Box LABEL_STRIP = {0, 0, 480, 30};
constexpr Box DIGIT_COLUMN = {158, 0, 22, 405};

// The palette area left of the board and below the letters, without the digit column.
constexpr Box PALETTE_STRIP = {0, 30, 158, 375};
// The colour of the marker on a held or sliding piece.
const QRgb MARKER_COLOR = qRgb(150, 150, 255);

// The view position of a cell's top-left corner (logical pixels).
inline int CellX(int cell) { return BOARD_LEFT + CELL_SIZE * (cell % BOARD_COLUMNS); }
inline int CellY(int cell) { return BOARD_TOP + CELL_SIZE * (cell / BOARD_COLUMNS); }

// The scenes the views at 1x and at 2x are both checked against.
// Edit's palette: where each piece image stands.
struct PaletteImage {
    int x, y;
    PieceKind kind;
};
constexpr PaletteImage PALETTE_IMAGES[] = {{38, 43, VerticalPiece}, {0, 218, HorizontalPiece}, {38, 318, SmallPiece}};
// Animation frames: one piece sliding by the offset, the marker at (markerX, markerY) of it.
struct AnimationFrame {
    MovingPiece piece;
    int forward, offsetX, offsetY, markerX, markerY;
};
constexpr AnimationFrame ANIMATION_FRAMES[] = {
    {{5, 6, Small}, 1, 25, 0, 22, 22},
    {{4, 8, VerticalTop}, 1, 0, 25, 22, 60},
    {{1, 0, HorizontalLeft}, 0, 0, 25, 60, 22},   // backwards: drawn from toCell
    {{9, 8, BigTopLeft}, 1, -25, 0, 60, 60},
};
// Where a frame's piece is drawn and its marker's box.
struct FramePlace {
    int x, y;
    Box marker;
};
// Puts the frame into the animation state (no piece held; an undo's slide when undo is set).
FramePlace SetAnimationFrame(const AnimationFrame &frame, int undo);

// A drag in Play: the small piece on B4 held and pushed `offset` px right over C4, the marker on
// the pointer at the piece's centre. Returns the marker's box.
Box SetSmallPiecePushedRight(int offset);

const QImage &BackBufferImage();
const QImage &SkinImage();

// The back-buffer block at (x, y), clipped to the buffer, holds the skin region pixel for pixel,
// except within `skip` and, when skipLabels is set, the label strip and digit column.
::testing::AssertionResult AreaShowsRegion(int x, int y, const SkinRegion &region, Box skip = NO_BOX,
                                           bool skipLabels = true);
// Every back-buffer pixel of the box (clipped) has the colour, except within `skip` and, when
// skipLabels is set, the label strip and digit column.
::testing::AssertionResult AreaHasColor(Box box, QRgb color, Box skip = NO_BOX, bool skipLabels = true);

// Renders with uiMode set to mode, then puts the mode back (the controls never see it).
void RenderIn(UiMode mode);

// Clears the held piece, the moving pieces and the slide offsets.
void ResetPlayState();

class ViewTest : public GuiTest {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// A view test that puts skin files beside the program (where the window looks for them) and
// removes them afterwards; the dialog is opened by the test once its files are in place.
class SkinFilesTest : public GuiTest {
  protected:
    SkinFilesTest() { openOnSetUp = false; }
    void SetUp() override;
    void TearDown() override;

    std::string skinFile, skin2xFile;   // "skin.bmp" and "skin@2x.bmp" beside the program
};
