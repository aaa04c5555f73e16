// Runs a call that might block for good (an open() of a FIFO) in a child process, so that a hang
// fails the test instead of stopping the run.
#pragma once

#include <functional>

constexpr int HUNG = -1;               // the call did not return in time and was killed
constexpr int HANG_LIMIT_MS = 10000;   // a call still running after this long has hung

// The call's result as 0 or 1, or HUNG.
int ResultWithin(const std::function<int()> &call);
