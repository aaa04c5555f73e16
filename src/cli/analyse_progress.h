// quib-analyse's progress line on standard error: only on a terminal, and only once a run has
// lasted a second; rewritten in place, and wiped when the run ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class ProgressLine {
  public:
    // work: the total of the counter below at the end (layouts x rule combinations).
    ProgressLine(std::uint64_t work, unsigned sets);
    ~ProgressLine();   // wipes the line and stops its thread

    std::atomic<std::uint64_t> workDone{0};
    std::atomic<unsigned> setsDone{0};

  private:
    void Run();

    std::uint64_t work_;
    unsigned sets_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};
