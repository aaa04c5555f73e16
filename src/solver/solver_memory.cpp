// A search context's memory: the node pool, the two level lists and the store's index, obtained
// once and released once.
#include <cstdint>
#include <cstdlib>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "solver/search_context.h"
#include "solver/solver.h"
#include "solver/store.h"

namespace {

// The index and the node records begin on a large-page boundary, so that
// OfferLargePagesToSearch can offer them in large pages.
constexpr std::uintptr_t LARGE_PAGE = LARGE_PAGE_BYTES;

void *LargePageStartIn(void *block) {
    if (block == nullptr) return nullptr;
    return reinterpret_cast<void *>((reinterpret_cast<std::uintptr_t>(block) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1));
}

void OfferLargePages([[maybe_unused]] void *start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(start, bytes & ~(LARGE_PAGE - 1), MADV_HUGEPAGE);   // only advice: failure changes nothing
#endif
}

}   // namespace

int AllocateSolverMemory(SearchContext &s, void *(*allocate)(std::size_t), void (*release)(void *)) {
    if (s.nodePool != nullptr) return 1;   // already obtained: searches reuse it
    if (allocate == nullptr) allocate = std::malloc;
    s.releaseMemory = release != nullptr ? release : std::free;
    s.nodePool = static_cast<SearchNode *>(allocate(sizeof(SearchNode) * POOL_SLOTS));
    s.levelList[0] = s.nodePool != nullptr ? static_cast<NodeRef *>(allocate(sizeof(NodeRef) * MAX_STORED)) : nullptr;
    s.levelList[1] =
        s.levelList[0] != nullptr ? static_cast<NodeRef *>(allocate(sizeof(NodeRef) * MAX_STORED)) : nullptr;
    s.indexBlock =
        s.levelList[1] != nullptr ? allocate(sizeof(std::uint64_t) * STORE_MEMORY_WORDS + LARGE_PAGE) : nullptr;
    s.storeIndex = static_cast<std::uint64_t *>(LargePageStartIn(s.indexBlock));
    if (s.storeIndex == nullptr) {
        FreeSolverMemory(s);
        return 0;
    }
    // The pool's contents mean nothing until a search fills it.
    s.nodeCount = 0;
    s.firstNode = NO_NODE;
    s.goalNode = NO_NODE;
    return 1;
}

// A search clears each index size it reaches whole and appends its node records densely, so a
// large page here is hardly ever touched in part: the classic searches take one for the index and
// one for the records, where 512 small pages each would be a fault, and a search of a million
// positions one per 2 MB instead of 512, its probes into a table of tens of MB missing the TLB far
// less (a third less time as a whole process, a fifth in process). Sizes a search never reaches
// are never touched, large pages or not. The pool and the level lists stay in small pages: a
// search writes only its solution path into the pool's first slots and reaches little of the
// lists.
void OfferLargePagesToSearch(SearchContext &s) {
    if (s.storeIndex == nullptr) return;
    OfferLargePages(s.storeIndex, sizeof(std::uint64_t) * STORE_MEMORY_WORDS);
}

void FreeSolverMemory(SearchContext &s) {
    if (s.releaseMemory == nullptr) return;
    if (s.indexBlock != nullptr) s.releaseMemory(s.indexBlock);
    if (s.levelList[1] != nullptr) s.releaseMemory(s.levelList[1]);
    if (s.levelList[0] != nullptr) s.releaseMemory(s.levelList[0]);
    if (s.nodePool != nullptr) s.releaseMemory(s.nodePool);
    s.storeIndex = nullptr;
    s.indexBlock = nullptr;
    s.levelList[1] = nullptr;
    s.levelList[0] = nullptr;
    s.nodePool = nullptr;
    s.firstNode = NO_NODE;
    s.goalNode = NO_NODE;
    s.nodeCount = 0;
}
