// The analysis's parallel loops, on oneTBB: a loop is cut into chunks of `grain` items, each run
// as a task, so that a chunk's outputs can be kept apart by its number and joined in order
// afterwards (no thread-local state; nested loops, a set's levels inside the loop over sets,
// share the processors). The one file that includes oneTBB is parallel_loop.cpp.
#pragma once

#include <cstddef>

namespace analysis {

inline std::size_t ChunkCount(std::size_t n, std::size_t grain) { return (n + grain - 1) / grain; }

// Runs body(context, begin, end, chunk) for each chunk [chunk x grain, ...) of [0, n), spread
// over the processors; returns when all have run.
void RunChunks(std::size_t n, std::size_t grain, void (*body)(void *, std::size_t, std::size_t, std::size_t),
               void *context);

template <typename Body>
void ParallelChunks(std::size_t n, std::size_t grain, const Body &body) {
    RunChunks(
        n, grain,
        [](void *c, std::size_t begin, std::size_t end, std::size_t chunk) {
            (*static_cast<const Body *>(c))(begin, end, chunk);
        },
        const_cast<Body *>(&body));
}

// The processors that loops started from the calling thread may use, from now on (at least 1).
void LimitLoopThreads(int threads);

}   // namespace analysis
