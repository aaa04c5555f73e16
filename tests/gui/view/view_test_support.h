// Helpers of the board-view tests: the back buffer and skin as images, region comparisons that
// can leave out the label glyphs and a marker, and a clean play state for each test.
#pragma once

#include <QImage>

#include <string>

#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "resources/skin_layout.h"

struct Box {
    int x, y, width, height;
};
constexpr Box NO_BOX = {0, 0, 0, 0};

// The strip of column letters and the column of row digits: glyph pixels may lie there.
constexpr Box LABEL_STRIP = {0, 0, 480, 30};
constexpr Box DIGIT_COLUMN = {158, 0, 22, 405};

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
