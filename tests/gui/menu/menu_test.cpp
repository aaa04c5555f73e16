// The board menu: where and when it opens, its items in both languages, the keys that open it or
// give its commands, Copy and Paste, and F1.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "app/board_menu.h"
#include "layout_picture.h"
#include "menu_fixture.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "window/texts.h"

namespace {

// In the order of the menu from top to bottom: the test compares whole lists, so a moved, missing
// or additional item fails it.
const int MENU_TEXT_ROWS[] = {ROW_MENU_OPEN,     ROW_MENU_SAVE,    ROW_MENU_COPY,   ROW_MENU_PASTE,
                              ROW_MENU_HOW_HARD, ROW_MENU_HARDEST, ROW_MENU_RANDOM, ROW_MENU_HELP};

// The texts are read at the time of the call and so follow the language then on show; a list kept
// across a language change would be out of date.
std::vector<std::string> ExpectedTexts() {
    std::vector<std::string> texts;
    for (int row : MENU_TEXT_ROWS) texts.push_back(ShiftJisToUtf8(RowText(row)));
    return texts;
}

TEST_F(MenuTest, OpensOnTheBoardInEditAndPlayInTheWindowsLanguage) {
    for (int japanese : {0, 1}) {
        // The language control toggles, so it is clicked only when its state differs from the one
        // wanted.
        if (Checked(ID_JAPANESE) != japanese) Click(ID_JAPANESE);
        for (int edit : {0, 1}) {
            SCOPED_TRACE(std::to_string(japanese) + (edit ? " Edit" : " Play"));
            Click(edit ? ID_EDIT : ID_PLAY);
            ASSERT_EQ(dialogState.uiMode, edit ? Edit : Play);
            QMenu *menu = RightClick(CellCentreX(5), CellCentreY(5));
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(MenuTexts(menu), ExpectedTexts());
            EXPECT_EQ(menu->font().family(), DialogWidgetForTest(dialogState.mainDialog)->font().family());
            menu->close();
        }
    }
    // The loop ends in Japanese. There the menu was compared with the program's own text table;
    // this literal pins down what the table itself says, with the key after the tab.
    EXPECT_EQ(ExpectedTexts().front(), "配置を開く...\tCtrl+O");
}

TEST_F(MenuTest, StaysShutOffTheBoardAndInOtherModes) {
    // Off the view: over the Solver button.
    const Rect button = GetControlRectangle(dialogState.mainDialog, ID_SOLVE);
    // The button's rectangle is in screen coordinates. Taking off the client area's origin and
    // then the view's corner gives view coordinates, to which RightClick adds the corner again;
    // the 5 puts the point just inside the button.
    const Point client = ClientToScreen(0, 0);
    EXPECT_EQ(
        RightClick(button.left - client.x - setup.viewRect.left + 5, button.top - client.y - setup.viewRect.top + 5),
        nullptr);
    // While solving, in Solution, and while a piece is held.
    Click(ID_SOLVE);
    // The menu is asked for before WaitWhileSolving, while the search has yet to report its end.
    EXPECT_EQ(dialogState.uiMode, Solving);
    EXPECT_EQ(RightClick(CellCentreX(5), CellCentreY(5)), nullptr);
    WaitWhileSolving();
    ASSERT_EQ(dialogState.uiMode, Solution);
    EXPECT_EQ(RightClick(CellCentreX(5), CellCentreY(5)), nullptr);
    Click(ID_PLAY);
    PressAt(CellCentreX(13), CellCentreY(13));
    // The press without a release keeps the piece in hand, and a picked code other than 0 proves
    // it. Without this check the missing menu could have another cause.
    ASSERT_NE(drag.pickedCode, 0);
    EXPECT_EQ(RightClick(CellCentreX(5), CellCentreY(5)), nullptr);
    ReleaseAt(CellCentreX(13), CellCentreY(13));
    // The release on the same cell puts the piece back, and the same click opens the menu again:
    // it was the held piece that kept it shut.
    EXPECT_NE(RightClick(CellCentreX(5), CellCentreY(5)), nullptr);
}

TEST_F(MenuTest, MenuKeyAndShiftF10OpenItWhileTheBoardHasTheFocus) {
    QWidget *board = DialogWidgetForTest(dialogState.mainDialog);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Each key is sent twice: first to a button that has the focus, where no menu may open, then
    // to the board, where one must.
    for (const Case &c : {Case{Qt::Key_Menu, Qt::NoModifier}, Case{Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.key);
        ControlWidgetForTest(dialogState.mainDialog, ID_COPY)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        ProcessEvents();
        EXPECT_EQ(PopupMenuForTest(), nullptr) << "opened without the board's focus";
        board->setFocus();
        ProcessEvents();
        QTest::keyClick(board, c.key, c.modifiers);
        ProcessEvents();
        QMenu *menu = PopupMenuForTest();
        ASSERT_NE(menu, nullptr);
        // At the framed cell's centre.
        const QPoint expected = board->mapToGlobal(QPoint(setup.viewRect.left + CellCentreX(keyFocus.focusCell),
                                                          setup.viewRect.top + CellCentreY(keyFocus.focusCell)));
        // The distance is the sum of the horizontal and vertical differences, so the menu may lie
        // two pixels off in all.
        EXPECT_LE((menu->pos() - expected).manhattanLength(), 2);
        menu->close();
        ProcessEvents();
    }
}

TEST_F(MenuTest, CopyLayoutPutsTheOneLineCodeOfTheLayoutOnShow) {
    ASSERT_TRUE(Choose(ROW_MENU_COPY));
    // The code joins the five lines of the picture with slashes and ends without a line break or a
    // Rule line.
    EXPECT_EQ(ClipboardTextForTest(), "|@@|/|@@|/|--|/|**|/*..*");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Copied to clipboard.");
    // In Play, the position reached.
    PressAt(CellCentreX(13), CellCentreY(13));
    // Cell 13 is row 3, column 1 and cell 17 the one below it. The small piece moves down, so the
    // fourth line goes from |**| to |.*| and the last from *..* to **.*.
    MoveTo(CellCentreX(17), CellCentreY(17));
    ReleaseAt(CellCentreX(17), CellCentreY(17));
    ASSERT_EQ(gameRecord.stepCount, 1);
    Click(ID_JAPANESE);
    ASSERT_TRUE(Choose(ROW_MENU_COPY));
    EXPECT_EQ(ClipboardTextForTest(), "|@@|/|@@|/|--|/|.*|/**.*");
    EXPECT_EQ(boxes.back().text, "クリップボードにコピーしました。");
    EXPECT_EQ(LayoutCode(LayoutFromPicture({".|@@", ".|@@", "**--", "*..*", "*..*"})), ".|@@/.|@@/**--/*..*/*..*");
    // The copied code pastes back: a new game on the position that was on show.
    const LayoutGrid copied = puzzle.currentLayout;
    // The position was kept in `copied` beforehand, because a paste replaces currentLayout as
    // well.
    ASSERT_TRUE(Choose(ROW_MENU_PASTE));
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_EQ(puzzle.startLayout, copied);
    // One step had been made before the paste, so a count of 0 shows that the record was
    // restarted.
    EXPECT_EQ(gameRecord.stepCount, 0);
}

TEST_F(MenuTest, PasteLayoutStartsAGameAsCtrlVDoes) {
    Click(ID_EDIT);
    const LayoutGrid nine = LayoutFromPicture({".|@@", ".|@@", "**--", "*..*", "*..*"});
    PutOnClipboard(PictureOf(nine, 1, 0));
    ASSERT_TRUE(Choose(ROW_MENU_PASTE));
    EXPECT_EQ(dialogState.uiMode, Play);
    // The paste was made in Edit, so both the mode and the start layout had to change.
    EXPECT_EQ(puzzle.startLayout, nine);
    PutOnClipboard("no layout");
    Click(ID_JAPANESE);
    ASSERT_TRUE(Choose(ROW_MENU_PASTE));
    // One box in all: the paste that succeeded before this one showed none.
    ASSERT_EQ(boxes.size(), 1u);
    // The source and the place are in the window's language, while the reason that follows stays
    // in English.
    EXPECT_EQ(boxes[0].text, "クリップボード: 1行目 1列目: unknown symbol 'n', expected one of\n. * | - @");
    EXPECT_EQ(puzzle.startLayout, nine);
}

TEST_F(MenuTest, CtrlOAndCtrlSAskForAFileInTheWindowsLanguage) {
    for (int japanese : {0, 1}) {
        if (Checked(ID_JAPANESE) != japanese) Click(ID_JAPANESE);
        askedDialogs.clear();
        // One key goes to the dialog itself and the other to the report box, so the commands are
        // seen to work from either.
        QTest::keyClick(DialogWidgetForTest(dialogState.mainDialog), Qt::Key_O, Qt::ControlModifier);
        ProcessEvents();
        QTest::keyClick(ControlWidgetForTest(dialogState.mainDialog, ID_REPORT), Qt::Key_S, Qt::ControlModifier);
        ProcessEvents();
        // SetUp left chosenFile empty, so each dialog is recorded and then cancelled, and no file
        // is read or written.
        ASSERT_EQ(askedDialogs.size(), 2u);
        EXPECT_EQ(askedDialogs[0].save, 0);
        EXPECT_EQ(askedDialogs[0].title, japanese ? "配置を開く" : "Open layout");
        EXPECT_EQ(askedDialogs[1].save, 1);
        EXPECT_EQ(askedDialogs[1].title, japanese ? "配置を保存" : "Save layout");
    }
    EXPECT_TRUE(boxes.empty()) << "a cancelled dialog says nothing";
    // Not while solving.
    askedDialogs.clear();
    Click(ID_SOLVE);
    QTest::keyClick(DialogWidgetForTest(dialogState.mainDialog), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(askedDialogs.empty());
    // The search is let run to its end, so that the fixture is not taken down in the middle of it.
    WaitWhileSolving();
}

TEST_F(MenuTest, F1ShowsHowToPlayAndTheKeysInTheWindowsLanguage) {
    for (int japanese : {0, 1}) {
        if (Checked(ID_JAPANESE) != japanese) Click(ID_JAPANESE);
        ControlWidgetForTest(dialogState.mainDialog, ID_EDIT)->setFocus();   // from a button too
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ProcessEvents();
        // The boxes are not cleared between the rounds: one after English, two after Japanese. The
        // checks after the loop need both.
        ASSERT_EQ(boxes.size(), static_cast<std::size_t>(japanese + 1));
        EXPECT_EQ(boxes.back().text, ShiftJisToUtf8(MessageText(MESSAGE_KEYS)));
        EXPECT_EQ(boxes.back().title, japanese ? "Trandelソルバー" : "Trandel Solver");
    }
    // How to play first, then the keys.
    EXPECT_EQ(boxes[0].text.find("How to play\n"), 0u);
    EXPECT_NE(boxes[0].text.find("Ctrl+S: Save layout"), std::string::npos);
    EXPECT_EQ(boxes[1].text.find("遊び方\n"), 0u);
    EXPECT_NE(boxes[1].text.find("Ctrl+S: 配置を保存"), std::string::npos);
}

// The menu names the help, so that it can be found without knowing F1.
TEST_F(MenuTest, KeysAndHowToPlayShowsWhatF1Shows) {
    // In both modes the menu item must give the text that the test above expects from F1.
    for (int mode : {ID_EDIT, ID_PLAY}) {
        SCOPED_TRACE(mode);
        Click(mode);
        boxes.clear();
        ASSERT_TRUE(Choose(ROW_MENU_HELP));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, ShiftJisToUtf8(MessageText(MESSAGE_KEYS)));
    }
}

}   // namespace
