// The keyboard focus of the window: the board view holds it from the start and shows its frame,
// Tab and Shift+Tab walk the stops in reading order, a radio group is one stop on its checked
// button, and every focused control is framed, visibly against the window.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "aids_fixture.h"
#include "contrast.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "view/view_layout.h"

namespace {

constexpr int BOARD = DIALOG_AREA_STOP;   // the board view's stop in the expected orders
constexpr int TAB_LIMIT = 40;
constexpr double MIN_CONTRAST = 3.0;

class FocusTest : public AidsTest {
  protected:
    // Tab (or Shift+Tab) sent where a real key goes: to the widget holding the focus.
    void Tab(bool backward = false) {
        QWidget *target = QApplication::focusWidget();
        if (!target) target = DialogWidgetForTest(dialogState.mainDialog);
        QTest::keyClick(target, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
        ProcessEvents();
    }

    // The stop holding the focus: BOARD, a control id, or -1 for none.
    int FocusedStop() const {
        QWidget *focused = QApplication::focusWidget();
        if (!focused) return -1;
        if (focused == DialogWidgetForTest(dialogState.mainDialog)) return BOARD;
        for (int id = FIRST_CONTROL_ID; id <= LAST_CONTROL_ID; ++id)
            if (ControlWidgetForTest(dialogState.mainDialog, id) == focused) return id;
        return -1;
    }

    // The stops met by `count` presses of Tab (or Shift+Tab) from where the focus is.
    std::vector<int> Walk(int count, bool backward = false) {
        std::vector<int> stops;
        for (int i = 0; i < count; ++i) {
            Tab(backward);
            stops.push_back(FocusedStop());
        }
        return stops;
    }

    QImage WindowImage() const { return DialogWidgetForTest(dialogState.mainDialog)->grab().toImage(); }

    // A key sent where a real key goes: to the widget holding the focus.
    void KeyOnFocus(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        ProcessEvents();
    }
    void TabTo(int stop) {
        for (int i = 0; i < TAB_LIMIT && FocusedStop() != stop; ++i) Tab();
        ASSERT_EQ(FocusedStop(), stop);
    }
};

// The frame's dark core, where no piece image has that colour.
bool FrameShownOn(int cell) {
    return ViewPixel(CellLeft(cell) + FOCUS_LINE_WIDTH, CellTop(cell) + 40) == ToQRgb(FOCUS_CORE_COLOR);
}

TEST_F(FocusTest, TheBoardHoldsTheFocusFromTheStartAndShowsItsFrameAtTheFirstKey) {
    EXPECT_EQ(FocusedStop(), BOARD);
    EXPECT_TRUE(keyFocus.boardFocused);
    EXPECT_FALSE(FrameShownOn(keyFocus.focusCell)) << "a frame at first sight";
    // The board's keys work at once: the arrows move the frame, which shows from then on.
    const int before = keyFocus.focusCell;
    Key(Qt::Key_Right);
    EXPECT_EQ(keyFocus.focusCell, before + 1);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));
    EXPECT_FALSE(FrameShownOn(before));
}

// The focus frames, the board's and the controls', show once the keyboard's navigation keys are
// used and go again with the next mouse input; the focus itself stays where it is.
TEST_F(FocusTest, FramesShowAfterTheKeyboardAndGoWithTheMouse) {
    const QColor frame(20, 20, 140);
    // The dark blue frame 2 pixels above the focused control, if any.
    auto controlFrameShown = [&] {
        QWidget *focused = QApplication::focusWidget();
        if (!focused || focused == DialogWidgetForTest(dialogState.mainDialog)) return false;
        const QRect box = focused->geometry();
        return WindowImage().pixel(box.center().x(), box.top() - 2) == frame.rgb();
    };
    struct Step {
        const char *input;
        std::function<void()> give;
        int boardFrame, controlFrame;
    };
    const std::vector<Step> steps = {
        {"start", [] {}, 0, 0},
        {"Right on the board", [&] { Key(Qt::Key_Right); }, 1, 0},
        {"a click on the board", [&] { FocusBoard(); }, 0, 0},
        {"Space on the board", [&] { Key(Qt::Key_Space); }, 1, 0},
        {"Space again", [&] { Key(Qt::Key_Space); }, 1, 0},
        {"Tab to the report", [&] { Tab(); }, 0, 1},
        {"a click on Copy", [&] { Click(ID_COPY); }, 0, 0},
        {"Shift+Tab", [&] { Tab(true); }, 0, 1},
        {"Tab back to the board",
         [&] {
             for (int i = 0; i < TAB_LIMIT && FocusedStop() != BOARD; ++i) Tab();
         },
         1, 0},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.input);
        step.give();
        boxes.clear();
        EXPECT_EQ(FrameShownOn(keyFocus.focusCell), step.boardFrame != 0);
        EXPECT_EQ(controlFrameShown(), step.controlFrame != 0);
    }
}

TEST_F(FocusTest, TabWalksTheStopsInReadingOrderAndBack) {
    // Play at start: the solution buttons and Undo (no step to take back) are off, the Play radio
    // and "Yes", "No" are checked.
    const std::vector<int> play = {ID_REPORT, ID_JAPANESE,  ID_COPY,     ID_PLAY,
                                   ID_SOLVE,  ID_RULE1_YES, ID_RULE2_NO, BOARD};
    ASSERT_EQ(FocusedStop(), BOARD);
    EXPECT_EQ(Walk(static_cast<int>(play.size())), play);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));
    Tab();
    EXPECT_FALSE(FrameShownOn(keyFocus.focusCell)) << "the frame stays while the focus is away";
    Tab(true);
    std::vector<int> back(play.rbegin() + 1, play.rend());
    back.push_back(BOARD);
    EXPECT_EQ(Walk(static_cast<int>(back.size()), true), back);
    EXPECT_TRUE(FrameShownOn(keyFocus.focusCell));

    // With a solution on show the step buttons that can act join the ring in their place (at the
    // start Redo and Auto; one step on, Top and Undo too); the radios of Edit / Play are unchecked
    // then and the stop is the first of them.
    Click(ID_SOLVE);
    WaitWhileSolving();
    ASSERT_EQ(dialogState.uiMode, Solution);
    FocusBoard();
    ASSERT_EQ(FocusedStop(), BOARD);
    const int mode = Checked(ID_PLAY) ? ID_PLAY : ID_EDIT;
    const std::vector<int> atStart = {ID_REPORT,       ID_JAPANESE, ID_COPY,      mode,        ID_SOLVE,
                                      ID_STEP_FORWARD, ID_AUTO,     ID_RULE1_YES, ID_RULE2_NO, BOARD};
    EXPECT_EQ(Walk(static_cast<int>(atStart.size())), atStart);
    Click(ID_STEP_FORWARD);
    FinishStep();
    FocusBoard();
    const std::vector<int> solution = {ID_REPORT,    ID_JAPANESE,     ID_COPY, mode,         ID_SOLVE,    ID_TOP,
                                       ID_STEP_BACK, ID_STEP_FORWARD, ID_AUTO, ID_RULE1_YES, ID_RULE2_NO, BOARD};
    EXPECT_EQ(Walk(static_cast<int>(solution.size())), solution);
}

TEST_F(FocusTest, ARadioGroupIsOneStopOnItsCheckedButton) {
    Click(ID_RULE1_NO);
    Click(ID_RULE2_YES);
    FocusBoard();
    std::vector<int> stops = Walk(TAB_LIMIT);
    auto count = [&](int id) { return std::count(stops.begin(), stops.end(), id); };
    EXPECT_GT(count(ID_RULE1_NO), 0);
    EXPECT_EQ(count(ID_RULE1_YES), 0);
    EXPECT_GT(count(ID_RULE2_YES), 0);
    EXPECT_EQ(count(ID_RULE2_NO), 0);
    EXPECT_EQ(count(ID_EDIT), 0);   // Play is checked
    EXPECT_GT(count(ID_PLAY), 0);
    // Shift+Tab lands on the same buttons.
    stops = Walk(TAB_LIMIT, true);
    EXPECT_EQ(count(ID_RULE1_YES) + count(ID_RULE2_NO) + count(ID_EDIT), 0);
    EXPECT_GT(count(ID_RULE1_NO) * count(ID_RULE2_YES), 0);
}

TEST_F(FocusTest, EveryFocusedControlIsFramedVisiblyAgainstTheWindow) {
    // In Edit every stop but the solution buttons is on; then a solution brings those.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) Click(ID_EDIT);
        else {
            Click(ID_SOLVE);
            WaitWhileSolving();
            ASSERT_EQ(dialogState.uiMode, Solution);
        }
        for (int presses = 0; presses < TAB_LIMIT; ++presses) {
            Tab();
            const int stop = FocusedStop();
            ASSERT_NE(stop, -1);
            if (stop == BOARD) continue;
            SCOPED_TRACE("control " + std::to_string(stop));
            QWidget *control = ControlWidgetForTest(dialogState.mainDialog, stop);
            const QImage window = WindowImage();
            const QRect box = control->geometry();
            // Around the control, 2 pixels off: the frame; 2 pixels beyond that: the window.
            const QPoint middle = box.center();
            const QPoint places[4][2] = {
                {{middle.x(), box.top() - 2}, {middle.x(), box.top() - 4}},
                {{middle.x(), box.bottom() + 2}, {middle.x(), box.bottom() + 4}},
                {{box.left() - 2, middle.y()}, {box.left() - 4, middle.y()}},
                {{box.right() + 2, middle.y()}, {box.right() + 4, middle.y()}},
            };
            for (const auto &place : places)
                EXPECT_GE(ContrastRatio(window.pixel(place[0]), window.pixel(place[1])), MIN_CONTRAST)
                    << "at " << place[0].x() << "," << place[0].y();
        }
    }
}

// On the mode buttons the arrows only move the focus: no key but Space or Enter throws a game away.
TEST_F(FocusTest, ArrowsOnTheModeButtonsMoveTheFocusAndKeepTheGame) {
    StartGame({"*...", "....", ".@@.", ".@@.", "...."});
    DragCell(0, StepRight, 45);
    ASSERT_EQ(gameRecord.stepCount, 1);
    TabTo(ID_PLAY);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) {
        KeyOnFocus(key);
        EXPECT_EQ(FocusedStop(), ID_EDIT);
        KeyOnFocus(key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Down);
        EXPECT_EQ(FocusedStop(), ID_PLAY);
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(gameRecord.stepCount, 1) << "the game was thrown away";
    }
    KeyOnFocus(Qt::Key_Return);   // Enter presses: a new game
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_EQ(gameRecord.stepCount, 0);
    KeyOnFocus(Qt::Key_Left);
    KeyOnFocus(Qt::Key_Space);   // Space presses
    EXPECT_EQ(dialogState.uiMode, Edit);
}

// Undo and the step buttons keep the focus while they can act; the one that can act no more
// hands it to the board, never to a control that would act on the next key.
TEST_F(FocusTest, UndoAndTheStepButtonsKeepTheFocusUntilTheyCanActNoMore) {
    Click(ID_RULE1_NO);   // each move a step of its own
    StartGame({"*...", "....", ".@@.", ".@@.", "...."});
    DragCell(0, StepRight, 45);   // A1 to B1, B2, A2
    DragCell(1, StepDown, 45);
    DragCell(5, StepLeft, 45);
    ASSERT_EQ(gameRecord.stepCount, 3);
    TabTo(ID_CLEAR_UNDO);
    for (int left : {2, 1}) {
        KeyOnFocus(Qt::Key_Space);   // a second Space while the first undo slides takes back a second step
        EXPECT_EQ(gameRecord.stepCount, left);
        EXPECT_EQ(FocusedStop(), ID_CLEAR_UNDO);
    }
    ASSERT_GT(FinishUndo(), 0);
    KeyOnFocus(Qt::Key_Space);
    ASSERT_GT(FinishUndo(), 0);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(FocusedStop(), BOARD);
    EXPECT_EQ(gameRecord.nodeCount, 1);

    // A finished game on show: Redo to its last step, then the focus is on the board.
    DragCell(9, StepDown, 45);
    ASSERT_EQ(dialogState.uiMode, Solution);
    Click(ID_TOP);
    TabTo(ID_STEP_FORWARD);
    KeyOnFocus(Qt::Key_Space);
    ASSERT_GT(FinishStep(), 0);
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(FocusedStop(), BOARD);
    KeyOnFocus(Qt::Key_Right);   // on the board, Redo at the last step: nothing
    EXPECT_EQ(settings.continuousMovement, 0) << "a rule switched";
    EXPECT_EQ(gameRecord.stepCount, 1);
}

}   // namespace
