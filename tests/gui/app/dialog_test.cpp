// The main dialog through real input: the state after start-up, every mode's controls, the Edit
// and Play commands, the rule radios, the keys that must not close, close in every mode, paint
// and the view's placement.
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <set>

#include "app/main_dialog.h"
#include "app/solver_run.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "app_fixture.h"
#include "model/search_node.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"

namespace {

// Controls that no mode disables: the group boxes, the report box and the hint line.
const std::set<int> ALWAYS_ON = {ID_MENU_GROUP, ID_SOLUTION_GROUP, ID_RULE_GROUP, ID_REPORT, ID_HINT};

// What one mode must look like: a control in neither `enabled` nor ALWAYS_ON has to be disabled,
// and the four texts are those of the controls whose caption or message depends on the mode.
struct ModeColumn {
    UiMode mode;
    std::set<int> enabled;   // besides ALWAYS_ON
    const char *solve, *automatic, *hint, *clearUndo;
};

// The controls that lock together once a game has a step: both labels as well as the four radios.
const int RULES[] = {ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL, ID_RULE2_NO, ID_RULE2_YES};

// Tests index this table by mode, as in COLUMNS[Play], so the rows must stand in the order of the
// UiMode values. The Play row describes a game without steps; after a step the rule controls are
// off and it no longer fits.
const ModeColumn COLUMNS[] = {
    {Edit,
     {ID_EDIT, ID_PLAY, ID_SOLVE, ID_TIME, ID_TIME_UNIT, ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL,
      ID_RULE2_NO, ID_RULE2_YES, ID_JAPANESE, ID_CLEAR_UNDO, ID_COPY},
     "Solver",
     "Auto",
     "Drag the mouse to place the pieces.",
     "Clear"},
    {Play,
     {ID_EDIT, ID_PLAY, ID_SOLVE, ID_TIME, ID_TIME_UNIT, ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL,
      ID_RULE2_NO, ID_RULE2_YES, ID_JAPANESE, ID_PLAY_STEPS, ID_PLAY_STEPS_UNIT, ID_COPY},   // Undo: no step yet
     "Solver",
     "Auto",
     "Drag the mouse to move piece.",
     "Undo"},
    {Solving, {ID_SOLVE, ID_TIME, ID_TIME_UNIT}, "Cancel", "Auto", "", "Undo"},
    {Solution,
     {ID_EDIT, ID_PLAY, ID_SOLVE, ID_TIME, ID_TIME_UNIT, ID_TOP, ID_STEP_BACK, ID_STEP_FORWARD, ID_AUTO, ID_STEP_OF,
      ID_STEP_OF_UNIT, ID_RULE1_LABEL, ID_RULE1_NO, ID_RULE1_YES, ID_RULE2_LABEL, ID_RULE2_NO, ID_RULE2_YES,
      ID_JAPANESE, ID_COPY},
     "Solver",
     "Auto",
     "",
     "Undo"},
    {AutoPlay, {ID_AUTO, ID_STEP_OF, ID_STEP_OF_UNIT}, "Solver", "Pause", "", "Undo"},
};

class DialogTest : public AppTest {
  protected:
    // Walks the whole range of control ids, not just the expected ones, so a control that is
    // wrongly left enabled fails as surely as one that is wrongly disabled. The checks are
    // EXPECTs, so one run reports every control that differs.
    void ExpectColumn(const ModeColumn &column) {
        SCOPED_TRACE(column.mode);
        EXPECT_EQ(dialogState.uiMode, column.mode);
        for (int id = FIRST_CONTROL_ID; id <= LAST_CONTROL_ID; ++id) {
            int on = ALWAYS_ON.count(id) || column.enabled.count(id);
            EXPECT_EQ(Enabled(id), on) << "control " << id;
        }
        EXPECT_EQ(Text(ID_SOLVE), column.solve);
        EXPECT_EQ(Text(ID_AUTO), column.automatic);
        EXPECT_EQ(Text(ID_HINT), column.hint);
        EXPECT_EQ(Text(ID_CLEAR_UNDO), column.clearUndo);
    }
};

// Nothing is clicked before the checks, so they see the state that opening the dialog leaves. A
// fresh game has nodeCount 1 together with stepCount 0; later tests use this pair to recognise a
// restarted game.
TEST_F(DialogTest, StartsInPlayOnTheClassicLayout) {
    ExpectColumn(COLUMNS[Play]);
    EXPECT_TRUE(Checked(ID_PLAY));
    EXPECT_FALSE(Checked(ID_EDIT));
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(puzzle.startLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(Text(ID_PLAY), "Play");
    EXPECT_EQ(Text(ID_TIME), "0.00");
    EXPECT_EQ(Text(ID_STEP_OF), "0 / 0");
    EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
    EXPECT_EQ(Text(ID_REPORT), "");
    EXPECT_EQ(Caption(), "Trandel Solver");
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_TRUE(boxes.empty());
}

// SetUiMode is called directly, which tests the controls of each mode apart from the commands that
// normally lead there. The modes follow one another in the same dialog, so a control left over
// from the previous mode would show.
TEST_F(DialogTest, EveryModeSetsItsControls) {
    for (const ModeColumn &column : COLUMNS) {
        SetUiMode(dialogState.mainDialog, column.mode);
        ExpectColumn(column);
    }
    // Back from the strictest mode to the most open one.
    SetUiMode(dialogState.mainDialog, Edit);
    ExpectColumn(COLUMNS[Edit]);
}

TEST_F(DialogTest, RulesLockAfterTheFirstStepAndPlayRestarts) {
    // Cells count row by row, four to a row, from 0: 16 = 4 * 4 + 0 is the first column of the
    // fifth row, and 17 is the cell to its right.
    MoveSmallPiece(16, 17);   // A5 to B5
    EXPECT_EQ(gameRecord.stepCount, 1);
    EXPECT_EQ(Text(ID_PLAY), "ReStart");
    EXPECT_EQ(Text(ID_PLAY_STEPS), "1");
    for (int id : RULES) EXPECT_FALSE(Enabled(id)) << id;

    Click(ID_PLAY);   // the second click on Play restarts from startLayout
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_TRUE(Checked(ID_PLAY));
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(gameRecord.stepCount, 0);
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(Text(ID_PLAY), "Play");
    EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
    // The full column also proves that the restart unlocked the rules and disabled Undo again, as
    // there is no step left to take back.
    ExpectColumn(COLUMNS[Play]);
}

// The layout that is kept is the start layout: the step made first is dropped, and the small piece
// is back on its old cell when Edit opens.
TEST_F(DialogTest, EditResetsTheCountersAndKeepsTheLayout) {
    MoveSmallPiece(16, 17);
    // Without these two writes the time and the step counter would still show their start-up
    // texts, and the checks below would pass even if Edit reset nothing.
    SetControlText(dialogState.mainDialog, ID_TIME, "3.00");
    SetControlText(dialogState.mainDialog, ID_STEP_OF, "2 / 5");
    for (int click = 0; click < 2; ++click) {   // also when already in Edit
        SCOPED_TRACE(click);
        Click(ID_EDIT);
        ExpectColumn(COLUMNS[Edit]);
        EXPECT_TRUE(Checked(ID_EDIT));
        EXPECT_EQ(puzzle.currentLayout, puzzle.startLayout);
        EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
        EXPECT_EQ(gameRecord.stepCount, 0);
        EXPECT_EQ(Text(ID_TIME), "0.00");
        EXPECT_EQ(Text(ID_STEP_OF), "0 / 0");
        EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
        EXPECT_EQ(Text(ID_PLAY), "Play");
    }
    Click(ID_PLAY);
    ExpectColumn(COLUMNS[Play]);
    EXPECT_TRUE(Checked(ID_PLAY));
}

// The mode is switched by hand while the moved piece is still on its new cell, so the layout check
// passes only if the click on Play brings startLayout back.
TEST_F(DialogTest, PlayFromSolutionStartsAGameOnTheStartLayout) {
    MoveSmallPiece(16, 17);
    SetUiMode(dialogState.mainDialog, Solution);
    Click(ID_PLAY);
    ExpectColumn(COLUMNS[Play]);
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(Text(ID_PLAY), "Play");
}

TEST_F(DialogTest, RuleRadiosSetTheRulesAndNothingElse) {
    struct Case {
        int id;
        int rule1, rule2;
    };
    // The clicks build on each other in one dialog, so each row gives both rules after all clicks
    // so far. Rule 1 No gives 0, 0; Rule 2 Yes then gives 0, 1, which shows that the first rule
    // was left alone.
    const Case cases[] = {
        {ID_RULE1_NO, 0, 0}, {ID_RULE2_YES, 0, 1}, {ID_RULE1_YES, 1, 1},
        {ID_RULE2_NO, 1, 0}, {ID_RULE2_NO, 1, 0},   // a click on the checked radio
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        Click(c.id);
        EXPECT_EQ(settings.continuousMovement, c.rule1);
        EXPECT_EQ(settings.pushOthers, c.rule2);
        EXPECT_EQ(Checked(ID_RULE1_NO), !c.rule1);
        EXPECT_EQ(Checked(ID_RULE1_YES), c.rule1);
        EXPECT_EQ(Checked(ID_RULE2_NO), !c.rule2);
        EXPECT_EQ(Checked(ID_RULE2_YES), c.rule2);
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(gameRecord.nodeCount, 1);
    }
    // Ends on 0 and 1, the opposite of the defaults 1 and 0, so the file checks cannot pass on
    // values that were never changed.
    Click(ID_RULE1_NO);
    Click(ID_RULE2_YES);
    CloseDialog();
    std::string file = ReadSettingsFile();
    EXPECT_EQ(IniValue(file, "QUIB", "Rule1"), "0");
    EXPECT_EQ(IniValue(file, "QUIB", "Rule2"), "1");
}

// Each key goes through real input first; the dialog procedure is then called directly, since its
// return value cannot be seen from a key press.
TEST_F(DialogTest, EnterAndEscapeDoNotClose) {
    const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    for (int key : keys) {
        KeyPress(key);
        EXPECT_FALSE(DialogHasEnded(dialogState.mainDialog)) << key;
        EXPECT_EQ(dialogState.uiMode, Play);
    }
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_COMMAND, 1, 0), FALSE);
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_COMMAND, 2, 0), FALSE);
    EXPECT_FALSE(DialogHasEnded(dialogState.mainDialog));
}

TEST_F(DialogTest, UnroutedMessagesReturnFalse) {
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_TIMER, 99, 0), FALSE);
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_COMMAND, 4242, 0), FALSE);
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, 0x0400, 0, 0), FALSE);
    // In Solution the Undo button is disabled, so a click could not deliver this command; the
    // direct call shows that the procedure refuses it as well. The press at 300, 100 lies on the
    // board and would be accepted in Play, so the mode alone decides here.
    SetUiMode(dialogState.mainDialog, Solution);
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_COMMAND, ID_CLEAR_UNDO, 0), FALSE);
    EXPECT_EQ(MainDialogProc(dialogState.mainDialog, MSG_LBUTTONDOWN, 0,
                             PackPoint(setup.viewRect.left + 300, setup.viewRect.top + 100)),
              FALSE);
}

// Where a press is accepted: the board in Play, the board and the palette in Edit. The pointer
// is stored even for a press that is not accepted.
TEST_F(DialogTest, PressesAreAcceptedOnlyInTheirArea) {
    struct Case {
        UiMode mode;
        int x, y;
        int accepted;
    };
    // The points sit on both sides of the edges. In Play x runs from 180 to 479, so 179 and 480
    // are refused; in Edit it starts at 0, because the palette counts too. In both modes y = 404
    // is the last row accepted, while 29 and 405 are outside.
    const Case cases[] = {
        {Play, 179, 100, FALSE}, {Play, 180, 100, TRUE},  {Play, 479, 404, TRUE}, {Play, 480, 100, FALSE},
        {Play, 200, 405, FALSE}, {Play, 200, 29, FALSE},  {Edit, 0, 30, TRUE},    {Edit, 479, 404, TRUE},
        {Edit, 480, 100, FALSE}, {Edit, 100, 405, FALSE}, {Edit, 100, 29, FALSE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.x << "," << c.y);
        // Clicking even when the mode is already right gives each case a fresh start: Play
        // restarts the game, so a piece moved by an earlier press cannot affect the next one.
        if (c.mode == Edit) Click(ID_EDIT);
        else Click(ID_PLAY);
        // The message carries client coordinates, while viewPointer is relative to the view: a
        // press at viewRect.left + 179 is stored as 179.
        std::intptr_t result = MainDialogProc(dialogState.mainDialog, MSG_LBUTTONDOWN, 0,
                                              PackPoint(setup.viewRect.left + c.x, setup.viewRect.top + c.y));
        EXPECT_EQ(result, c.accepted);
        if (c.mode == Edit || !c.accepted) {   // a piece picked in Play moves the pointer onto it
            EXPECT_EQ(viewPointer.x, c.x);
            EXPECT_EQ(viewPointer.y, c.y);
        }
        // Every press gets its release, accepted or not, so that no drag is still open when the
        // next case clicks a mode button.
        MainDialogProc(dialogState.mainDialog, MSG_LBUTTONUP, 0,
                       PackPoint(setup.viewRect.left + c.x, setup.viewRect.top + c.y));
        ProcessEvents();
    }
}

TEST_F(DialogTest, TheHintLineIsBlue) {
    auto *hint = qobject_cast<QLabel *>(ControlWidgetForTest(dialogState.mainDialog, ID_HINT));
    ASSERT_NE(hint, nullptr);
    // WindowText is the palette role a QLabel draws its text with.
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(DialogTest, PaintCopiesTheBackBufferUnchanged) {
    const Color marker = MakeColor(12, 34, 56);
    // The marker goes straight into the buffer, past the drawing code. If painting redrew the
    // board instead of copying, the marker would be gone from the picture or from the buffer.
    FillRectangle(setup.backBuffer, 0, 0, VIEW_WIDTH, VIEW_HEIGHT, marker);
    // grab() makes the widget paint itself into a pixmap at once, so the test needs neither a
    // screen shot nor a wait for a paint event.
    QImage shown = DialogWidgetForTest(dialogState.mainDialog)->grab().toImage();
    // The last pixel inside is at size - 1. Opposite corners together catch a copy that is shifted
    // as well as one that is too small.
    const QPoint corners[] = {{0, 0}, {VIEW_WIDTH - 1, 0}, {0, VIEW_HEIGHT - 1}, {VIEW_WIDTH - 1, VIEW_HEIGHT - 1}};
    for (QPoint corner : corners) {
        QPoint at(setup.viewRect.left + corner.x(), setup.viewRect.top + corner.y());
        EXPECT_EQ(shown.pixelColor(at), QColor(12, 34, 56)) << corner.x() << "," << corner.y();
    }
    // Painting draws nothing itself: the buffer is still the marker.
    EXPECT_EQ(SurfaceImageForTest(setup.backBuffer)->pixelColor(100, 100), QColor(12, 34, 56));
}

// The view is centred between the client's left edge and the report box, and between the
// Solution group and button 1024, within one pixel.
TEST_F(DialogTest, TheViewIsCentredInItsSpace) {
    QWidget *dialog = DialogWidgetForTest(dialogState.mainDialog);
    QRect report = ControlWidgetForTest(dialogState.mainDialog, ID_REPORT)->geometry();
    QRect solution = ControlWidgetForTest(dialogState.mainDialog, ID_SOLUTION_GROUP)->geometry();
    QRect button = ControlWidgetForTest(dialogState.mainDialog, ID_CLEAR_UNDO)->geometry();
    ASSERT_NE(dialog, nullptr);
    // The right and bottom of viewRect lie one past the last pixel, as right - left equals
    // VIEW_WIDTH. The Qt edges are therefore built as y + height, because QRect::bottom() would
    // give one less.
    int left = setup.viewRect.left, right = report.x() - setup.viewRect.right;
    int top = setup.viewRect.top - (solution.y() + solution.height()), bottom = button.y() - setup.viewRect.bottom;
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    // An odd amount of free space cannot be halved: 25 spare pixels become 12 and 13, hence the
    // tolerance of one.
    EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    EXPECT_LE(std::abs(top - bottom), 1) << top << " " << bottom;
    EXPECT_EQ(setup.viewRect.right - setup.viewRect.left, VIEW_WIDTH);
    EXPECT_EQ(setup.viewRect.bottom - setup.viewRect.top, VIEW_HEIGHT);
    // Both origins share the top of the board and differ only in x: the edit area starts at the
    // view's left edge, the board BOARD_LEFT further right.
    EXPECT_EQ(setup.editOrigin.x, setup.viewRect.left);
    EXPECT_EQ(setup.editOrigin.y, setup.viewRect.top + BOARD_TOP);
    EXPECT_EQ(setup.boardOrigin.x, setup.viewRect.left + BOARD_LEFT);
    EXPECT_EQ(setup.boardOrigin.y, setup.viewRect.top + BOARD_TOP);
    // The client-to-screen rule lands on the client point.
    Point screen = ClientToScreen(setup.boardOrigin.x, setup.boardOrigin.y);
    QPoint expected = dialog->mapToGlobal(QPoint(setup.boardOrigin.x, setup.boardOrigin.y));
    EXPECT_EQ(screen.x, expected.x());
    EXPECT_EQ(screen.y, expected.y());
}

// Each mode runs as a test of its own with a newly opened dialog, which is needed because closing
// ends the dialog.
class CloseInModeTest : public AppTest, public testing::WithParamInterface<UiMode> {};

TEST_P(CloseInModeTest, TheCloseButtonClosesAndSaves) {
    // The mode is set without a click on Solver or Auto before it, so this covers closing under
    // each mode's state, not the interruption of a search in progress.
    SetUiMode(dialogState.mainDialog, GetParam());
    CloseDialog();
    EXPECT_EQ(IniValue(ReadSettingsFile(), "QUIB", "Rule1"), "1");
    EXPECT_FALSE(SolverRunHasMemory());   // the solver's memory was given back
}

// The list is written by hand and holds the same five modes as COLUMNS; a new mode has to be added
// in both places to be covered.
INSTANTIATE_TEST_SUITE_P(Modes, CloseInModeTest, testing::Values(Edit, Play, Solving, Solution, AutoPlay));

}   // namespace
