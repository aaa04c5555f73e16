/*
 * Builds a small dialog from a table of controls and records the messages its procedure receives.
 * The procedure is a plain function, so it finds the running test through the static pointer that
 * SetUp sets and TearDown clears. Each message is stored first and then passed to the test's own
 * handler if there is one. Tests call Open, act on the controls, pump events and read the records
 * back by message number.
 */
#include "dialog_fixture.h"

#include <QCoreApplication>

namespace {

// The order matters: STYLE_GROUP starts a radio group and the radio after it, without the style,
// belongs to the same group.
const ControlTemplate TEST_CONTROLS[] = {
    {T_GROUP, GroupBox, "Menu", 4, 2, 120, 40, 0},
    {T_RADIO_A, PushLikeRadio, "Edit", 8, 10, 36, 23, STYLE_GROUP},
    {T_RADIO_B, PushLikeRadio, "Play", 48, 10, 36, 23, 0},
    {T_BUTTON, PushButton, "Solve", 88, 10, 36, 23, STYLE_TABSTOP},
    {T_LABEL, Static, "sec", 8, 50, 40, 8, 0},
    {T_RIGHT, StaticRight, "0.00", 50, 50, 25, 8, 0},
    {T_RULE_NO, RadioButton, "No", 8, 62, 19, 8, STYLE_GROUP},
    {T_RULE_YES, RadioButton, "Yes", 30, 62, 23, 8, 0},
    {T_REPORT, ReportEdit, "", 130, 2, 80, 100, STYLE_TABSTOP},
    {T_CHECK, CheckBox, "JPN", 8, 80, 24, 8, STYLE_GROUP | STYLE_TABSTOP},
};

}   // namespace

const DialogTemplate TEST_DIALOG = {"Dialog",
                                    "MS UI Gothic",
                                    10,
                                    220,
                                    110,
                                    TEST_CONTROLS,
                                    static_cast<int>(sizeof TEST_CONTROLS / sizeof TEST_CONTROLS[0])};

DialogTest *DialogTest::current = nullptr;

std::intptr_t TestProc(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    DialogTest *test = DialogTest::current;
    // Outside a test there is nowhere to record, so the message is left unhandled.
    if (!test) return 0;
    test->received.push_back({message, wParam, lParam, QThread::currentThread() == test->mainThread});
    // A handler replaces the default below, so a test that sets one must end the dialog on
    // MSG_CLOSE itself.
    if (test->onMessage) return test->onMessage(dialog, message, wParam, lParam);
    if (message == MSG_CLOSE) EndDialog(dialog, 0);
    return 1;
}

void DialogTest::SetUp() {
    current = this;
    mainThread = QCoreApplication::instance()->thread();
    // The box handler and the pointer confinement outlive a single test, so both start from a
    // known state.
    SetMessageBoxHandler(nullptr);
    ConfinePointer(nullptr);
}

void DialogTest::TearDown() {
    ConfinePointer(nullptr);
    // The pointer to the test is cleared after the dialog is gone, so messages sent during
    // destruction still find it.
    if (dialog) DestroyDialogForTest(dialog);
    dialog = nullptr;
    current = nullptr;
}

void DialogTest::Open() {
    dialog = OpenDialogForTest(TEST_DIALOG, TestProc);
    ASSERT_NE(dialog, nullptr);
    Pump();
}

std::vector<Received> DialogTest::Messages(unsigned message) const {
    std::vector<Received> matching;
    for (const Received &r : received)
        if (r.message == message) matching.push_back(r);
    return matching;
}
