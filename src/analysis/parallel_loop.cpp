// The chunks run as oneTBB tasks. The ThreadSanitizer build compiles this file uninstrumented
// (oneTBB's scheduler hands tasks over inside its own uninstrumented library, where the sanitizer
// cannot see it) and tells the sanitizer here what the scheduler guarantees: everything before
// the loop happens before each chunk, and each chunk before the loop returns. Chunks stay
// unordered among themselves, so a race between two of them is still reported.
#include "analysis/parallel_loop.h"

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <memory>
#include <mutex>

#ifdef QUIB_TSAN_ANNOTATIONS
#include <sanitizer/tsan_interface.h>
#define HAPPENS_BEFORE(address) __tsan_release(address)
#define HAPPENS_AFTER(address) __tsan_acquire(address)
#else
#define HAPPENS_BEFORE(address) static_cast<void>(address)
#define HAPPENS_AFTER(address) static_cast<void>(address)
#endif

namespace analysis {

void RunChunks(std::size_t n, std::size_t grain, void (*body)(void *, std::size_t, std::size_t, std::size_t),
               void *context) {
    const std::size_t chunks = ChunkCount(n, grain);
    if (chunks <= 1) {   // no task for a loop of one chunk
        if (n > 0) body(context, 0, n, 0);
        return;
    }
    char started = 0, finished = 0;   // the addresses stand for the loop's start and end
    HAPPENS_BEFORE(&started);
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, chunks, 1),
        [&](const tbb::blocked_range<std::size_t> &r) {
            HAPPENS_AFTER(&started);
            for (std::size_t c = r.begin(); c != r.end(); ++c)
                body(context, c * grain, std::min(n, (c + 1) * grain), c);
            HAPPENS_BEFORE(&finished);
        },
        tbb::simple_partitioner());
    HAPPENS_AFTER(&finished);
}

void LimitLoopThreads(int threads) {
    // A limit holds while its object lives: the last one set replaces the one before.
    static std::mutex guard;
    static std::unique_ptr<tbb::global_control> limit;
    const std::lock_guard<std::mutex> lock(guard);
    limit.reset();
    limit = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                  static_cast<std::size_t>(threads < 1 ? 1 : threads));
}

}   // namespace analysis
