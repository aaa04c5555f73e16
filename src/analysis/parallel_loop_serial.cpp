// The analysis's loops without oneTBB, for a program linked wholly static: every chunk runs in
// order on the calling thread, with the chunk numbers the parallel loops give them.
#include "analysis/parallel_loop.h"

#include <algorithm>

namespace analysis {

void RunChunks(std::size_t n, std::size_t grain, void (*body)(void *, std::size_t, std::size_t, std::size_t),
               void *context) {
    for (std::size_t c = 0, chunks = ChunkCount(n, grain); c != chunks; ++c)
        body(context, c * grain, std::min(n, (c + 1) * grain), c);
}

void LimitLoopThreads(int) {}   // one thread already

}   // namespace analysis
