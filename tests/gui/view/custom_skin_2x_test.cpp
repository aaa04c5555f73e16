// A user's skin on a screen of pixel ratio 2 (this program runs with QT_SCALE_FACTOR=2): a
// "skin.bmp" alone is scaled smoothly to 2x; a usable "skin@2x.bmp" beside it is used as it is,
// and an unusable one is passed over as an unusable "skin.bmp" is.
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <fstream>
#include <string>

#include "view_test_support.h"

#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "view/render.h"
#include "window/layout_on_show.h"

namespace {

constexpr int RATIO = 2;
const QRgb BIG_COLOUR = qRgb(200, 30, 30);
const QRgb BLACK = qRgb(0, 0, 0), WHITE = qRgb(255, 255, 255);

// A 1x skin: every region one colour, except the small piece's, striped in one-pixel columns.
QImage StripedSkin() {
    QImage skin(SKIN_WIDTH, SKIN_HEIGHT, QImage::Format_RGB32);
    skin.fill(qRgb(90, 90, 90));
    QPainter painter(&skin);
    const SkinRegion &big = PIECE_REGIONS[BigPiece], &small = PIECE_REGIONS[SmallPiece];
    painter.fillRect(big.x, big.y, big.width, big.height, QColor(BIG_COLOUR));
    for (int x = 0; x < small.width; ++x)
        painter.fillRect(small.x + x, small.y, 1, small.height, QColor(x % 2 ? WHITE : BLACK));
    return skin;
}

// A 2x skin with a different colour at every pixel of a row, so any resampling would show.
QImage PatternSkin2x() {
    QImage skin(SKIN_WIDTH * RATIO, SKIN_HEIGHT * RATIO, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x) skin.setPixel(x, y, qRgb(x % 256, (x / 256) * 60 + y % 60, y % 256));
    return skin;
}

// The physical block of the big piece on B1 of the classic layout.
constexpr Box BIG_ON_B1 = {(BOARD_LEFT + CELL_SIZE) * RATIO, BOARD_TOP *RATIO, 150 * RATIO, 150 * RATIO};

int CountPixels(const QImage &image, Box box, QRgb colour) {
    int count = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u)) ++count;
    return count;
}

class CustomSkin2xTest : public SkinFilesTest {
  protected:
    void OpenOnClassicLayout() {
        OpenDialog();
        ASSERT_EQ(GetPixelRatio(dialogState.mainDialog), 2.0);
        ShowLayout(CLASSIC_LAYOUT);
        RenderBoard();
    }
};

}   // namespace

TEST_F(CustomSkin2xTest, SkinBmpAloneIsScaledSmoothly) {
    ASSERT_TRUE(StripedSkin().save(QString::fromStdString(skinFile), "BMP"));
    OpenOnClassicLayout();
    EXPECT_EQ(BitmapWidth(setup.skinBitmap), SKIN_WIDTH * RATIO);
    EXPECT_EQ(BitmapHeight(setup.skinBitmap), SKIN_HEIGHT * RATIO);
    const QImage &buffer = BackBufferImage();
    // A one-colour region fills its 2x place exactly.
    EXPECT_EQ(CountPixels(buffer, BIG_ON_B1, BIG_COLOUR), BIG_ON_B1.width * BIG_ON_B1.height);
    // The stripes of the small piece on A5 are blended, not doubled: greys between black and white.
    const Box smallOnA5 = {BOARD_LEFT * RATIO, (BOARD_TOP + 4 * CELL_SIZE) * RATIO, 75 * RATIO, 75 * RATIO};
    const int all = smallOnA5.width * smallOnA5.height;
    EXPECT_LT(CountPixels(buffer, smallOnA5, BLACK) + CountPixels(buffer, smallOnA5, WHITE), all / 2);
}

TEST_F(CustomSkin2xTest, Skin2xBesideItIsUsedAsItIs) {
    ASSERT_TRUE(StripedSkin().save(QString::fromStdString(skinFile), "BMP"));
    const QImage pattern = PatternSkin2x();
    ASSERT_TRUE(pattern.save(QString::fromStdString(skin2xFile), "BMP"));
    OpenOnClassicLayout();
    ASSERT_TRUE(*BitmapImageForTest(setup.skinBitmap) == pattern);
    const QImage &buffer = BackBufferImage();
    for (int y = 0; y < BIG_ON_B1.height; ++y)
        for (int x = 0; x < BIG_ON_B1.width; ++x)
            ASSERT_EQ(buffer.pixel(BIG_ON_B1.x + x, BIG_ON_B1.y + y), pattern.pixel(x, y)) << x << ", " << y;
}

TEST_F(CustomSkin2xTest, UnusableSkin2xIsPassedOver) {
    BitmapHandle builtIn = LoadBitmapResource(SKIN_2X_RESOURCE_ID);
    ASSERT_NE(builtIn, nullptr);
    const QImage builtInImage = *BitmapImageForTest(builtIn);
    DeleteBitmap(builtIn);
    struct Case {
        const char *name;
        int oneTimesSize;    // 1: a valid bitmap of the 1x size, too small for 2x
        std::string bytes;   // otherwise these bytes
        int withSkinBmp;     // a usable skin.bmp beside it
    };
    const Case cases[] = {
        {"1x size, skin.bmp beside", 1, "", 1},
        {"not a bitmap, skin.bmp beside", 0, "this is not a bitmap\n", 1},
        {"empty file, no skin.bmp", 0, "", 0},
        {"1x size, no skin.bmp", 1, "", 0},
    };
    for (const Case &c : cases) {
        if (c.oneTimesSize)
            ASSERT_TRUE(
                PatternSkin2x().copy(0, 0, SKIN_WIDTH, SKIN_HEIGHT).save(QString::fromStdString(skin2xFile), "BMP"));
        else std::ofstream(skin2xFile, std::ios::binary) << c.bytes;
        if (c.withSkinBmp) ASSERT_TRUE(StripedSkin().save(QString::fromStdString(skinFile), "BMP"));
        else std::remove(skinFile.c_str());
        OpenOnClassicLayout();
        ASSERT_EQ(BitmapWidth(setup.skinBitmap), SKIN_WIDTH * RATIO) << c.name;
        if (c.withSkinBmp) {
            EXPECT_EQ(CountPixels(BackBufferImage(), BIG_ON_B1, BIG_COLOUR), BIG_ON_B1.width * BIG_ON_B1.height)
                << c.name;
        } else {
            EXPECT_TRUE(*BitmapImageForTest(setup.skinBitmap) == builtInImage) << c.name;
        }
        GuiTest::TearDown();
        GuiTest::SetUp();
    }
}
