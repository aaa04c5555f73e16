// A user's "skin.bmp" beside the executable: a readable one of the right size (bottom-up, top-down
// or RLE8) replaces the built-in skin region by region; one that cannot be used, damaged files
// included, leaves the built-in skin in place.
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "view_test_support.h"

#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "view/render.h"
#include "window/layout_on_show.h"

namespace {

// One row of the table below, which SolidSkin paints from and ColourOf searches, so picture and
// expectation cannot drift apart.
struct RegionColour {
    SkinRegion region;
    QRgb colour;
};
// Each region has a colour of its own, different also from SolidSkin's magenta filler, so a board
// pixel tells which region it was copied from.
const RegionColour SOLID_REGIONS[] = {
    {PIECE_REGIONS[BigPiece], qRgb(200, 30, 30)},
    {PIECE_REGIONS[VerticalPiece], qRgb(30, 30, 200)},
    {PIECE_REGIONS[HorizontalPiece], qRgb(200, 200, 30)},
    {PIECE_REGIONS[SmallPiece], qRgb(30, 200, 200)},
    {EMPTY_CELL_REGION, qRgb(90, 90, 90)},
    {GOAL_REGION, qRgb(250, 130, 10)},
};
// A region is recognised by its top-left corner alone. One that is not in the table gives 0, whose
// alpha is 0, so it can never equal a buffer pixel that has had 0xFF000000 set.
QRgb ColourOf(const SkinRegion &region) {
    for (const RegionColour &entry : SOLID_REGIONS)
        if (entry.region.x == region.x && entry.region.y == region.y) return entry.colour;
    return 0;
}

QImage SolidSkin(int width, int height) {
    QImage skin(width, height, QImage::Format_RGB32);
    // Magenta stays wherever no region lies, so drawing from outside the regions shows up as a
    // wrong colour.
    skin.fill(qRgb(255, 0, 255));
    // Regions keep their 1x places whatever the size asked for. The bounds check clips them for
    // images smaller than the skin, such as the 300 x 100 one, since setPixel needs a position
    // inside the image.
    for (const RegionColour &entry : SOLID_REGIONS)
        for (int y = 0; y < entry.region.height; ++y)
            for (int x = 0; x < entry.region.width; ++x)
                if (entry.region.x + x < width && entry.region.y + y < height)
                    skin.setPixel(entry.region.x + x, entry.region.y + y, entry.colour);
    return skin;
}

// The solid skin as a 24-bit file, bottom-up or top-down, and as an 8-bit RLE file.
std::string SolidSkinFile(bool topDown) {
    const QImage skin = SolidSkin(SKIN_WIDTH, SKIN_HEIGHT);
    return Bmp24File(
        SKIN_WIDTH, SKIN_HEIGHT, [&skin](int x, int y) { return skin.pixel(x, y) & 0xFFFFFFu; }, topDown);
}
std::string SolidSkinRle8File() {
    const QImage skin = SolidSkin(SKIN_WIDTH, SKIN_HEIGHT);
    // Index 0 is the filler and 1 to 6 follow SOLID_REGIONS, so the goal's colour gets index 6.
    // The alpha byte is masked off here and in the pixels, or the lookup below would find no
    // match.
    std::vector<std::uint32_t> palette = {qRgb(255, 0, 255) & 0xFFFFFFu};
    for (const RegionColour &entry : SOLID_REGIONS) palette.push_back(entry.colour & 0xFFFFFFu);
    return BmpRle8File(SKIN_WIDTH, SKIN_HEIGHT, palette, [&](int x, int y) {
        const std::uint32_t rgb = skin.pixel(x, y) & 0xFFFFFFu;
        for (std::size_t i = 0; i < palette.size(); ++i)
            if (palette[i] == rgb) return static_cast<int>(i);
        return 0;
    });
}

class CustomSkinTest : public SkinFilesTest {
  protected:
    // Opening truncates what an earlier case wrote, and an empty string still leaves an empty
    // file. The temporary stream closes at the end of the statement, so the bytes are on disk
    // before OpenDialog runs.
    void WriteRaw(const std::string &bytes) { std::ofstream(skinFile, std::ios::binary) << bytes; }
};

// The colour a board pixel must have: its piece's, the goal's or the empty cell's.
QRgb ExpectedBoardColour(const LayoutGrid &layout, int x, int y) {
    // The row is divided out before it is multiplied, so the order matters. With 75-pixel cells in
    // four columns, a pixel 80 right and 160 down from the board's corner is in column 1, row 2:
    // cell 2 * 4 + 1 = 9.
    const int cell = (y - BOARD_TOP) / CELL_SIZE * BOARD_COLUMNS + (x - BOARD_LEFT) / CELL_SIZE;
    const int code = layout[cell];
    // The tens digit is the piece's kind: 40 to 43 all give index 4. Testing the piece first lets
    // it cover the goal.
    if (code != Empty) return ColourOf(PIECE_REGIONS[code / 10]);
    // The goal is the 2 x 2 block of cells in the middle columns of the last two rows.
    if (cell == 13 || cell == 14 || cell == 17 || cell == 18) return ColourOf(GOAL_REGION);
    return ColourOf(EMPTY_CELL_REGION);
}

}   // namespace

TEST_F(CustomSkinTest, SolidSkinReplacesExactlyItsRegions) {
    ASSERT_TRUE(SolidSkin(SKIN_WIDTH, SKIN_HEIGHT).save(QString::fromStdString(skinFile), "BMP"));
    OpenDialog();
    keyFocus.boardFocused = 0;   // the focus frame would lie over the skin's colours
    ASSERT_EQ(BitmapWidth(setup.skinBitmap), SKIN_WIDTH);
    ASSERT_EQ(dialogState.uiMode, Play);
    // The second layout leaves goal cells 13, 14 and 17 bare and covers 18 with a piece, so both
    // outcomes on the goal are compared.
    for (const LayoutGrid &layout :
         {CLASSIC_LAYOUT, LayoutGrid{0, 0, 0, 0, 0, 40, 41, 0, 0, 42, 43, 0, 0, 0, 0, 0, 0, 0, 30, 31}}) {
        ShowLayout(layout);
        RenderBoard();
        const QImage &buffer = BackBufferImage();
        for (int y = BOARD_TOP; y < VIEW_HEIGHT; ++y)
            for (int x = BOARD_LEFT; x < VIEW_WIDTH; ++x)
                ASSERT_EQ(buffer.pixel(x, y) | 0xFF000000u, ExpectedBoardColour(layout, x, y))
                    << "pixel (" << x << ", " << y << ")";
        // The strip left of the board is not part of the skin and must keep the button face colour
        // in Play.
        EXPECT_TRUE(AreaHasColor({0, 30, 158, 375}, ToQRgb(ButtonFaceColor())));
    }
    Click(1002);   // Edit: the palette images come from the skin too
    ASSERT_EQ(dialogState.uiMode, Edit);
    EXPECT_TRUE(AreaHasColor({38, 43, 75, 150}, ColourOf(PIECE_REGIONS[VerticalPiece])));
    EXPECT_TRUE(AreaHasColor({0, 218, 150, 75}, ColourOf(PIECE_REGIONS[HorizontalPiece])));
    EXPECT_TRUE(AreaHasColor({38, 318, 75, 75}, ColourOf(PIECE_REGIONS[SmallPiece])));
}

TEST_F(CustomSkinTest, Skin2xIsLeftAloneAtRatio1) {
    const QImage skin = SolidSkin(SKIN_WIDTH, SKIN_HEIGHT);
    ASSERT_TRUE(skin.save(QString::fromStdString(skinFile), "BMP"));
    // The 2x file is flipped upside down, so a skin taken from it could not pass for the 1x one
    // compared below.
    ASSERT_TRUE(SolidSkin(2 * SKIN_WIDTH, 2 * SKIN_HEIGHT).mirrored().save(QString::fromStdString(skin2xFile), "BMP"));
    OpenDialog();
    EXPECT_TRUE(*BitmapImageForTest(setup.skinBitmap) == skin);
}

TEST_F(CustomSkinTest, TopDownAndRunLengthSkinsAreUsed) {
    const QImage expected = SolidSkin(SKIN_WIDTH, SKIN_HEIGHT);
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {{"top-down", SolidSkinFile(true)}, {"RLE8", SolidSkinRle8File()}};
    for (const auto &c : cases) {
        WriteRaw(c.bytes);
        OpenDialog();
        ASSERT_NE(setup.skinBitmap, nullptr) << c.name;
        EXPECT_TRUE(*BitmapImageForTest(setup.skinBitmap) == expected) << c.name;
        RenderBoard();
        EXPECT_TRUE(AreaHasColor({BOARD_LEFT + 75, BOARD_TOP, 150, 150}, ColourOf(PIECE_REGIONS[BigPiece]))) << c.name;
        // Gives the next case a new dialog within one test. SetUp must come last, because the
        // framework calls TearDown once more after the body. The qualified names bypass virtual
        // dispatch, so no override in a derived fixture runs here.
        GuiTest::TearDown();
        GuiTest::SetUp();
    }
}

// A whole RLE8 file of 1,084 bytes (a 256-colour palette, one run, the end marks) whose header
// claims 8192 x 8192 pixels: decoded, 256 MB.
std::string HugeRle8Claim() {
    std::string file = BmpRle8File(1, 1, std::vector<std::uint32_t>(256, 0x404040), [](int, int) { return 0; });
    for (const int field : {18, 22}) {   // the width and height fields, little-endian
        file[field] = 0;
        // The low bytes 0x00 0x20 read as 0x2000 = 8192. The two upper bytes are already zero, as
        // the size written was 1.
        file[field + 1] = 0x20;
    }
    return file;
}

TEST_F(CustomSkinTest, UnusableSkinFallsBackToTheBuiltInSkin) {
    BitmapHandle builtIn = LoadBitmapResource(SKIN_RESOURCE_ID);
    ASSERT_NE(builtIn, nullptr);
    // The QImage copy keeps its pixel data alive, so it stays valid after the bitmap is deleted.
    const QImage expected = *BitmapImageForTest(builtIn);
    DeleteBitmap(builtIn);
    const std::string whole = SolidSkinFile(false), rle = SolidSkinRle8File();
    // Where the run data starts, so that a case below can insert a run between palette and first
    // line.
    const std::size_t runs = BmpPixelOffset(rle);

    struct Case {
        const char *name;
        int smallSkin;       // 1: a valid bitmap smaller than the skin
        std::string bytes;   // otherwise these bytes
    };
    // The header bytes contain NULs, hence the explicit length 8. The inserted run "\xc8\x01" is
    // 200 pixels of colour 1 ahead of a first line that already fills the width, so that line
    // overflows. The 8000 x 8000 header calls for 8000 * 8000 * 3 = 192,000,000 bytes.
    const Case cases[] = {
        {"too small", 1, ""},
        {"not a bitmap", 0, "this is not a bitmap\n"},
        {"empty file", 0, ""},
        {"truncated header", 0, std::string("BM\x36\x10\x0e\x00\x00\x00", 8)},
        {"huge dimensions", 0, Bmp24Header(60000, 60000) + std::string(64, '\x7f')},
        {"pixels cut off half-way", 0, Bmp24Header(SKIN_WIDTH, SKIN_HEIGHT) + std::string(SKIN_WIDTH * 3 * 75, '\x40')},
        {"cut short by one row", 0, whole.substr(0, whole.size() - SKIN_WIDTH * 3)},
        {"8000 x 8000 declared, 236 KB there", 0, Bmp24Header(8000, 8000) + std::string(236 * 1024, '\x40')},
        {"RLE8 cut in the middle", 0, rle.substr(0, rle.size() / 2)},
        {"RLE8 run past the line's end", 0, rle.substr(0, runs) + std::string("\xc8\x01", 2) + rle.substr(runs)},
        {"RLE8 of 1 kB claiming 8192 x 8192", 0, HugeRle8Claim()},
    };
    for (const Case &c : cases) {
        if (c.smallSkin) ASSERT_TRUE(SolidSkin(300, 100).save(QString::fromStdString(skinFile), "BMP"));
        else WriteRaw(c.bytes);
        OpenDialog();
        // Must stop the test on null, since the next line dereferences the bitmap's image.
        ASSERT_NE(setup.skinBitmap, nullptr) << c.name;
        EXPECT_TRUE(*BitmapImageForTest(setup.skinBitmap) == expected) << c.name;
        RenderBoard();
        EXPECT_TRUE(AreaShowsRegion(BOARD_LEFT + 75, BOARD_TOP, PIECE_REGIONS[BigPiece])) << c.name;
        GuiTest::TearDown();
        GuiTest::SetUp();
    }
}
