// Memory with its failure seam, the solver thread and the wait that keeps serving it, time.
#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <cstdlib>
#include <thread>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"

namespace {

std::atomic<int> failThreadStarts{0};              // test seam: StartThread fails while set
std::atomic<int> allocationsLeft{-1};              // requests that still succeed; -1: unlimited
std::thread workers[THREAD_SLOTS];                 // the thread started last in each slot
std::atomic<bool> threadRunning[THREAD_SLOTS]{};   // it has not yet returned from its routine

std::mutex callMutex;                       // guards callQueue and every call's done flag
std::condition_variable callFinished;       // a queued call has run
std::deque<DialogThreadCall *> callQueue;   // calls from other threads, oldest first

// On the dialog's thread. The work runs without the lock: it may open a message box, whose own
// event loop carries out further calls.
void RunQueuedCalls() {
    std::unique_lock<std::mutex> lock(callMutex);
    while (!callQueue.empty()) {
        DialogThreadCall *call = callQueue.front();
        callQueue.pop_front();
        lock.unlock();
        call->run(call->context);
        lock.lock();
        call->done = true;
        callFinished.notify_all();
    }
}

// Wakes the dialog's thread if it waits for events, so that it sees the thread has ended. Posted
// under the call lock, which the woken thread takes, so the hand-over is visible as such.
void WakeDialogThread() {
    std::lock_guard<std::mutex> lock(callMutex);
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { RunQueuedCalls(); }, Qt::QueuedConnection);
}

}   // namespace

void RunCallOnDialogThread(DialogThreadCall &call) {
    std::unique_lock<std::mutex> lock(callMutex);
    callQueue.push_back(&call);
    // Posted while the lock is held: the dialog's thread takes the call only after this thread
    // waits, so the posted event itself is ordered too.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { RunQueuedCalls(); }, Qt::QueuedConnection);
    callFinished.wait(lock, [&call] { return call.done; });
}

void FailAllocationsAfter(int count) { allocationsLeft = count < 0 ? -1 : count; }

void *AllocateMemory(std::size_t bytes) {
    int left = allocationsLeft.load();
    while (left >= 0) {
        if (left == 0) return nullptr;
        if (allocationsLeft.compare_exchange_weak(left, left - 1)) break;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

void FreeMemory(void *block) { std::free(block); }

void FailThreadStartsForTest(int fail) { failThreadStarts = fail; }

int StartThread(void (*routine)(), int slot) {
    if (!routine || failThreadStarts || slot < 0 || slot >= THREAD_SLOTS) return 0;
    WaitForThreadServing(slot);   // one worker at a time in a slot; the previous one has finished its work
    threadRunning[slot] = true;
    try {
        workers[slot] = std::thread([routine, slot] {
            routine();
            threadRunning[slot] = false;
            WakeDialogThread();
        });
    } catch (...) {
        threadRunning[slot] = false;
        return 0;
    }
    return 1;
}

void WaitForThreadServing(int slot) {
    if (slot < 0 || slot >= THREAD_SLOTS || !workers[slot].joinable()) return;
    if (std::this_thread::get_id() == workers[slot].get_id()) return;   // never wait for oneself
    // Serve the thread's calls into the window (no user input meanwhile) until it has returned.
    while (threadRunning[slot].load()) {
        if (OnDialogThread() && QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    workers[slot].join();
}

std::uint64_t ClockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SleepMilliseconds(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
