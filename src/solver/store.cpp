// The store. An index entry is a state word (store.h) with bit 63 set, a free slot is 0: the
// position key and, with continuous movement only (0 otherwise), the anchor of the piece that
// moved last and the lowest cost at which the state was stored.
// With continuous movement the cost of the next move depends on the piece that moved last, so a
// position and its last-moved piece together are the state, and a state reached again more
// cheaply is stored again; the start node stands for every last-moved piece of its position.
#include "solver/store.h"

#include <cstring>

#include "solver/moves.h"
#include "solver/position_key.h"
#include "model/core_state.h"
#include "solver/solver.h"

namespace {

constexpr std::uint64_t OCCUPIED = std::uint64_t{1} << 63;
constexpr std::uint64_t COST_BITS = std::uint64_t{0x3FF} << STATE_COST_SHIFT;
constexpr std::uint64_t NO_START = ~std::uint64_t{0};   // no position key is this
static_assert(MAILBOX_CELLS <= 64, "the last-moved anchor takes 6 bits");
static_assert(NO_SOLUTION < 1024, "a cost takes 10 bits");
static_assert(2 * MAX_STORED <= (1 << STORE_INDEX_MAX_BITS), "the largest table holds MAX_STORED at half load");
static_assert(MAX_STORED <= POOL_SLOTS, "a search's nodes fit the pool");
static_assert(STATE_COST_SHIFT + 10 == 63, "the fields fill the entry below the occupied bit");

// A table grows to 2^growthBits times its size: the state index fourfold, the expanded-position
// set eightfold, so that its sizes fit the gaps that the state index's sizes leave (TableAt).
constexpr int STATE_GROWTH_BITS = 2;
constexpr int POSITION_GROWTH_BITS = 3;

// One open-addressing table of 64-bit words (0: free) inside its own part of the index memory.
struct Table {
    std::uint64_t *memory = nullptr;   // where the table of 2^k words starts at word 2^k
    std::uint64_t *gaps = nullptr;     // or null: memory whose gaps hold the smallest sizes (TableAt)
    std::uint64_t *words = nullptr;    // the current table
    int bits = 0;                      // log2 of its size
    int shift = 64;                    // 64 - bits: a hash's top `bits` bits are its slot
    std::uint64_t multiplier = 0;      // storeHashMultiplier when the table was emptied
    std::uint64_t mask = 0;            // size - 1
    int count = 0;                     // words in it
    int limit = 0;                     // count at which it grows first: three quarters full
    int growthBits = 0;                // log2 of the factor it grows by
};

Table states;      // the search states
Table positions;   // positions expanded at least once (continuous movement only)
std::uint64_t startPosition = NO_START;   // position key of the start node
// What expanding a node reads of it, side by side.
struct NodeRecord {
    PackedMasks masks;     // packed anchor masks
    std::uint64_t state;   // state word
};
static_assert(sizeof(NodeRecord) == sizeof(std::uint64_t) * STORE_RECORD_WORDS, "records fill their room");
NodeRecord *nodeRecords = nullptr;        // record of each stored node

inline std::uint64_t SlotOf(const Table &t, std::uint64_t identity) {
    return (identity * t.multiplier) >> t.shift;
}

// The state index's sizes (2^13, 2^15, ...: odd powers) leave the words from 2^j to 2^(j+1) free
// for every even j. The expanded-position set's table of 2^k words goes to the first such gap that
// holds it, at word 2^(k rounded up to even), while that lies within the index's first large page,
// which every search touches anyway: its sizes 2^13 and 2^16 both do. Larger ones, and every size
// of a table without gaps, start at word 2^k of their own memory.
static_assert(STORE_INDEX_MIN_BITS % 2 == 1 && STATE_GROWTH_BITS == 2, "the state index's sizes are odd powers of two");

std::uint64_t *TableAt(const Table &t, int bits) {
    const std::uint64_t size = std::uint64_t{1} << bits;
    const std::uint64_t gap = std::uint64_t{1} << (bits + (bits & 1));
    if (t.gaps != nullptr && (gap + size) * sizeof(std::uint64_t) <= LARGE_PAGE_BYTES) return t.gaps + gap;
    return t.memory + size;
}

void UseTable(Table &t, int bits) {
    t.bits = bits;
    t.shift = 64 - bits;
    t.mask = (std::uint64_t{1} << bits) - 1;
    t.words = TableAt(t, bits);
    t.limit = bits < STORE_INDEX_MAX_BITS ? static_cast<int>((std::uint64_t{3} << bits) / 4) : MAX_STORED * 2;
    std::memset(t.words, 0, sizeof(std::uint64_t) << bits);
}

void EmptyTable(Table &t, std::uint64_t *memory, std::uint64_t *gaps, int growthBits) {
    t.memory = memory;
    t.gaps = gaps;
    t.growthBits = growthBits;
    t.multiplier = storeHashMultiplier;
    UseTable(t, STORE_INDEX_MIN_BITS);
    t.count = 0;
}

// Makes the table 2^growthBits times larger (at most 2^STORE_INDEX_MAX_BITS): fewer words are
// moved, and fewer sizes are touched, than by doubling. Words keep their values, only their slots
// change. `identity` strips a word of what does not decide its slot.
void GrowTable(Table &t, std::uint64_t identity) {
    const std::uint64_t *old = t.words;
    const std::uint64_t oldSize = t.mask + 1;
    const int bits = t.bits + t.growthBits;
    UseTable(t, bits < STORE_INDEX_MAX_BITS ? bits : STORE_INDEX_MAX_BITS);
    for (std::uint64_t i = 0; i < oldSize; ++i) {
        const std::uint64_t entry = old[i];
        if (entry == 0) continue;
        std::uint64_t slot = SlotOf(t, entry & identity);
        while (t.words[slot] != 0) slot = (slot + 1) & t.mask;
        t.words[slot] = entry;
    }
}

// 1 when a table with one more word has to grow first.
inline int Crowded(const Table &t) { return t.count >= t.limit; }

template <bool CONTINUOUS>
inline std::uint64_t StateIdentity(std::uint64_t positionKey, int lastMoved) {
    return OCCUPIED | StateWord(positionKey, CONTINUOUS ? lastMoved : 0, 0);
}

// 1 when a big piece of the packed masks stands on the goal.
inline int GoalAmong(const PackedMasks &masks) {
    return (masks.words[0] >> (PACKED_BIG_SHIFT + GOAL_MAILBOX - MAILBOX_COLUMNS)) & 1;
}

}  // namespace

void EmptyStore() {
    EmptyTable(states, storeIndex, nullptr, STATE_GROWTH_BITS);
    EmptyTable(positions, storeIndex + STORE_INDEX_ENTRIES, storeIndex, POSITION_GROWTH_BITS);
    nodeRecords = reinterpret_cast<NodeRecord *>(storeIndex + STORE_RECORDS_AT);
    startPosition = NO_START;
}

template <bool CONTINUOUS>
void PrefetchStateUnder(std::uint64_t positionKey, int lastMoved) {
    __builtin_prefetch(&states.words[SlotOf(states, StateIdentity<CONTINUOUS>(positionKey, lastMoved))]);
}
template void PrefetchStateUnder<false>(std::uint64_t, int);
template void PrefetchStateUnder<true>(std::uint64_t, int);

std::uint64_t NodeState(NodeRef node) { return nodeRecords[node].state; }

const PackedMasks &NodeMasks(NodeRef node) { return nodeRecords[node].masks; }

SearchNode StoredNode(NodeRef node) {
    const NodeRecord &record = nodeRecords[node];
    SearchNode stored = {};
    std::uint64_t anchors[KIND_GROUPS];
    UnpackMasks(record.masks, anchors);
    // The groups in canonical order, each group's anchors ascending.
    int slot = 0;
    for (std::uint64_t group : anchors)
        for (std::uint64_t p = group; p != 0 && slot < MAX_PIECES; p &= p - 1)
            stored.piecePos[slot++] = static_cast<std::int8_t>(__builtin_ctzll(p));
    stored.lastMoved = static_cast<std::int8_t>(StateLastMoved(record.state));
    stored.cost = StateCost(record.state);
    stored.parent = UnpackParent(record.masks);
    stored.next = NO_NODE;
    return stored;
}

void WriteNodeToPool(NodeRef node) { nodePool[node] = StoredNode(node); }

// A parent is always stored before its child, so the walk ends at the start.
void WritePathToPool(NodeRef node) {
    for (NodeRef n = node; n != NO_NODE; n = UnpackParent(nodeRecords[n].masks)) WriteNodeToPool(n);
}

void PrefetchExpansion(NodeRef node) {
    __builtin_prefetch(&positions.words[SlotOf(positions, OCCUPIED | StateKey(nodeRecords[node].state))]);
}

PositionExpansion ExpandPosition(std::uint64_t positionKey, int cost) {
    const std::uint64_t identity = OCCUPIED | positionKey;
    std::uint64_t slot = SlotOf(positions, identity);
    for (std::uint64_t entry; (entry = positions.words[slot]) != 0; slot = (slot + 1) & positions.mask)
        if ((entry & ~COST_BITS) == identity) return StateCost(entry) < cost ? ExpandedCheaper : ExpandedAtCost;
    if (Crowded(positions)) {
        GrowTable(positions, ~COST_BITS);
        slot = SlotOf(positions, identity);
        while (positions.words[slot] != 0) slot = (slot + 1) & positions.mask;
    }
    positions.words[slot] = identity | StateWord(0, 0, cost);
    ++positions.count;
    return FirstExpanded;
}

template <bool CONTINUOUS>
StateLookup EnterStateUnder(std::uint64_t positionKey, int lastMoved, int cost) {
    if (lastMoved == 0) startPosition = positionKey;   // only the start has no moved piece
    else if (CONTINUOUS && positionKey == startPosition) return StateKnown;

    const std::uint64_t identity = StateIdentity<CONTINUOUS>(positionKey, lastMoved);
    const std::uint64_t word = identity | StateWord(0, 0, CONTINUOUS ? cost : 0);
    std::uint64_t *table = states.words;
    std::uint64_t slot = SlotOf(states, identity);
    for (std::uint64_t entry; (entry = table[slot]) != 0; slot = (slot + 1) & states.mask) {
        if ((entry & ~COST_BITS) != identity) continue;
        if (word >= entry) return StateKnown;   // same state, stored at most as dear: visited
        if (nodeCount >= MAX_STORED) return StateFull;
        table[slot] = word;                     // cheaper now: it is stored again
        return StateNew;
    }
    if (nodeCount >= MAX_STORED) return StateFull;
    if (Crowded(states)) {
        GrowTable(states, ~COST_BITS);
        table = states.words;
        slot = SlotOf(states, identity);
        while (table[slot] != 0) slot = (slot + 1) & states.mask;
    }
    table[slot] = word;
    ++states.count;
    return StateNew;
}
template StateLookup EnterStateUnder<false>(std::uint64_t, int, int);
template StateLookup EnterStateUnder<true>(std::uint64_t, int, int);

StateLookup EnterState(std::uint64_t positionKey, int lastMoved, int cost) {
    return activeRules.continuousMovement ? EnterStateUnder<true>(positionKey, lastMoved, cost)
                                          : EnterStateUnder<false>(positionKey, lastMoved, cost);
}

void AppendNode(std::uint64_t positionKey, const PackedMasks &masks, int lastMoved, int cost, int increment,
                NodeRef parent) {
    const NodeRef ref = static_cast<NodeRef>(nodeCount++);
    NodeRecord &record = nodeRecords[ref];
    record.state = StateWord(positionKey, lastMoved, cost);
    record.masks = WithParent(masks, parent);
    if (GoalAmong(masks)) {
        // Goals are never expanded; among goals of one cost the first stored stays.
        if (goalNode == NO_NODE || StateCost(nodeRecords[goalNode].state) > cost) {
            goalNode = ref;
            solutionLength = cost;
        }
    } else {
        const int list = increment == 0 ? currentLevel : nextLevel;
        levelList[list][levelFill[list]++] = ref;
    }
}

int StorePosition(int increment, int key, NodeRef parent) {
    const int cost = parent == NO_NODE ? 0 : nodePool[parent].cost + increment;
    std::int8_t anchors[MAX_PIECES] = {};
    EncodePosition(workBoard, pieceRanges, anchors);
    const std::uint64_t positionKey = KeyOfAnchors(anchors, pieceRanges);
    switch (EnterState(positionKey, key, cost)) {
        case StateFull: return 0;
        case StateKnown: return 1;
        case StateNew: break;
    }
    std::uint64_t groups[KIND_GROUPS] = {0, 0, 0, 0};
    const int begins[KIND_GROUPS + 1] = {pieceRanges.smallBegin, pieceRanges.verticalBegin, pieceRanges.horizontalBegin,
                                         pieceRanges.bigBegin, pieceRanges.pieceCount};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int s = begins[g]; s < begins[g + 1]; ++s) groups[g] |= std::uint64_t{1} << anchors[s];
    AppendNode(positionKey, PackMasks(groups[0], groups[1], groups[2], groups[3]), key, cost, increment, parent);
    WriteNodeToPool(static_cast<NodeRef>(nodeCount - 1));
    return 1;
}
