// Calls from another thread are carried out on the dialog's thread while WaitForThreadServing
// keeps it dispatching; the synchronous send returns the handler's result.
#include <atomic>

#include "dialog_fixture.h"

namespace {

DialogHandle threadDialog = nullptr;
std::atomic<std::intptr_t> sendResult{0};
std::atomic<int> enabledSeen{-1};

void WorkerRoutine() {
    StartTimer(threadDialog, 1, 1000);
    SetControlText(threadDialog, T_LABEL, "from the worker");
    EnableControl(threadDialog, T_BUTTON, 0);
    enabledSeen = IsControlEnabled(threadDialog, T_BUTTON);
    SleepMilliseconds(20);
    StopTimer(threadDialog, 1);
    sendResult = SendToDialog(threadDialog, MSG_APP + 1, 5, 6);
}

TEST_F(DialogTest, WorkerCallsAreServedOnTheDialogThreadWithoutDeadlock) {
    onMessage = [](DialogHandle, unsigned message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        return message == MSG_APP + 1 ? 99 : 1;
    };
    Open();
    threadDialog = dialog;
    sendResult = 0;
    ASSERT_EQ(StartThread(WorkerRoutine), 1);
    WaitForThreadServing();
    EXPECT_EQ(sendResult.load(), 99);
    EXPECT_EQ(enabledSeen.load(), 0);
    EXPECT_EQ(ControlTextUtf8(dialog, T_LABEL), "from the worker");
    std::vector<Received> sent = Messages(MSG_APP + 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].onMainThread);
    EXPECT_EQ(sent[0].wParam, 5u);
    EXPECT_EQ(sent[0].lParam, 6);
    WaitForThreadServing();   // nothing runs: returns at once

    // A second run after the first has ended.
    sendResult = 0;
    ASSERT_EQ(StartThread(WorkerRoutine), 1);
    WaitForThreadServing();
    EXPECT_EQ(sendResult.load(), 99);
}

TEST(Clock, MillisecondsAdvanceAcrossASleep) {
    std::uint64_t before = ClockMilliseconds();
    SleepMilliseconds(30);
    EXPECT_GE(ClockMilliseconds() - before, 30u);
}

}   // namespace
