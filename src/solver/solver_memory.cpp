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

// The index memory begins on a large-page boundary, so that OfferLargePagesToSearch can offer the
// first large pages of the index and of the node records.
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

// Every search fills the index's first large page and the records' first from their starts, and
// the two serve every search of up to some 87,000 nodes: one page fault then maps what 512 small
// ones would, where page faults were a third of a short whole-process run. They are neighbours,
// offered in one piece: as one mapping, the classic search as a whole process ran 1.4 % faster
// than with the two apart. Further on, small pages are taken as needed: on a host that hands freed
// memory back to its hypervisor a fresh large page can take far longer to fault than 512 small
// ones (the large search as a whole process ran nearly twice as long with all of its memory in
// large pages), and the records' last large page would be resident whole however little of it a
// search used.
// The pool and the level lists stay in small pages: a search writes only its solution path into
// the pool's first slots and reaches little of the lists.
void OfferLargePagesToSearch(SearchContext &s) {
    if (s.storeIndex == nullptr) return;
    static_assert(STORE_RECORDS_AT == LARGE_PAGE_WORDS, "the records' first large page follows the index's");
    OfferLargePages(s.storeIndex, 2 * LARGE_PAGE);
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
