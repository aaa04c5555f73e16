// A small dialog of every control kind and a procedure that records what it receives, for the
// platform's GUI tests.
#pragma once

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_test.h"

enum TestControl : int {
    T_GROUP = 10,
    T_RADIO_A = 11,   // push-like radios, one group
    T_RADIO_B = 12,
    T_BUTTON = 13,
    T_LABEL = 14,
    T_RIGHT = 15,
    T_RULE_NO = 16,   // plain radios, a second group
    T_RULE_YES = 17,
    T_REPORT = 18,
    T_CHECK = 19,
};

struct Received {
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool onMainThread;
};

extern const DialogTemplate TEST_DIALOG;

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the test dialog; onMessage, when set, runs inside the procedure for every message.
    void Open();
    std::vector<Received> Messages(unsigned message) const;
    void Pump(int milliseconds = 0) { ProcessEventsForTest(milliseconds); }

    static DialogTest *current;
    DialogHandle dialog = nullptr;
    std::vector<Received> received;
    std::function<std::intptr_t(DialogHandle, unsigned, std::uintptr_t, std::intptr_t)> onMessage;
    QThread *mainThread = nullptr;

    friend std::intptr_t TestProc(DialogHandle, unsigned, std::uintptr_t, std::intptr_t);
};

std::intptr_t TestProc(DialogHandle dialog, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
