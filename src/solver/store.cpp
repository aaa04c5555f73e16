// The visited-position store. A slot is free when its cost is EMPTY_SLOT; nothing is removed
// during a search, and at most MAX_STORED of the POOL_SLOTS slots are used, so a probe always ends.
#include "solver/store.h"

#include <bit>
#include <cstring>

#include "solver/moves.h"
#include "solver/search_state.h"
#include "solver/solver.h"

std::uint32_t PositionHash(const std::int8_t *anchors, const PieceRanges &ranges) {
    const int begins[5] = {ranges.smallBegin, ranges.verticalBegin, ranges.horizontalBegin,
                           ranges.bigBegin, ranges.pieceCount};
    std::uint32_t sum = 0;
    for (int kind = 0; kind < 4; ++kind) {
        std::uint32_t product = 1;
        for (int s = begins[kind]; s < begins[kind + 1]; ++s)
            product *= static_cast<std::uint32_t>(anchors[s]);
        sum += product;
    }
    return sum % static_cast<std::uint32_t>(POOL_SLOTS);
}

namespace {

// The 15 anchors and the key byte as two 64-bit words, the words masked to the first pieceCount
// bytes: the probe loop compares positions with two integer compares instead of a memcmp call.
struct AnchorWords {
    std::uint64_t low, high;
};

inline AnchorWords LoadAnchors(const std::int8_t *bytes16) {
    AnchorWords w;
    std::memcpy(&w.low, bytes16, 8);
    std::memcpy(&w.high, bytes16 + 8, 8);
    return w;
}

inline AnchorWords MaskFor(int count) {
    const auto mask = [](int bytes) -> std::uint64_t {
        return bytes <= 0 ? 0 : bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
    };
    return {mask(count), mask(count - 8)};   // little-endian: byte k is bits 8k .. 8k + 7
}
static_assert(std::endian::native == std::endian::little, "MaskFor assumes little-endian words");

// With continuous movement the cost of the next move depends on the piece that moved last, so a
// position and its lastMoved together are the state; the start node stands for every lastMoved.
inline int CountsAsVisited(const SearchNode &entry, int key, int cost) {
    if (!activeRules.continuousMovement) return 1;
    return entry.lastMoved == 0 || (entry.lastMoved == key && entry.cost <= cost);
}

}  // namespace

int StorePosition(int increment, int key, NodeRef parent) {
    const int cost = parent == NO_NODE ? 0 : nodePool[parent].cost + increment;
    std::int8_t anchors[MAX_PIECES + 1] = {};   // one spare byte for the 16-byte load
    EncodePosition(workBoard, pieceRanges, anchors);
    const int count = pieceRanges.pieceCount;
    const AnchorWords mask = MaskFor(count);
    const AnchorWords wanted = LoadAnchors(anchors);

    std::uint32_t slot = PositionHash(anchors, pieceRanges);
    while (nodePool[slot].cost != EMPTY_SLOT) {
        const SearchNode &entry = nodePool[slot];
        const AnchorWords held = LoadAnchors(entry.piecePos);   // piecePos and lastMoved: 16 bytes
        const int same = ((held.low ^ wanted.low) & mask.low) == 0 && ((held.high ^ wanted.high) & mask.high) == 0;
        if (same && CountsAsVisited(entry, key, cost)) return 1;
        slot += PROBE_STEP;
        if (slot >= static_cast<std::uint32_t>(POOL_SLOTS)) slot -= POOL_SLOTS;
    }
    if (nodeCount >= MAX_STORED) return 0;

    SearchNode &node = nodePool[slot];
    for (int s = 0; s < count; ++s) node.piecePos[s] = anchors[s];
    node.parent = parent;
    node.lastMoved = static_cast<std::int8_t>(key);
    node.cost = cost;
    ++nodeCount;

    if (BoardIsSolved(workBoard)) {
        // Goals are never expanded; among goals of one cost the first stored stays.
        if (goalNode == NO_NODE || nodePool[goalNode].cost > cost) {
            goalNode = slot;
            solutionLength = cost;
        }
    } else {
        const int list = increment == 0 ? currentLevel : nextLevel;
        levelList[list][levelFill[list]++] = slot;
    }
    return 1;
}
