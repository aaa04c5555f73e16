// Every answer of the menu's questions, and of the analysis to an overflowed run, fits the hint
// line, read from the rendered window: the ink of the hint's blue text in the window is all the ink
// of the same text laid out without a height limit. Built twice: at 1x, and at 2x (QT_SCALE_FACTOR=2).
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "window/texts.h"

namespace {

// The widest figures any answer can hold: the most steps of any set under any rules (179), a
// share of 100.0 %, the solvable layouts of the largest set (964,656) and four-digit counts of
// hardest layouts (the most any set has is 1,886).
constexpr int MOST_STEPS = 179;
constexpr const char *WIDEST_PERCENT = "100.0";
constexpr const char *WIDEST_COUNT = "964,656";
constexpr int MOST_HARDEST = 1886;

// The answers in the current language (the window's bytes), each with the widest figures.
std::vector<std::string> WidestAnswers() {
    char text[512];
    std::vector<std::string> answers;
    auto add = [&] { answers.push_back(text); };
    std::snprintf(text, sizeof text, MessageText(MESSAGE_RANK), MOST_STEPS, WIDEST_PERCENT, WIDEST_COUNT, MOST_STEPS);
    add();
    std::snprintf(text, sizeof text, MessageText(MESSAGE_RANK_UNSOLVABLE), WIDEST_PERCENT, WIDEST_COUNT);
    add();
    std::snprintf(text, sizeof text, MessageText(MESSAGE_HARDEST), MOST_STEPS, MOST_HARDEST, MOST_HARDEST);
    add();
    std::snprintf(text, sizeof text, MessageText(MESSAGE_RANDOM), MOST_STEPS);
    add();
    std::snprintf(text, sizeof text, MessageText(MESSAGE_FOUND_BY_ANALYSIS), MOST_STEPS);
    add();
    for (int message : {MESSAGE_ANALYSING, MESSAGE_NONE_SOLVABLE, MESSAGE_NO_PIECE_SET, MESSAGE_ANALYSIS_FAILED,
                        MESSAGE_OVERFLOW_ANALYSING}) {
        std::snprintf(text, sizeof text, "%s", MessageText(message));
        add();
    }
    return answers;
}

// Pixels of the blue text (pure blue, smoothed onto the button face) in a rectangle of an image.
struct Ink {
    int pixels = 0;
    int lines = 0;   // bands of rows holding ink
};

Ink InkIn(const QImage &image, QRect area) {
    Ink ink;
    bool lastRowInked = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - std::max(c.red(), c.green()) > 40) {
                ++ink.pixels;
                inked = true;
            }
        }
        if (inked && !lastRowInked) ++ink.lines;
        lastRowInked = inked;
    }
    return ink;
}

// The window as drawn, and the hint line's rectangle in its pixels.
QImage Shown(QWidget *window) { return window->grab().toImage(); }

QRect InPixels(QRect logical, qreal ratio) {
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                 qRound(logical.height() * ratio));
}

// The same text in a label of the hint line's font, colours and width, as tall as the text needs.
Ink InkUnlimited(QLabel *hint, const QString &text) {
    QLabel free;
    free.setFont(hint->font());
    free.setPalette(hint->palette());
    free.setWordWrap(true);
    free.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    free.setText(text);
    free.setFixedSize(hint->width(), free.heightForWidth(hint->width()) + 4);
    const QImage image = free.grab().toImage();
    return InkIn(image, image.rect());
}

class HintLineFitTest : public MenuTest {
  protected:
    void ExpectFits(const std::string &text) {
        SCOPED_TRACE(text);
        auto *hint = qobject_cast<QLabel *>(ControlWidgetForTest(dialogState.mainDialog, ID_HINT));
        ASSERT_NE(hint, nullptr);
        ASSERT_EQ(Hint(), text);
        QWidget *window = DialogWidgetForTest(dialogState.mainDialog);
        const QImage image = Shown(window);
        const QRect area = InPixels(hint->geometry(), image.devicePixelRatio()).intersected(image.rect());
        const Ink shown = InkIn(image, area);
        const Ink whole = InkUnlimited(hint, QString::fromStdString(text));
        EXPECT_GT(whole.pixels, 0);
        EXPECT_EQ(shown.lines, whole.lines);
        // The same glyphs, drawn at another place: the counts may differ by a little smoothing.
        EXPECT_GE(shown.pixels, whole.pixels * 97 / 100);
        EXPECT_LE(shown.pixels, whole.pixels * 103 / 100);
    }
};

TEST_F(HintLineFitTest, TheClassicLayoutsRankFitsInBothLanguages) {
    SetRules(1, 0);
    ASSERT_TRUE(Choose(ROW_MENU_HOW_HARD));
    ASSERT_TRUE(WaitForAnalysis());
    ExpectFits("81 steps: harder than 99.6 % of the 53,954 solvable layouts of these pieces; the hardest needs 93.");
    Click(ID_JAPANESE);
    ASSERT_TRUE(Choose(ROW_MENU_HOW_HARD));
    ExpectFits("81手: この駒の解ける配置の99.6 %より難しい（解ける配置は53,954通り）。最難は93手。");
}

TEST_F(HintLineFitTest, EveryAnswerWithTheWidestFiguresFitsInBothLanguages) {
    for (int japanese : {0, 1}) {
        if (Checked(ID_JAPANESE) != japanese) Click(ID_JAPANESE);
        for (const std::string &answer : WidestAnswers()) {
            SetControlText(dialogState.mainDialog, ID_HINT, answer.c_str());
            ProcessEvents();
            ExpectFits(ShiftJisToUtf8(answer.c_str()));
        }
    }
}

// Rows of an image's rectangle that hold the hint's blue ink, or the counter's dark ink.
std::pair<int, int> InkedRows(const QImage &image, QRect area, bool blue) {
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool inked = blue ? c.blue() - std::max(c.red(), c.green()) > 40 : c.value() < 100;
            if (!inked) continue;
            if (first < 0) first = y;
            last = y;
        }
    return {first, last};
}

// One line, as Play shows it, stands level with the step counter beside it, as it did in a
// line of one text's height.
TEST_F(HintLineFitTest, OneLineStaysLevelWithTheCounterBesideIt) {
    ASSERT_EQ(Hint(), "Drag the mouse to move piece.");
    const QImage image = Shown(DialogWidgetForTest(dialogState.mainDialog));
    const qreal ratio = image.devicePixelRatio();
    const auto hint =
        InkedRows(image, InPixels(ControlWidgetForTest(dialogState.mainDialog, ID_HINT)->geometry(), ratio), true);
    const auto counter = InkedRows(
        image, InPixels(ControlWidgetForTest(dialogState.mainDialog, ID_PLAY_STEPS_UNIT)->geometry(), ratio), false);
    ASSERT_GE(hint.first, 0);
    ASSERT_GE(counter.first, 0);
    EXPECT_LE(std::abs((hint.first + hint.second) - (counter.first + counter.second)), 4 * ratio)
        << hint.first << "-" << hint.second << " beside " << counter.first << "-" << counter.second;
}

// The line's room is taken from nowhere else: it lies inside the window, off the board view and
// off every other control.
TEST_F(HintLineFitTest, TheHintLineOverlapsNothing) {
    QWidget *window = DialogWidgetForTest(dialogState.mainDialog);
    const QRect hint = ControlWidgetForTest(dialogState.mainDialog, ID_HINT)->geometry();
    EXPECT_TRUE(window->rect().contains(hint));
    const QRect view(setup.viewRect.left, setup.viewRect.top, setup.viewRect.right - setup.viewRect.left,
                     setup.viewRect.bottom - setup.viewRect.top);
    EXPECT_FALSE(hint.intersects(view));
    for (int id = FIRST_CONTROL_ID; id <= LAST_CONTROL_ID; ++id) {
        if (id == ID_HINT) continue;
        EXPECT_FALSE(hint.intersects(ControlWidgetForTest(dialogState.mainDialog, id)->geometry())) << id;
    }
}

}   // namespace
