// The limit is read once from RLIMIT_AS; the address space in use from /proc/self/statm. Nothing
// here allocates after a failure: the messages are formatted into buffers on the stack.
#include "cli/memory_limits.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>

#include "cli/cli_common.h"

namespace {

constexpr std::size_t MB = std::size_t{1} << 20;
// Address space of one thread: oneTBB's 4 MB stack, and what a thread's share of the work holds
// (measured: 15 threads over every set reach 220 MB, one thread 42 MB).
constexpr std::size_t THREAD_SPACE = 16 * MB;
constexpr std::size_t WORKER_STACK = 4 * MB;   // oneTBB's stack for its worker threads
// One malloc arena per this much of a limit (glibc would make up to 8 per processor).
constexpr std::size_t LIMIT_PER_ARENA = 512 * MB;
constexpr int MAX_ARENAS = 8;

const char *programName = "";   // for the last resort's line; set once before any thread starts

// The address-space limit in bytes, or 0 when there is none.
std::size_t AddressSpaceLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<std::size_t>(limit.rlim_cur);
}

// The address space the process holds now, in bytes (0 when it cannot be read).
std::size_t AddressSpaceInUse() {
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return read ? pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// A trial thread: waits until the trial ends, so that all of them live at once.
struct Trial {
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t ended = PTHREAD_COND_INITIALIZER;
    bool over = false;
};

extern "C" void *WaitForTrialEnd(void *argument) {
    Trial &trial = *static_cast<Trial *>(argument);
    pthread_mutex_lock(&trial.mutex);
    while (!trial.over) pthread_cond_wait(&trial.ended, &trial.mutex);
    pthread_mutex_unlock(&trial.mutex);
    return nullptr;
}

// How many threads of oneTBB's stack size, up to `wanted`, can be started beside the calling one
// and live at once (a limit on threads or on memory may stop them early).
int ThreadsThatStart(int wanted) {
    constexpr int MOST = 1024;
    pthread_t threads[MOST];
    Trial trial;
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return 0;
    pthread_attr_setstacksize(&attributes, WORKER_STACK);
    int started = 0;
    while (started < std::min(wanted, MOST) &&
           pthread_create(&threads[started], &attributes, WaitForTrialEnd, &trial) == 0)
        ++started;
    pthread_attr_destroy(&attributes);
    pthread_mutex_lock(&trial.mutex);
    trial.over = true;
    pthread_cond_broadcast(&trial.ended);
    pthread_mutex_unlock(&trial.mutex);
    for (int i = 0; i < started; ++i) pthread_join(threads[i], nullptr);
    return started;
}

// "PROGRAM: out of memory" or "PROGRAM: cannot start a thread", with the limit, written at once.
void WriteLimitLine(const char *program, const char *what) {
    char line[256];
    const std::size_t limit = AddressSpaceLimit();
    int length = limit == 0 ? std::snprintf(line, sizeof line, "%s: %s\n", program, what)
                            : std::snprintf(line, sizeof line, "%s: %s (the address space is limited to %zu kB)\n",
                                            program, what, limit / 1024);
    length = std::min<int>(length, static_cast<int>(sizeof line) - 1);
    if (length > 0 && write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) return;
}

// std::terminate's handler: an exception that escaped a thread. Out of memory and a failed thread
// start end the process with their line and status; anything else aborts, as before.
[[noreturn]] void LastResort() {
    static std::atomic<bool> ending{false};
    if (ending.exchange(true))   // another thread is already ending the process
        for (;;) pause();
    const char *what = nullptr;
    if (const std::exception_ptr escaped = std::current_exception()) {
        try {
            std::rethrow_exception(escaped);
        } catch (const std::bad_alloc &) {
            what = "out of memory";
        } catch (const std::system_error &error) {   // std::thread's failed start
            if (error.code() == std::errc::resource_unavailable_try_again) what = "cannot start a thread";
        } catch (const std::runtime_error &error) {   // oneTBB's failed start of a worker
            if (std::strstr(error.what(), "pthread_create") != nullptr) what = "cannot start a thread";
        } catch (...) {}
    }
    if (what == nullptr) std::abort();
    WriteLimitLine(programName, what);
    _exit(EXIT_OUT_OF_MEMORY);
}

}   // namespace

void PrepareForMemoryLimits(const char *program) {
    programName = program;
    std::set_terminate(LastResort);
    if (const std::size_t limit = AddressSpaceLimit(); limit != 0)
        mallopt(M_ARENA_MAX, std::clamp(static_cast<int>(limit / LIMIT_PER_ARENA), 1, MAX_ARENAS));
}

int ProcessorCount() {
    cpu_set_t cpus;
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? std::max(1, CPU_COUNT(&cpus)) : 1;
}

int ThreadsWithinLimit(int wanted, std::size_t reserve) {
    int threads = std::max(wanted, 1);
    if (const std::size_t limit = AddressSpaceLimit(); limit != 0) {
        const std::size_t taken = AddressSpaceInUse() + reserve;
        const std::size_t fit = limit > taken ? (limit - taken) / THREAD_SPACE : 0;
        threads = static_cast<int>(std::clamp<std::size_t>(fit, 1, static_cast<std::size_t>(threads)));
    }
    return threads > 1 ? 1 + ThreadsThatStart(threads - 1) : 1;
}

int ReportOutOfMemory(const char *program) {
    WriteLimitLine(program, "out of memory");
    return EXIT_OUT_OF_MEMORY;
}

int EndRun(int status) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return status;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return status;
#endif
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}
