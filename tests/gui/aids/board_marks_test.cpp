// The focus frame and the hint's marks on rendered pixels: each stands out, by a contrast of 3:1
// or more, from every colour of the built-in skin it lies on or beside (grooves, felt, the goal,
// each piece); the hint marks the piece, the places of its step and its outline where it stops,
// in colours of its own, and its marks go with the next move, an undo or a mode change.
#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "aids_fixture.h"
#include "contrast.h"
#include "model/piece_shapes.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "view/render.h"
#include "view/view_layout.h"
#include "editor/editor.h"

namespace {

constexpr double MIN_CONTRAST = 3.0;
constexpr int REACH = 2;   // a mark's colours lie within this many pixels of what they stand out from
constexpr int A1 = 0, D1 = 3, B4 = 13, B5 = 17;
constexpr int DRAG_DISTANCE = 45;

// The big piece alone in the top-left corner: under continuous movement one step, four moves
// long, takes it to the goal; the path crosses felt and ends on the goal panel.
const std::vector<std::string> BIG_ALONE = {"@@..", "@@..", "....", "....", "...."};
// Every kind of piece, the goal panel empty, grooves between pieces and cells.
const std::vector<std::string> EVERY_SURFACE = {"|@@*", "|@@|", "--.|", "*...", "*..*"};
// The classic layout: the goal under two small pieces, the hint's path over them.
std::vector<std::string> ClassicPicture() { return {"|@@|", "|@@|", "|--|", "|**|", "*..*"}; }

QImage BackBufferCopy() { return SurfaceImageForTest(setup.backBuffer)->copy(); }

QRgb Opaque(QRgb pixel) { return pixel | 0xFF000000u; }

// Where `marked` differs from `plain`, and next to it: every pixel there has, within REACH
// pixels, a mark pixel that stands out from it. Names the first place that has none.
::testing::AssertionResult MarksStandOut(const QImage &plain, const QImage &marked) {
    const int width = plain.width(), height = plain.height();
    std::vector<char> changed(static_cast<std::size_t>(width * height), 0);
    int count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Opaque(plain.pixel(x, y)) != Opaque(marked.pixel(x, y))) changed[y * width + x] = 1, ++count;
    if (count == 0) return ::testing::AssertionFailure() << "no mark drawn";
    auto isChanged = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && changed[y * width + x];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool nearMark = false;
            for (int dy = -1; dy <= 1 && !nearMark; ++dy)
                for (int dx = -1; dx <= 1 && !nearMark; ++dx) nearMark = isChanged(x + dx, y + dy);
            if (!nearMark) continue;
            const QRgb under = plain.pixel(x, y);
            double best = 0;
            for (int dy = -REACH; dy <= REACH; ++dy)
                for (int dx = -REACH; dx <= REACH; ++dx)
                    if (isChanged(x + dx, y + dy))
                        best = std::max(best, ContrastRatio(marked.pixel(x + dx, y + dy), under));
            if (best < MIN_CONTRAST && std::getenv("QUIB_DUMP_MARKS")) {
                marked.save(QString::fromUtf8(std::getenv("QUIB_DUMP_MARKS")));
                plain.save(QString::fromUtf8(std::getenv("QUIB_DUMP_MARKS")) + ".plain.png");
            }
            if (best < MIN_CONTRAST)
                return ::testing::AssertionFailure() << "at " << x << "," << y << " on #" << std::hex
                                                     << (under & 0xFFFFFF) << " the best contrast is " << best;
        }
    }
    return ::testing::AssertionSuccess() << count << " mark pixels";
}

int CountPixels(const QImage &image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += Opaque(image.pixel(x, y)) == colour;
    return count;
}

// The centre of the place of the piece of `code` with its anchor on `cell`.
QPoint PlaceCentre(int code, int cell) {
    return QPoint(CellLeft(cell) + PieceColumns(code) * CELL_SIZE / 2, CellTop(cell) + PieceRows(code) * CELL_SIZE / 2);
}

using BoardMarksTest = AidsTest;

// The view with the board's focus frame on `cell` against the same view without it.
::testing::AssertionResult FrameStandsOutOn(int cell) {
    keyFocus.focusCell = cell;
    keyFocus.keyboardCues = 1;   // the keyboard has been used
    keyFocus.boardFocused = 0;
    RenderBoard();
    const QImage plain = BackBufferCopy();
    keyFocus.boardFocused = 1;
    RenderBoard();
    return MarksStandOut(plain, BackBufferCopy());
}

TEST_F(BoardMarksTest, TheFocusFrameStandsOutOnEveryCellOfEverySurface) {
    for (const auto &picture : {EVERY_SURFACE, BIG_ALONE}) {
        StartGame(picture);
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
            EXPECT_TRUE(FrameStandsOutOn(cell)) << "cell " << cell << " of " << picture[0];
    }
    DefineLayout(CLASSIC_LAYOUT);   // the goal under two small pieces
    Click(ID_PLAY);
    for (int cell : {B4, B4 + 1, B5, B5 + 1}) EXPECT_TRUE(FrameStandsOutOn(cell)) << "cell " << cell;
}

class HintMarksTest : public AidsTest {
  protected:
    // The view with the shown hint's marks, and without them.
    void RenderWithAndWithout(QImage &plain, QImage &marked) {
        marked = BackBufferCopy();
        const int length = hintMarks.hintPathLength;
        hintMarks.hintPathLength = 0;
        RenderBoard();
        plain = BackBufferCopy();
        hintMarks.hintPathLength = length;
        RenderBoard();
    }

    void ExpectNoHintMarks(const char *after) {
        EXPECT_EQ(hintMarks.hintPathLength, 0) << after;
        EXPECT_EQ(CountPixels(BackBufferCopy(), ToQRgb(HINT_CORE_COLOR)), 0) << after;
    }
};

TEST_F(HintMarksTest, AContinuousStepIsMarkedAlongEveryPlaceItPassesAndAtItsEnd) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    StartGame(BIG_ALONE);
    keyFocus.focusCell = D1;   // the focus frame away from the marks
    FocusBoard();
    HintAndWait();
    ASSERT_EQ(hintMarks.hintCell, A1);
    ASSERT_EQ(hintMarks.hintPathLength, 5) << "down three and right one, in one step";
    EXPECT_EQ(hintMarks.hintPath[0], A1);
    EXPECT_EQ(hintMarks.hintPath[4], B4);
    const int code = puzzle.currentLayout[A1];
    const QRgb core = ToQRgb(HINT_CORE_COLOR);
    for (int i = 0; i < hintMarks.hintPathLength; ++i) {
        if (i > 0) {
            const int apart = std::abs(hintMarks.hintPath[i] - hintMarks.hintPath[i - 1]);
            EXPECT_TRUE(apart == 1 || apart == BOARD_COLUMNS) << "places " << i - 1 << " and " << i;
        }
        const QPoint centre = PlaceCentre(code, hintMarks.hintPath[i]);
        EXPECT_EQ(ViewPixel(centre.x(), centre.y()), core) << "the line at place " << i;
    }
    // The outline of the piece where it stops, on all four sides, and the ring on the piece.
    const int left = CellLeft(B4) + HINT_OUTLINE_INSET + HINT_EDGE_WIDTH + 1;
    const int top = CellTop(B4) + HINT_OUTLINE_INSET + HINT_EDGE_WIDTH + 1;
    const int right = CellLeft(B4) + 2 * CELL_SIZE - 1 - HINT_OUTLINE_INSET - HINT_EDGE_WIDTH - 1;
    const int bottom = CellTop(B4) + 2 * CELL_SIZE - 1 - HINT_OUTLINE_INSET - HINT_EDGE_WIDTH - 1;
    for (const QPoint &at :
         {QPoint(left, top + 20), QPoint(right, top + 20), QPoint(left + 20, top), QPoint(left + 20, bottom)})
        EXPECT_EQ(ViewPixel(at.x(), at.y()), core) << "outline at " << at.x() << "," << at.y();
    const QPoint start = PlaceCentre(code, A1);
    EXPECT_EQ(ViewPixel(start.x() - HINT_START_SIDE / 2 + HINT_EDGE_WIDTH + 1, start.y() - 7), core);
    // Its own colours: nothing of the held piece's marker, nothing of the focus frame's core.
    QImage plain, marked;
    RenderWithAndWithout(plain, marked);
    EXPECT_EQ(CountPixels(marked, ToQRgb(MARKER_COLOR)), CountPixels(plain, ToQRgb(MARKER_COLOR)));
    EXPECT_EQ(CountPixels(marked, ToQRgb(FOCUS_CORE_COLOR)), CountPixels(plain, ToQRgb(FOCUS_CORE_COLOR)));
    EXPECT_TRUE(MarksStandOut(plain, marked));

    // Without continuous movement the step is one move: ring, one segment, outline.
    settings.continuousMovement = 0;
    StartGame(BIG_ALONE);
    HintAndWait();
    ASSERT_EQ(hintMarks.hintPathLength, 2);
    EXPECT_EQ(hintMarks.hintPath[0], A1);
    EXPECT_EQ(ViewPixel(PlaceCentre(code, hintMarks.hintPath[1]).x(), PlaceCentre(code, hintMarks.hintPath[1]).y()),
              core);
}

TEST_F(HintMarksTest, TheMarksStandOutOverPiecesFeltAndGoalUnderEveryRule) {
    for (int continuous : {0, 1}) {
        for (int push : {0, 1}) {
            SCOPED_TRACE("continuous " + std::to_string(continuous) + " push " + std::to_string(push));
            settings.continuousMovement = continuous;
            settings.pushOthers = push;
            for (const auto &picture : {EVERY_SURFACE, BIG_ALONE, ClassicPicture()}) {
                StartGame(picture);
                HintAndWait();
                ASSERT_GE(hintMarks.hintPathLength, 2) << Text(ID_HINT);
                QImage plain, marked;
                RenderWithAndWithout(plain, marked);
                EXPECT_TRUE(MarksStandOut(plain, marked)) << Text(ID_HINT);
            }
        }
    }
}

TEST_F(HintMarksTest, TheMarksGoWithTheNextMoveAnUndoOrAModeChange) {
    settings.continuousMovement = 1;
    settings.pushOthers = 0;
    DefineLayout(CLASSIC_LAYOUT);
    Click(ID_PLAY);
    const QRgb core = ToQRgb(HINT_CORE_COLOR);
    HintAndWait();
    ASSERT_GT(CountPixels(BackBufferCopy(), core), 0);
    DragCell(B4, StepDown, DRAG_DISTANCE);   // a move
    ASSERT_EQ(gameRecord.nodeCount, 2);
    ExpectNoHintMarks("a move");

    HintAndWait();
    ASSERT_GT(CountPixels(BackBufferCopy(), core), 0);
    Click(ID_CLEAR_UNDO);
    ASSERT_GT(FinishUndo(), 0);
    ASSERT_EQ(gameRecord.nodeCount, 1);
    ExpectNoHintMarks("an undo");

    HintAndWait();
    ASSERT_GT(CountPixels(BackBufferCopy(), core), 0);
    Click(ID_EDIT);
    ExpectNoHintMarks("Edit");
    Click(ID_PLAY);
    ExpectNoHintMarks("Play again");

    HintAndWait();
    ASSERT_GT(CountPixels(BackBufferCopy(), core), 0);
    Click(ID_PLAY);   // a new game
    ExpectNoHintMarks("a new game");
}

}   // namespace
