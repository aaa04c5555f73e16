// Legibility whatever the desktop's palette: the status line, the column letters, the rule
// captions and the step counter stand out 4.5:1 from what is behind them, the controls' frames
// 3:1, the board's area is the light face it is drawn for, and the report's font is really
// fixed-pitch. Built twice: under
// Qt's own light palette, and under qt6ct's "darker" scheme with a proportional "fixed" font
// (dark_theme_main.cpp).
#include <QFontInfo>
#include <QImage>
#include <QWidget>

#include <map>

#include "../aids/contrast.h"
#include "gui_fixture.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "view/view_layout.h"

namespace {

constexpr double MIN_TEXT_CONTRAST = 4.5;
constexpr double MIN_FRAME_CONTRAST = 3.0;
constexpr int FRAME_DEPTH = 6;            // how far into a control its frame (or indicator's ring) is looked for
constexpr int FACE_MIN_LIGHTNESS = 200;   // the board's area is drawn on a light face

// The most frequent colour of the region: what the text stands on.
QRgb Background(const QImage &image, const QRect &region) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto &[colour, count] : counts)
        if (count > most) best = colour, most = count;
    return best;
}

// The contrast of the region's text: its strongest pixel against its background.
double TextContrast(const QImage &image, const QRect &region) {
    const QRgb behind = Background(image, region);
    double strongest = 1.0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(image.pixel(x, y) | 0xFF000000u, behind));
    return strongest;
}

// The contrast of a control's frame: the strongest pixel of its left edge, across the middle row,
// against the window just left of it.
double FrameContrast(const QImage &image, const QRect &control) {
    const int y = control.center().y();
    const QRgb behind = image.pixel(control.left() - 2, y) | 0xFF000000u;
    double strongest = 1.0;
    for (int x = control.left(); x < control.left() + FRAME_DEPTH; ++x)
        strongest = std::max(strongest, ContrastRatio(image.pixel(x, y) | 0xFF000000u, behind));
    return strongest;
}

class PaletteContrastTest : public GuiTest {
  protected:
    QImage Window() const { return DialogWidgetForTest(dialogState.mainDialog)->grab().toImage(); }
    QRect ControlRect(int id) const { return ControlWidgetForTest(dialogState.mainDialog, id)->geometry(); }
};

TEST_F(PaletteContrastTest, TheWindowsTextsStandOutFromWhatIsBehindThem) {
    Click(ID_PLAY);
    const QImage window = Window();
    for (int id : {ID_HINT, ID_RULE1_LABEL, ID_RULE2_LABEL, ID_PLAY_STEPS, ID_PLAY_STEPS_UNIT, ID_STEP_OF, ID_TIME})
        EXPECT_GE(TextContrast(window, ControlRect(id)), MIN_TEXT_CONTRAST) << "control " << id;
    // The column letters, each in its own cell of the strip above the board.
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        const QRect letter(setup.viewRect.left + COLUMN_LABEL_LEFT + CELL_SIZE * column,
                           setup.viewRect.top + COLUMN_LABEL_TOP, LABEL_HEIGHT, LABEL_HEIGHT);
        EXPECT_GE(TextContrast(window, letter), MIN_TEXT_CONTRAST) << "column " << column;
        EXPECT_GE(qGray(Background(window, letter)), FACE_MIN_LIGHTNESS) << "column " << column;
    }
}

TEST_F(PaletteContrastTest, EveryFrameStandsOutFromTheWindow) {
    Click(ID_PLAY);
    const QImage window = Window();
    // Buttons (enabled, checked, disabled), a radio's and the check box's indicator, the group
    // boxes, the report box.
    for (int id : {ID_SOLVE, ID_PLAY, ID_EDIT, ID_TOP, ID_COPY, ID_RULE1_NO, ID_JAPANESE, ID_MENU_GROUP,
                   ID_SOLUTION_GROUP, ID_RULE_GROUP, ID_REPORT})
        EXPECT_GE(FrameContrast(window, ControlRect(id)), MIN_FRAME_CONTRAST) << "control " << id;
}

TEST_F(PaletteContrastTest, TheReportIsInAFontThatIsReallyFixedPitch) {
    EXPECT_TRUE(QFontInfo(ControlWidgetForTest(dialogState.mainDialog, ID_REPORT)->font()).fixedPitch());
}

}   // namespace
