// The solver's memory: the node pool, the two level lists and the store's index, obtained once
// and released once.
#include <cstdlib>

#include "model/core_state.h"
#include "solver/solver.h"
#include "solver/store.h"

namespace {

void (*releaseMemory)(void *) = nullptr;   // how to give back what was obtained

}  // namespace

int AllocateSolverMemory(void *(*allocate)(std::size_t), void (*release)(void *)) {
    if (nodePool != nullptr) return 1;   // already obtained: searches reuse it
    if (allocate == nullptr) allocate = std::malloc;
    releaseMemory = release != nullptr ? release : std::free;
    nodePool = static_cast<SearchNode *>(allocate(sizeof(SearchNode) * POOL_SLOTS));
    levelList[0] = nodePool != nullptr ? static_cast<NodeRef *>(allocate(sizeof(NodeRef) * MAX_STORED))
                                       : nullptr;
    levelList[1] = levelList[0] != nullptr
                       ? static_cast<NodeRef *>(allocate(sizeof(NodeRef) * MAX_STORED))
                       : nullptr;
    storeIndex = levelList[1] != nullptr
                     ? static_cast<std::uint64_t *>(allocate(sizeof(std::uint64_t) * STORE_MEMORY_WORDS))
                     : nullptr;
    if (storeIndex == nullptr) {
        FreeSolverMemory();
        return 0;
    }
    // The pool's contents mean nothing until a search empties it or a game fills it.
    nodeCount = 0;
    firstNode = NO_NODE;
    goalNode = NO_NODE;
    return 1;
}

void FreeSolverMemory() {
    if (releaseMemory == nullptr) return;
    if (storeIndex != nullptr) releaseMemory(storeIndex);
    if (levelList[1] != nullptr) releaseMemory(levelList[1]);
    if (levelList[0] != nullptr) releaseMemory(levelList[0]);
    if (nodePool != nullptr) releaseMemory(nodePool);
    storeIndex = nullptr;
    levelList[1] = nullptr;
    levelList[0] = nullptr;
    nodePool = nullptr;
    firstNode = NO_NODE;
    goalNode = NO_NODE;
    nodeCount = 0;
}
