// The dialog built from a template: geometry, texts, commands from the controls, keys, close,
// the modal run and timers.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "dialog_fixture.h"
#include "platform/qt/qt_test_access.h"

namespace {

// Drives a dialog built from TEST_DIALOG through real Qt widgets and checks what its procedure
// receives. A test opens the dialog, acts on it with simulated input or platform calls, lets Pump
// dispatch events, and then filters the recorded messages by kind. A test that needs its own
// reaction sets onMessage before opening, because MSG_INITDIALOG arrives during the opening
// itself. The unit conversion is checked on its own, without a window.
TEST(DialogUnits, RoundToNearestWithFixedBaseUnits) {
    struct Case {
        int units, pixelsX, pixelsY;
    };
    // The expected pixels fit 7/4 per unit across and 13/8 per unit down, with halves rounded up:
    // 2 units across are 3.5 and give 4, 4 units down are 6.5 and give 7, and 421 units across are
    // 736.75 and give 737.
    const Case cases[] = {
        {0, 0, 0},   {1, 2, 2},    {2, 4, 3},       {3, 5, 5},       {4, 7, 7},
        {8, 14, 13}, {23, 40, 37}, {421, 737, 684}, {337, 590, 548},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.pixelsX) << c.units;
        EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.pixelsY) << c.units;
    }
}

TEST_F(DialogTest, InitComesBeforeShowingAndTheWindowHasTheTemplatesGeometry) {
    // Starts as true so that the check below fails if the init message never reaches the handler.
    bool visibleAtInit = true;
    onMessage = [&](DialogHandle d, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        if (message == MSG_INITDIALOG) visibleAtInit = DialogWidgetForTest(d)->isVisible();
        return 1;
    };
    Open();
    ASSERT_EQ(received.front().message, static_cast<unsigned>(MSG_INITDIALOG));
    EXPECT_FALSE(visibleAtInit);
    QWidget *window = DialogWidgetForTest(dialog);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(DialogUnitsToPixelsX(220), DialogUnitsToPixelsY(110)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QWidget *button = ControlWidgetForTest(dialog, T_BUTTON);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(DialogUnitsToPixelsX(88), DialogUnitsToPixelsY(10), DialogUnitsToPixelsX(36),
                                        DialogUnitsToPixelsY(23)));
    Rect client = GetClientRectangle(dialog);
    EXPECT_EQ(client.right, window->width());
    Rect control = GetControlRectangle(dialog, T_BUTTON);
    QPoint screen = window->mapToGlobal(button->pos());
    EXPECT_EQ(control.left, screen.x());
    EXPECT_EQ(control.bottom - control.top, button->height());
    // The program finds the client origin from the window rectangle by this rule.
    Rect frame = GetWindowRectangle(dialog);
    // The rule takes the side and bottom borders as equally thick and gives the rest of the height
    // to the caption. A frame 4 pixels wider and 22 taller than the client area yields a border of
    // 2 and a caption of 20.
    int frameWidth = (frame.right - frame.left - client.right) / 2;
    int captionHeight = frame.bottom - frame.top - client.bottom - frameWidth;
    EXPECT_EQ(QPoint(frame.left + frameWidth, frame.top + captionHeight), window->mapToGlobal(QPoint(0, 0)));
}

// Centred on the screen; a window larger than the screen (a high scaling can make it so) keeps
// its top-left corner, where the title bar begins, on the screen.
TEST_F(DialogTest, WindowIsCentredWithItsTopLeftOnTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Open();
    QWidget *window = DialogWidgetForTest(dialog);
    EXPECT_EQ(window->pos(), area.center() - QPoint(window->width() / 2, window->height() / 2));
    DestroyDialogForTest(dialog);
    // The screen's pixel counts are passed as dialog units, which grow on conversion: a width of
    // 800 becomes 1400 pixels, so the window cannot fit on the screen.
    const DialogTemplate huge = {TEST_DIALOG.title, TEST_DIALOG.fontFace, TEST_DIALOG.fontPoints,  area.width(),
                                 area.height(),     TEST_DIALOG.controls, TEST_DIALOG.controlCount};
    dialog = OpenDialogForTest(huge, TestProc);
    ASSERT_NE(dialog, nullptr);
    window = DialogWidgetForTest(dialog);
    ASSERT_GT(window->width(), area.width());
    EXPECT_EQ(window->pos(), area.topLeft());
}

TEST_F(DialogTest, ShiftJisTextsShowAsUnicode) {
    Open();
    // Shift-JIS bytes in (a decoder's input is bytes), the characters out.
    SetControlText(dialog, T_LABEL, "Trandel\x83\x5c\x83\x8b\x83\x6f\x81\x5b");
    SetControlText(dialog, T_RADIO_B, "\x83\x76\x83\x8c\x83\x43");
    SetControlText(dialog, T_GROUP, "\x83\x81\x83\x6a\x83\x85\x81\x5b");
    // The second byte of the first kana, 0x5C, is also the ASCII backslash. The decoder has to
    // take it as half of a pair, or this caption and the label would break at that point.
    SetWindowCaption(dialog, "Trandel\x83\x5c\x83\x8b\x83\x6f\x81\x5b");
    EXPECT_EQ(ControlTextUtf8(dialog, T_LABEL), "Trandelソルバー");
    EXPECT_EQ(ControlTextUtf8(dialog, T_RADIO_B), "プレイ");
    EXPECT_EQ(ControlTextUtf8(dialog, T_GROUP), "メニュー");
    EXPECT_EQ(WindowCaptionUtf8(dialog), "Trandelソルバー");
    // Single bytes 0x5C and 0x7E must stay backslash and tilde, although some Shift-JIS tables map
    // them to a yen sign and an overline. The line ends are read back as plain line feeds.
    SetControlText(dialog, T_REPORT, "a\\b\r\nc~d\r\n");
    EXPECT_EQ(ControlTextUtf8(dialog, T_REPORT), "a\\b\nc~d\n");
}

TEST_F(DialogTest, ClicksGiveCommandsAndRadiosStayExclusive) {
    Open();
    QTest::mouseClick(ControlWidgetForTest(dialog, T_RADIO_A), Qt::LeftButton);
    QTest::mouseClick(ControlWidgetForTest(dialog, T_RADIO_A), Qt::LeftButton);   // already checked
    QTest::mouseClick(ControlWidgetForTest(dialog, T_RADIO_B), Qt::LeftButton);
    QTest::mouseClick(ControlWidgetForTest(dialog, T_RULE_YES), Qt::LeftButton);
    QTest::mouseClick(ControlWidgetForTest(dialog, T_CHECK), Qt::LeftButton);
    QTest::mouseClick(ControlWidgetForTest(dialog, T_BUTTON), Qt::LeftButton);
    Pump();
    std::vector<std::uintptr_t> ids;
    for (const Received &r : Messages(MSG_COMMAND)) ids.push_back(r.wParam);
    // The second click on the checked radio changes no state but still counts as a command, hence
    // T_RADIO_A twice.
    EXPECT_EQ(ids, (std::vector<std::uintptr_t>{T_RADIO_A, T_RADIO_A, T_RADIO_B, T_RULE_YES, T_CHECK, T_BUTTON}));
    EXPECT_EQ(GetCheck(dialog, T_RADIO_A), 0);
    EXPECT_EQ(GetCheck(dialog, T_RADIO_B), 1);
    EXPECT_EQ(GetCheck(dialog, T_RULE_YES), 1);   // another group: untouched by the first
    EXPECT_EQ(GetCheck(dialog, T_CHECK), 1);

    SetCheck(dialog, T_RADIO_B, 0);   // the program may clear every radio of a group
    EXPECT_EQ(GetCheck(dialog, T_RADIO_A) + GetCheck(dialog, T_RADIO_B), 0);
    // Exclusivity holds for checks set by the program too: setting this radio clears T_RULE_YES,
    // which the click had checked.
    SetCheck(dialog, T_RULE_NO, 1);
    EXPECT_EQ(GetCheck(dialog, T_RULE_YES), 0);
    EXPECT_EQ(Messages(MSG_COMMAND).size(), ids.size()) << "setting a check is not a command";

    EnableControl(dialog, T_BUTTON, 0);
    EXPECT_EQ(IsControlEnabled(dialog, T_BUTTON), 0);
    // A disabled button swallows the click, so the command count stays where it was.
    QTest::mouseClick(ControlWidgetForTest(dialog, T_BUTTON), Qt::LeftButton);
    EXPECT_EQ(Messages(MSG_COMMAND).size(), ids.size());
}

TEST_F(DialogTest, EnterAndEscapeAreCommandsOneAndTwoOnly) {
    Open();
    QWidget *button = ControlWidgetForTest(dialog, T_BUTTON);
    button->setFocus();
    // The keys go to the window and then to the focused button. Enter on the button must still
    // give command 1 and not the button's own id 13, so both rounds yield 1, 1, 2.
    for (QWidget *target : {DialogWidgetForTest(dialog), button}) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    Pump();
    std::vector<std::uintptr_t> ids;
    for (const Received &r : Messages(MSG_COMMAND)) ids.push_back(r.wParam);
    EXPECT_EQ(ids, (std::vector<std::uintptr_t>{1, 1, 2, 1, 1, 2}));
    EXPECT_TRUE(Messages(MSG_CLOSE).empty());
    EXPECT_FALSE(DialogHasEnded(dialog));
    EXPECT_TRUE(DialogWidgetForTest(dialog)->isVisible());
}

TEST_F(DialogTest, CloseRequestIsAMessageAndTheProcedureEndsTheDialog) {
    int closes = 0;
    onMessage = [&](DialogHandle d, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        // The counter rises only on close messages, since the left side of the condition is tested
        // first. The first request leaves it at 1 and the dialog open; the second makes it 2 and
        // ends the dialog.
        if (message == MSG_CLOSE && ++closes == 2) EndDialog(d, 0);
        return 1;
    };
    Open();
    RequestCloseForTest(dialog);   // the first is refused by the procedure
    Pump();
    EXPECT_FALSE(DialogHasEnded(dialog));
    EXPECT_TRUE(DialogWidgetForTest(dialog)->isVisible());
    RequestCloseForTest(dialog);
    Pump();
    EXPECT_TRUE(DialogHasEnded(dialog));
    EXPECT_FALSE(DialogWidgetForTest(dialog)->isVisible());
    size_t count = received.size();
    SendToDialog(dialog, MSG_APP + 1, 0, 0);   // an ended dialog receives nothing more
    EXPECT_EQ(received.size(), count);
}

TEST_F(DialogTest, EndingDuringInitNeverShowsTheWindow) {
    onMessage = [](DialogHandle d, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        if (message == MSG_INITDIALOG) EndDialog(d, 0);
        return 1;
    };
    Open();
    EXPECT_TRUE(DialogHasEnded(dialog));
    EXPECT_FALSE(DialogWidgetForTest(dialog)->isVisible());
    // The init message is the only one recorded: once the procedure has ended the dialog, nothing
    // follows it.
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(DialogTest, RunModalDialogReturnsTheResultGivenToEndDialog) {
    int ticks = 0;
    onMessage = [&](DialogHandle d, unsigned message, std::uintptr_t wParam, std::intptr_t) -> std::intptr_t {
        if (message == MSG_INITDIALOG) StartTimer(d, 7, 5);
        // Only ticks of timer 7 are counted, and the third one ends the dialog with 42. Without
        // this call the modal run below would not return.
        if (message == MSG_TIMER && wParam == 7 && ++ticks == 3) EndDialog(d, 42);
        return 1;
    };
    // Takes the place of Open here: it opens the dialog itself and blocks until EndDialog, so the
    // fixture's own dialog handle stays null.
    EXPECT_EQ(RunModalDialog(TEST_DIALOG, TestProc), 42);
    EXPECT_EQ(ticks, 3);
}

TEST_F(DialogTest, TimersFireByIdUntilStoppedAndRestart) {
    Open();
    StartTimer(dialog, 3, 5);
    StartTimer(dialog, 4, 5);
    Pump(60);
    StopTimer(dialog, 3);
    size_t three = 0, four = 0;
    for (const Received &r : Messages(MSG_TIMER)) {
        if (r.wParam == 3) ++three;
        if (r.wParam == 4) ++four;
    }
    // At 5 ms, about twelve ticks fit into the 60 ms pump. Asking for only two leaves room for a
    // slow machine.
    EXPECT_GE(three, 2u);
    EXPECT_GE(four, 2u);
    StopTimer(dialog, 4);
    // Cleared after both timers are stopped, so that whatever turns up in the next pump must be a
    // tick sent after its timer was stopped.
    received.clear();
    Pump(40);
    EXPECT_TRUE(Messages(MSG_TIMER).empty());
    StartTimer(dialog, 3, 5);
    Pump(40);
    EXPECT_FALSE(Messages(MSG_TIMER).empty());
    // Restarting timer 3 must not bring back timer 4, which was stopped as well.
    for (const Received &r : Messages(MSG_TIMER)) EXPECT_EQ(r.wParam, 3u);
}

}   // namespace
