// The store. Without continuous movement a state is a position: the state index holds one word
// per state, its position key with bit 63 set (0: a free slot). With continuous movement the cost
// of the next move depends on the piece that moved last, so a position and its last-moved piece
// together are the state, and a state reached again more cheaply is stored again; the start node
// stands for every last-moved piece of its position, at cost 0. Then the index holds one entry per
// position instead, which keeps the costs of all its states and the cost of its first expansion,
// so that one look-up answers both what a move reaches and whether that node will ever expand.
#include "solver/store.h"

#include <array>
#include <cstring>

#include "solver/moves.h"
#include "solver/position_key.h"
#include "model/core_state.h"
#include "solver/solver.h"

namespace {

constexpr std::uint64_t OCCUPIED = std::uint64_t{1} << 63;
static_assert(MAILBOX_CELLS <= 64, "the last-moved anchor takes 6 bits");
static_assert(NO_SOLUTION < 1024, "a cost takes 10 bits");
static_assert(2 * MAX_STORED <= (1 << STORE_INDEX_MAX_BITS), "the largest table holds MAX_STORED at half load");
static_assert(MAX_STORED <= POOL_SLOTS, "a search's nodes fit the pool");
static_assert(STATE_COST_SHIFT + 10 == 63, "the fields fill the state word below the occupied bit");

// A position's entry (continuous movement). Its head word: the position key, the base (the cost at
// which a state of the position was first stored), the code of the cost of its first expansion
// (0 while it has none) and bit 63 set; 0 is a free slot. Its cost word: one code for each anchor
// cell, the cost at which the state with the piece on that cell moved last is stored (0: none).
struct PositionEntry {
    std::uint64_t head;
    std::uint64_t costs;
};
constexpr int BASE_SHIFT = POSITION_KEY_BITS;   // 10 bits
constexpr int EXPANDED_SHIFT = BASE_SHIFT + 10;  // 3 bits
constexpr std::uint64_t POSITION_IDENTITY = OCCUPIED | STATE_KEY_BITS;
static_assert(EXPANDED_SHIFT + 3 < 63, "the head's fields lie below the occupied bit");

// A cost code c stands for the cost base + c - CODE_ZERO. In a search every state of a position
// is stored at a cost from base - 1 to base + 2. Expansions come in order of cost and a move costs
// 0 or 1, so while the search expands cost L it enters costs L and L + 1 only: the base is L0 or
// L0 + 1 for the L0 of the position's first entry, and nothing later is below L0. The position's
// distance d is at most the base, each of its states lies at most at d + 1 (its piece moved out
// and back in one step), and a state is stored at its distance by the time the search expands
// that cost, so before that it is entered at most one above it: at d + 2. The codes reach three
// costs either way.
constexpr int CODE_BITS = 3;
constexpr int CODE_ZERO = 4;
constexpr int CODE_MAX = (1 << CODE_BITS) - 1;

// The place of each last-moved anchor's code in the cost word: one for each playing cell, and
// one for 0, the start's own anchor.
constexpr int START_CELL = LAYOUT_CELLS;
static_assert(CODE_BITS * (LAYOUT_CELLS + 1) <= 64, "every anchor's code fits the cost word");
constexpr auto CODE_SHIFT = [] {
    std::array<int, MAILBOX_CELLS> shifts{};
    for (int m = 0; m < MAILBOX_CELLS; ++m) {
        const int row = m / MAILBOX_COLUMNS - 1, column = m % MAILBOX_COLUMNS;
        const bool playing = row >= 0 && row < BOARD_ROWS && column < BOARD_COLUMNS;
        shifts[m] = CODE_BITS * (playing ? row * BOARD_COLUMNS + column : START_CELL);
    }
    return shifts;
}();

// A cost word with every state stored at the base.
constexpr std::uint64_t EVERY_STATE_AT_BASE = [] {
    std::uint64_t costs = 0;
    for (int cell = 0; cell <= START_CELL; ++cell) costs |= static_cast<std::uint64_t>(CODE_ZERO) << (CODE_BITS * cell);
    return costs;
}();

inline int EntryBase(std::uint64_t head) { return static_cast<int>(head >> BASE_SHIFT & 0x3FF); }
inline int ExpandedCode(std::uint64_t head) { return static_cast<int>(head >> EXPANDED_SHIFT & CODE_MAX); }
// The code of cost under base: it stands for the cost only when Codable; compared with another
// code of the same base, it orders as the costs do.
inline int CodeOf(int cost, int base) { return cost - base + CODE_ZERO; }
inline bool Codable(int code) { return static_cast<unsigned>(code - 1) < CODE_MAX; }

inline std::uint64_t HeadOf(std::uint64_t word) { return word; }
inline std::uint64_t HeadOf(const PositionEntry &entry) { return entry.head; }

// A table grows to four times its size at three quarters full.
constexpr int GROWTH_BITS = 2;

// One open-addressing table inside its own part of the index memory.
template <typename Entry>
struct Table {
    Entry *memory = nullptr;           // where the table of 2^k entries starts at entry 2^k
    Entry *entries = nullptr;          // the current table
    int bits = 0;                      // log2 of its size
    int shift = 64;                    // 64 - bits: a hash's top `bits` bits are its slot
    std::uint64_t multiplier = 0;      // storeHashMultiplier when the table was emptied
    std::uint64_t mask = 0;            // size - 1
    int count = 0;                     // entries in it
    int limit = 0;                     // count at which it grows first
    std::uint64_t identity = 0;        // the bits of a head that decide its slot
};

Table<std::uint64_t> states;       // the search states, without continuous movement
Table<PositionEntry> positions;    // the positions and their states, with continuous movement
// What expanding a node reads of it, side by side.
struct NodeRecord {
    PackedMasks masks;     // packed anchor masks
    std::uint64_t state;   // state word
};
static_assert(sizeof(NodeRecord) == sizeof(std::uint64_t) * STORE_RECORD_WORDS, "records fill their room");
NodeRecord *nodeRecords = nullptr;        // record of each stored node

template <typename Entry>
inline std::uint64_t SlotOf(const Table<Entry> &t, std::uint64_t identity) {
    return (identity * t.multiplier) >> t.shift;
}

template <typename Entry>
void UseTable(Table<Entry> &t, int bits) {
    t.bits = bits;
    t.shift = 64 - bits;
    t.mask = (std::uint64_t{1} << bits) - 1;
    t.entries = t.memory + (std::uint64_t{1} << bits);
    t.limit = bits < STORE_INDEX_MAX_BITS ? static_cast<int>((std::uint64_t{3} << bits) / 4) : MAX_STORED * 2;
    std::memset(static_cast<void *>(t.entries), 0, sizeof(Entry) << bits);
}

template <typename Entry>
void EmptyTable(Table<Entry> &t, std::uint64_t identity) {
    t.memory = reinterpret_cast<Entry *>(storeIndex);
    t.identity = identity;
    t.multiplier = storeHashMultiplier;
    UseTable(t, STORE_INDEX_MIN_BITS);
    t.count = 0;
}

// Makes the table four times larger (at most 2^STORE_INDEX_MAX_BITS): fewer entries are moved,
// and fewer sizes are touched, than by doubling. Entries keep their values, only their slots change.
template <typename Entry>
void GrowTable(Table<Entry> &t) {
    const Entry *old = t.entries;
    const std::uint64_t oldSize = t.mask + 1;
    const int bits = t.bits + GROWTH_BITS;
    UseTable(t, bits < STORE_INDEX_MAX_BITS ? bits : STORE_INDEX_MAX_BITS);
    for (std::uint64_t i = 0; i < oldSize; ++i) {
        const std::uint64_t head = HeadOf(old[i]);
        if (head == 0) continue;
        std::uint64_t slot = SlotOf(t, head & t.identity);
        while (HeadOf(t.entries[slot]) != 0) slot = (slot + 1) & t.mask;
        t.entries[slot] = old[i];
    }
}

// The free slot for a new entry of identity, which the probe from its slot ended on: after growing
// first when the table is full, where the entry goes now.
template <typename Entry>
std::uint64_t FreeSlotFor(Table<Entry> &t, std::uint64_t identity, std::uint64_t slot) {
    if (t.count < t.limit) return slot;
    GrowTable(t);
    slot = SlotOf(t, identity);
    while (HeadOf(t.entries[slot]) != 0) slot = (slot + 1) & t.mask;
    return slot;
}

// 1 when a big piece of the packed masks stands on the goal.
inline int GoalAmong(const PackedMasks &masks) {
    return (masks.words[0] >> (PACKED_BIG_SHIFT + GOAL_MAILBOX - MAILBOX_COLUMNS)) & 1;
}

}  // namespace

void EmptyStore() {
    // A search uses one of the two tables, which share the index memory.
    if (activeRules.continuousMovement) EmptyTable(positions, POSITION_IDENTITY);
    else EmptyTable(states, ~std::uint64_t{0});
    nodeRecords = reinterpret_cast<NodeRecord *>(storeIndex + STORE_RECORDS_AT);
}

template <bool CONTINUOUS>
void PrefetchStateUnder(std::uint64_t positionKey) {
    if constexpr (CONTINUOUS) __builtin_prefetch(&positions.entries[SlotOf(positions, OCCUPIED | positionKey)]);
    else __builtin_prefetch(&states.entries[SlotOf(states, OCCUPIED | positionKey)]);
}
template void PrefetchStateUnder<false>(std::uint64_t);
template void PrefetchStateUnder<true>(std::uint64_t);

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
    __builtin_prefetch(&positions.entries[SlotOf(positions, OCCUPIED | StateKey(nodeRecords[node].state))]);
}

namespace {

// The entry of the position whose head has identity, or null; the probe's last slot (then free)
// is left in slot.
inline PositionEntry *FindPosition(std::uint64_t identity, std::uint64_t &slot) {
    for (slot = SlotOf(positions, identity); positions.entries[slot].head != 0; slot = (slot + 1) & positions.mask)
        if ((positions.entries[slot].head & POSITION_IDENTITY) == identity) return &positions.entries[slot];
    return nullptr;
}

StateLookup EnterPlainState(std::uint64_t positionKey) {
    const std::uint64_t identity = OCCUPIED | positionKey;
    std::uint64_t slot = SlotOf(states, identity);
    for (std::uint64_t entry; (entry = states.entries[slot]) != 0; slot = (slot + 1) & states.mask)
        if (entry == identity) return StateKnown;
    if (nodeCount >= MAX_STORED) return StateFull;
    slot = FreeSlotFor(states, identity, slot);
    states.entries[slot] = identity;
    ++states.count;
    return StateNew;
}

StateLookup EnterPositionState(std::uint64_t positionKey, int lastMoved, int cost) {
    const std::uint64_t identity = OCCUPIED | positionKey;
    const int shift = CODE_SHIFT[lastMoved];
    std::uint64_t slot;
    if (PositionEntry *entry = FindPosition(identity, slot)) {
        const int code = CodeOf(cost, EntryBase(entry->head));
        const int stored = static_cast<int>(entry->costs >> shift & CODE_MAX);
        if (stored != 0 && stored <= code) return StateKnown;   // at most as dear: visited
        // New, or cheaper now: it is stored (again). A cost out of the codes' reach cannot occur in
        // a search (above); it is refused like a full store rather than kept wrong.
        if (nodeCount >= MAX_STORED || !Codable(code)) return StateFull;
        entry->costs += static_cast<std::uint64_t>(code - stored) << shift;
        const int expanded = ExpandedCode(entry->head);
        return expanded != 0 && expanded < code ? StateNewExpanded : StateNew;
    }
    if (nodeCount >= MAX_STORED) return StateFull;
    slot = FreeSlotFor(positions, identity, slot);
    // The start (the only node with no moved piece) stands for every state of its position.
    positions.entries[slot] = {identity | static_cast<std::uint64_t>(cost) << BASE_SHIFT,
                               lastMoved == 0 ? EVERY_STATE_AT_BASE : static_cast<std::uint64_t>(CODE_ZERO) << shift};
    ++positions.count;
    return StateNew;
}

}  // namespace

PositionExpansion ExpandPosition(std::uint64_t positionKey, int cost) {
    std::uint64_t slot;
    PositionEntry *entry = FindPosition(OCCUPIED | positionKey, slot);
    // A node's position always holds its state, and its cost is Codable, as it was stored under
    // this base; should either not be, the expansion is not recorded and every expansion of the
    // position is full, which is always exact.
    if (entry == nullptr) return FirstExpanded;
    const int code = CodeOf(cost, EntryBase(entry->head));
    const int expanded = ExpandedCode(entry->head);
    if (expanded != 0) return expanded < code ? ExpandedCheaper : ExpandedAtCost;
    if (Codable(code)) entry->head |= static_cast<std::uint64_t>(code) << EXPANDED_SHIFT;
    return FirstExpanded;
}

template <bool CONTINUOUS>
StateLookup EnterStateUnder(std::uint64_t positionKey, int lastMoved, int cost) {
    if constexpr (CONTINUOUS) return EnterPositionState(positionKey, lastMoved, cost);
    else return EnterPlainState(positionKey);
}
template StateLookup EnterStateUnder<false>(std::uint64_t, int, int);
template StateLookup EnterStateUnder<true>(std::uint64_t, int, int);

StateLookup EnterState(std::uint64_t positionKey, int lastMoved, int cost) {
    return activeRules.continuousMovement ? EnterStateUnder<true>(positionKey, lastMoved, cost)
                                          : EnterStateUnder<false>(positionKey, lastMoved, cost);
}

void AppendNode(std::uint64_t positionKey, const PackedMasks &masks, int lastMoved, int cost, int increment,
                NodeRef parent, int queued) {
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
    } else if (queued) {
        const int list = increment == 0 ? currentLevel : nextLevel;
        levelList[list][levelFill[list]++] = ref;
    }
}

int StorePosition(int increment, int key, NodeRef parent) {
    const int cost = parent == NO_NODE ? 0 : nodePool[parent].cost + increment;
    std::int8_t anchors[MAX_PIECES] = {};
    EncodePosition(workBoard, pieceRanges, anchors);
    const std::uint64_t positionKey = KeyOfAnchors(anchors, pieceRanges);
    const StateLookup lookup = EnterState(positionKey, key, cost);
    if (lookup == StateFull) return 0;
    if (lookup == StateKnown) return 1;
    std::uint64_t groups[KIND_GROUPS] = {0, 0, 0, 0};
    const int begins[KIND_GROUPS + 1] = {pieceRanges.smallBegin, pieceRanges.verticalBegin, pieceRanges.horizontalBegin,
                                         pieceRanges.bigBegin, pieceRanges.pieceCount};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int s = begins[g]; s < begins[g + 1]; ++s) groups[g] |= std::uint64_t{1} << anchors[s];
    AppendNode(positionKey, PackMasks(groups[0], groups[1], groups[2], groups[3]), key, cost, increment, parent,
               lookup == StateNew);
    WriteNodeToPool(static_cast<NodeRef>(nodeCount - 1));
    return 1;
}
