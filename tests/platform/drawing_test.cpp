// Surfaces and bitmaps: clipped fills and block copies, characters, loading bitmap files, and the
// synchronous repaint that copies a surface into the window.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "bmp_file.h"
#include "dialog_fixture.h"
#include "platform/qt/qt_test_access.h"
#include "result_within.h"
#include "temp_folder.h"

namespace {

// Its blue of 3 never occurs in the coordinate bitmap, where blue is 200, so an untouched pixel
// cannot pass for a copied one.
constexpr Color BACKGROUND = MakeColor(1, 2, 3);

// A bitmap whose every pixel tells where it came from: red = x, green = y.
BitmapHandle CoordinateBitmap(const TempFolder &folder, int width, int height) {
    // Coordinates are stored in single colour bytes, so neither side may exceed 256 pixels. The
    // caller owns the returned handle.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, 200));
    std::string path = folder.File("coordinates.bmp");
    EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    return LoadBitmapFile(path.c_str());
}

// Takes physical pixels, unlike the drawing calls, which take logical ones.
QRgb Pixel(SurfaceHandle surface, int x, int y) { return SurfaceImageForTest(surface)->pixel(x, y); }

// Every surface pixel is checked, so a copy that spills past its clipped area fails just like one
// that is shifted. Take the second case: the block starts at (-4, -3) and is 10 x 8, so columns 0
// to 5 and rows 0 to 4 remain. Surface pixel (0, 0) must show the bitmap's (0 + 4 + 2, 0 + 3 + 3)
// = (6, 6).
TEST(Drawing, CopyBlockIsClippedToBothImages) {
    TempFolder folder;
    BitmapHandle bitmap = CoordinateBitmap(folder, 40, 30);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(BitmapWidth(bitmap), 40);
    struct Case {
        int dx, dy, width, height, sx, sy;
        // When the source starts before the bitmap, the target moves with it. In the case with
        // source (-3, -2), three columns and two rows have no source, so copying starts at (8, 7)
        // with the bitmap's (0, 0).
        QRect covered;   // surface pixels that receive the copy
    };
    const Case cases[] = {
        {5, 6, 10, 8, 2, 3, QRect(5, 6, 10, 8)},       // inside both
        {-4, -3, 10, 8, 2, 3, QRect(0, 0, 6, 5)},      // hangs over the surface's top-left
        {45, 20, 20, 20, 0, 0, QRect(45, 20, 5, 5)},   // over the surface's bottom-right
        {5, 5, 20, 20, 30, 20, QRect(5, 5, 10, 10)},   // source runs off the bitmap
        {5, 5, 10, 10, -3, -2, QRect(8, 7, 7, 8)},     // source starts before the bitmap
        {60, 5, 10, 10, 0, 0, QRect()},                // entirely outside the surface
        {5, 5, 10, 10, 40, 0, QRect()},                // entirely outside the bitmap
        {5, 5, -3, 10, 0, 0, QRect()},                 // negative size
    };
    for (const Case &c : cases) {
        // A new surface for each case keeps an earlier copy from being mistaken for this one.
        SurfaceHandle surface = CreateSurface(50, 25);
        FillRectangle(surface, 0, 0, 50, 25, BACKGROUND);
        CopyBlock(surface, c.dx, c.dy, c.width, c.height, bitmap, c.sx, c.sy);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 50; ++x) {
                // An empty QRect contains no point, so the cases without a copy expect background
                // everywhere.
                QRgb expected = c.covered.contains(x, y) ? qRgb(x - c.dx + c.sx, y - c.dy + c.sy, 200) : qRgb(1, 2, 3);
                ASSERT_EQ(Pixel(surface, x, y), expected)
                    << "case dx " << c.dx << " dy " << c.dy << " sx " << c.sx << " at " << x << "," << y;
            }
        }
        DeleteSurface(surface);
    }
    DeleteBitmap(bitmap);
}

// At a pixel ratio the calls take logical pixels and land on the physical ones: twice the place
// at 2; at 1.5 edges are rounded, a block one pixel short of its target repeats its last column
// and row, and one pixel over is cut.
TEST(Drawing, FillAndCopyAtAPixelRatioLandOnPhysicalPixels) {
    TempFolder folder;
    BitmapHandle bitmap = CoordinateBitmap(folder, 80, 60);   // made for the ratio: physical pixels
    ASSERT_NE(bitmap, nullptr);
    struct Case {
        double ratio;
        int dx, dy, width, height, sx, sy;
        QRect covered;      // physical surface pixels that receive the copy
        QPoint source;      // the bitmap pixel copied to the covered block's top-left
        QSize sourceSize;   // the source block, physical
    };
    // Target and source edges are rounded separately, so their sizes can differ at 1.5. In the
    // third case the target runs from 0 to 4.5, rounded to 5, and the source from 1.5 to 6,
    // rounded to 2 and 6: five pixels wide against four. In the fourth the target runs from 2 to 6
    // and the source from 0 to 5, so the fifth source pixel is dropped. In the second case -2
    // becomes -4, which removes four columns and starts the source at column 4.
    const Case cases[] = {
        {2.0, 5, 6, 10, 8, 2, 3, QRect(10, 12, 20, 16), QPoint(4, 6), QSize(20, 16)},
        {2.0, -2, 20, 10, 10, 0, 0, QRect(0, 40, 16, 10), QPoint(4, 0), QSize(16, 10)},   // clipped at both edges
        {1.5, 0, 0, 3, 3, 1, 1, QRect(0, 0, 5, 5), QPoint(2, 2), QSize(4, 4)},            // target 5, source 4
        {1.5, 1, 1, 3, 3, 0, 0, QRect(2, 2, 4, 4), QPoint(0, 0), QSize(5, 5)},            // target 4, source 5
    };
    for (const Case &c : cases) {
        SurfaceHandle surface = CreateSurface(50, 25, c.ratio);
        ASSERT_NE(surface, nullptr);
        const QImage &image = *SurfaceImageForTest(surface);
        // The surface is created in logical pixels but its image has the physical size, which the
        // loops below rely on.
        ASSERT_EQ(image.size(), QSize(ToPhysical(50, c.ratio), ToPhysical(25, c.ratio)));
        FillRectangle(surface, 0, 0, 50, 25, BACKGROUND);
        CopyBlock(surface, c.dx, c.dy, c.width, c.height, bitmap, c.sx, c.sy);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The limit expresses the repeated edge. In the third case target column 4 would
                // need a fifth source column; min(4, 3) keeps it at 3, giving bitmap column 2 + 3
                // = 5. Outside the covered block the value is not used.
                const int fromX = c.source.x() + std::min(x - c.covered.left(), c.sourceSize.width() - 1);
                const int fromY = c.source.y() + std::min(y - c.covered.top(), c.sourceSize.height() - 1);
                const QRgb expected = c.covered.contains(x, y) ? qRgb(fromX, fromY, 200) : qRgb(1, 2, 3);
                ASSERT_EQ(image.pixel(x, y), expected)
                    << "ratio " << c.ratio << " dx " << c.dx << " at " << x << "," << y;
            }
        }
        // A fill covers the physical pixels between its rounded edges.
        FillRectangle(surface, 3, 4, 5, 6, MakeColor(150, 150, 255));
        // The far edges are the rounded ends 3 + 5 and 4 + 6. QRect built from two points includes
        // both, hence the -1. At 1.5, columns run from 5 to 11 and rows from 6 to 14.
        const QRect filled(QPoint(ToPhysical(3, c.ratio), ToPhysical(4, c.ratio)),
                           QPoint(ToPhysical(8, c.ratio) - 1, ToPhysical(10, c.ratio) - 1));
        // Neither the background nor the bitmap has a blue of 255, so this colour marks exactly
        // the filled pixels. Comparing two truth values catches both a gap and a spill.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y) == qRgb(150, 150, 255), filled.contains(x, y)) << x << "," << y;
        DeleteSurface(surface);
    }
    DeleteBitmap(bitmap);
}

TEST(Drawing, FillIsClippedAndUsesTheColourOrder) {
    SurfaceHandle surface = CreateSurface(20, 10);
    FillRectangle(surface, 0, 0, 20, 10, BACKGROUND);
    // The fill starts five rows above the surface and is eight high, so rows 0 to 2 are left; on
    // the right it stops at column 19. The colour's red and blue differ, so swapped channels would
    // show.
    FillRectangle(surface, 15, -5, 100, 8, MakeColor(150, 150, 255));
    EXPECT_EQ(Pixel(surface, 15, 0), qRgb(150, 150, 255));
    EXPECT_EQ(Pixel(surface, 19, 2), qRgb(150, 150, 255));
    EXPECT_EQ(Pixel(surface, 19, 3), qRgb(1, 2, 3));
    EXPECT_EQ(Pixel(surface, 14, 0), qRgb(1, 2, 3));
    FillRectangle(surface, -1000, -1000, -5, 3, 0);   // nothing to fill
    EXPECT_EQ(Pixel(surface, 0, 0), qRgb(1, 2, 3));
    DeleteSurface(surface);
}

TEST(Drawing, CharacterCellTopIsAtY) {
    SurfaceHandle surface = CreateSurface(60, 60);
    // With a white ground, any pixel that is not pure white counts as part of the glyph, including
    // softened edges.
    FillRectangle(surface, 0, 0, 60, 60, MakeColor(255, 255, 255));
    FontHandle font = CreateFontHandle("Arial", 24, 400, 1);
    DrawCharacter(surface, 10, 20, 'A', font, MakeColor(0, 0, 0));
    const QImage *image = SurfaceImageForTest(surface);
    int top = -1, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (image->pixel(x, y) != qRgb(255, 255, 255)) {
                // Rows are scanned downwards, so the first hit fixes the top and the last one
                // leaves the bottom.
                if (top < 0) top = y;
                bottom = y;
            }
    // Must precede the checks on bottom, which would hold for its starting value of -1 if nothing
    // were drawn.
    ASSERT_GE(top, 0) << "nothing drawn";
    EXPECT_GE(top, 20);        // nothing above the cell
    EXPECT_LT(top, 20 + 12);   // a capital starts in the upper half of a 24 px cell
    EXPECT_LT(bottom, 20 + 24);
    DeleteFontHandle(font);
    DeleteSurface(surface);
}

TEST(Drawing, ButtonFaceIsThePalettesButtonColour) {
    // The expected value is read from the running application's palette, so the test holds under
    // any desktop theme.
    QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(ButtonFaceColor(), MakeColor(face.red(), face.green(), face.blue()));
}

TEST(Bitmaps, BadFilesGiveNoBitmap) {
    TempFolder folder;
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(image.save(QString::fromStdString(folder.File("good.bmp")), "BMP"));
    std::string good = folder.Read("good.bmp");

    // The two standard BMP headers take 14 + 40 = 54 bytes, so 40 bytes end inside the second one.
    folder.Write("truncated.bmp", good.substr(0, 40));
    folder.Write("garbage.bmp", std::string(5000, '\x5a'));
    std::string huge = good;   // width and height fields of the header claim 100000 x 100000
    // Width and height sit at the offsets 18 and 22 as four bytes, lowest first. 100000 is
    // 0x186A0, stored as A0 86 01 00. The pixel data stays that of a 30 x 20 image.
    for (int field : {18, 22}) {
        unsigned value = 100000;
        for (int i = 0; i < 4; ++i) huge[field + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    folder.Write("huge.bmp", huge);
    folder.Write("empty.bmp", "");

    BitmapHandle loaded = LoadBitmapFile(folder.File("good.bmp").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(BitmapWidth(loaded), 30);
    EXPECT_EQ(BitmapHeight(loaded), 20);
    EXPECT_EQ(BitmapImageForTest(loaded)->pixel(5, 5), qRgb(10, 20, 30));
    DeleteBitmap(loaded);
    // missing.bmp is never written, so an absent file is covered along with the bad ones.
    for (const char *name : {"truncated.bmp", "garbage.bmp", "huge.bmp", "empty.bmp", "missing.bmp"})
        EXPECT_EQ(LoadBitmapFile(folder.File(name).c_str()), nullptr) << name;
    EXPECT_EQ(LoadBitmapResource(-1), nullptr);
}

constexpr int SMALL_WIDTH = 20, SMALL_HEIGHT = 10;
const std::vector<std::uint32_t> FOUR_COLOURS = {0x102030, 0xF00000, 0x00F000, 0x0000F0};
// The index changes every three columns, which gives the run-length file runs to encode, and moves
// on by one each row. (0, 0) gives 0, (3, 0) and (0, 1) give 1. Turning the ten rows upside down
// would alter every row, so a wrong row order cannot go unnoticed.
int FourColourIndex(int x, int y) { return (x / 3 + y) % 4; }
// The factor 8 spreads the values while keeping them in a byte: at most 19 * 8 = 152 for red and 9
// * 8 = 72 for green.
std::uint32_t CoordinateColour(int x, int y) { return static_cast<std::uint32_t>(x * 8) << 16 | (y * 8) << 8 | 200; }

TEST(Bitmaps, TopDownAndRunLengthFilesKeepTheirPixelsInPlace) {
    struct Case {
        const char *name;
        std::string file;
        BmpPixel expected;
    } cases[] = {
        {"bottom-up", Bmp24File(SMALL_WIDTH, SMALL_HEIGHT, CoordinateColour, false), CoordinateColour},
        {"top-down", Bmp24File(SMALL_WIDTH, SMALL_HEIGHT, CoordinateColour, true), CoordinateColour},
        {"RLE8", BmpRle8File(SMALL_WIDTH, SMALL_HEIGHT, FOUR_COLOURS, FourColourIndex),
         [](int x, int y) { return FOUR_COLOURS[FourColourIndex(x, y)]; }},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        folder.Write("file.bmp", c.file);
        BitmapHandle bitmap = LoadBitmapFile(folder.File("file.bmp").c_str());
        ASSERT_NE(bitmap, nullptr) << c.name;
        ASSERT_EQ(BitmapWidth(bitmap), SMALL_WIDTH) << c.name;
        ASSERT_EQ(BitmapHeight(bitmap), SMALL_HEIGHT) << c.name;
        // The same expected function serves both row orders, as (0, 0) is the top-left pixel
        // however the file stores its rows. The generated colours have no alpha, so it is added
        // for the comparison.
        for (int y = 0; y < SMALL_HEIGHT; ++y)
            for (int x = 0; x < SMALL_WIDTH; ++x)
                ASSERT_EQ(BitmapImageForTest(bitmap)->pixel(x, y), 0xFF000000u | c.expected(x, y))
                    << c.name << " (" << x << ", " << y << ")";
        DeleteBitmap(bitmap);
    }
}

TEST(Bitmaps, DamagedFilesGiveNoBitmap) {
    const std::string plain = Bmp24File(SMALL_WIDTH, SMALL_HEIGHT, CoordinateColour, false);
    const std::string rle = BmpRle8File(SMALL_WIDTH, SMALL_HEIGHT, FOUR_COLOURS, FourColourIndex);
    const std::size_t runs = BmpPixelOffset(rle);
    // The bytes go in front of the first run and the rest of the file stays intact, end mark
    // included. A refusal is then due to the inserted bytes alone.
    auto inserted = [&rle, runs](const std::string &bytes) { return rle.substr(0, runs) + bytes + rle.substr(runs); };
    std::string topDownRle = rle;
    // -10 as four bytes, lowest first, is F6 FF FF FF: this line writes the F6, the loop the three
    // FF. A negative height means rows stored from the top, which the BMP format does not allow
    // for compressed pixels.
    topDownRle[22] = static_cast<char>(-SMALL_HEIGHT);   // the height field, negated
    for (int i = 23; i < 26; ++i) topDownRle[i] = '\xff';
    // The inserted run C8 01 asks for 200 pixels on a line of 20. The move 00 02 00 50 goes down
    // 80 rows in a bitmap of 10; it contains zero bytes, so its string is built with an explicit
    // length. The 8000 x 8000 header promises 192,000,000 bytes of pixels, far more than follow
    // it.
    struct Case {
        const char *name;
        std::string file;
    } cases[] = {
        {"pixels cut short", plain.substr(0, plain.size() - 100)},
        {"8000 x 8000 declared, 236 KB there", Bmp24Header(8000, 8000) + std::string(236 * 1024, '\x40')},
        {"RLE8 without its end mark", rle.substr(0, rle.size() - 2)},
        {"RLE8 cut in the middle", rle.substr(0, runs + (rle.size() - runs) / 2)},
        {"RLE8 run past the line's end", inserted(std::string("\xc8\x01", 2))},
        {"RLE8 move out of the bitmap", inserted(std::string("\x00\x02\x00\x50", 4))},
        {"RLE8 top-down", topDownRle},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        folder.Write("damaged.bmp", c.file);
        BitmapHandle bitmap = LoadBitmapFile(folder.File("damaged.bmp").c_str());
        EXPECT_EQ(bitmap, nullptr) << c.name;
        DeleteBitmap(bitmap);
    }
}

TEST(Bitmaps, AFifoIsNotWaitedFor) {
    TempFolder folder;
    const std::string fifo = folder.File("skin.bmp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // The time limit turns such a wait into a failure marked "hung" instead of stopping the whole
    // run.
    const int refused = ResultWithin([&] { return LoadBitmapFile(fifo.c_str()) == nullptr; });
    EXPECT_EQ(refused, 1) << (refused == HUNG ? "hung" : "");
}

TEST_F(DialogTest, UpdateNowPaintsTheInvalidatedAreaBeforeReturning) {
    SurfaceHandle surface = CreateSurface(30, 20);
    FillRectangle(surface, 0, 0, 30, 20, MakeColor(255, 0, 0));
    onMessage = [&](DialogHandle, unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
        // The paint message carries its paint handle in wParam, and the surface is placed with its
        // top-left at (40, 50) of the window.
        if (message == MSG_PAINT) PaintSurface(reinterpret_cast<PaintHandle>(wParam), surface, 40, 50);
        if (message == MSG_CLOSE) EndDialog(dialog, 0);
        return 1;
    };
    Open();
    Pump(20);
    // The first pump lets the paints caused by opening go by; clearing them makes the counts below
    // start from zero.
    received.clear();
    // The rectangle is given by its edges: 40 + 30 and 50 + 20 match the surface's place and size
    // exactly.
    InvalidateRectangle(dialog, Rect{40, 50, 70, 70});
    // No events are pumped between this call and the count, so the paint message must have been
    // delivered inside the call.
    UpdateNow(dialog);
    EXPECT_EQ(Messages(MSG_PAINT).size(), 1u);
    UpdateNow(dialog);   // nothing left to paint
    EXPECT_EQ(Messages(MSG_PAINT).size(), 1u);
    // The window's pixels may have fewer bits per channel than the surface.
    QImage window = DialogWidgetForTest(dialog)->grab().toImage();
    // The limits leave room for channels rounded to fewer bits while still telling red from the
    // dialog's own colours.
    auto isRed = [&window](int x, int y) {
        QRgb pixel = window.pixel(x, y);
        return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
    };
    EXPECT_TRUE(isRed(45, 55));
    // (69, 69) is the last pixel of the surface and (70, 70) the first beyond it, so the far edges
    // are shown to be exclusive.
    EXPECT_TRUE(isRed(69, 69));
    EXPECT_FALSE(isRed(35, 45));
    EXPECT_FALSE(isRed(70, 70));
    DeleteSurface(surface);
}

}   // namespace
