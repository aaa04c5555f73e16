// A thread wakes five times a second and rewrites the line; the estimate assumes the work left
// goes as fast as the work done.
#include "cli/analyse_progress.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <system_error>

namespace {

// Shows how far a run has come on standard error without holding up the code that does the work.
// The constructor starts a thread only when standard error is a terminal; Run then reads the two
// atomic counters at each tick. The destructor sets stop_ under the mutex, wakes the thread and
// joins it, so the members outlive their reader.
constexpr auto QUIET_START = std::chrono::seconds(1);
constexpr auto REFRESH = std::chrono::milliseconds(200);

}   // namespace

ProgressLine::ProgressLine(std::uint64_t work, unsigned sets) : work_(work), sets_(sets) {
    if (!isatty(STDERR_FILENO)) return;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error &) {   // no thread to spare: the run goes on without the line
    }
}

ProgressLine::~ProgressLine() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ProgressLine::Run() {
    const auto started = std::chrono::steady_clock::now();
    bool shown = false;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, REFRESH, [this] { return stop_; })) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (elapsed < std::chrono::duration<double>(QUIET_START).count()) continue;
        const double done = static_cast<double>(workDone.load());
        char estimate[64] = "";
        // With nothing done there is no rate to divide by, so the estimate stays empty. With 25 of
        // 100 done after 2 s, 2 * 75 / 25 gives 6 s left.
        if (done > 0)
            std::snprintf(estimate, sizeof estimate, ", about %.0f s left",
                          elapsed * (static_cast<double>(work_) - done) / done);
        std::fprintf(stderr, "\rquib-analyse: %u of %u sets, %.1f s%s\033[K", setsDone.load(), sets_, elapsed,
                     estimate);
        std::fflush(stderr);
        shown = true;
    }
    if (shown) std::fputs("\r\033[K", stderr);
}
