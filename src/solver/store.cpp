// The store: the node records in storing order and the index table of the active rules
// (store_tables.h), the operations that enter states and append nodes, and what the path and the
// tests read of a stored node.
#include "solver/store.h"

#include <cstring>

#include "solver/position_key.h"
#include "solver/rule_arguments.h"
#include "solver/search_context.h"
#include "solver/solver.h"
#include "solver/store_tables.h"
#include "solver/test_access.h"

namespace {

// A table grows at half full, to sixteen times its size the first time (2^12 to 2^16 entries),
// then fourfold. The first size serves the smallest searches with little to clear; the classic
// searches' table ends a third full, and no table is ever more than half full, so look-ups walk
// short runs; fewer entries are moved, and fewer sizes touched, than by doubling.
constexpr int FIRST_GROWTH_BITS = 4;
constexpr int GROWTH_BITS = 2;

// The entries a table of 2^bits entries holds before it grows: half; the largest never grows.
int EntryLimit(int bits) {
    return bits < STORE_INDEX_MAX_BITS ? static_cast<int>((std::uint64_t{1} << bits) / 2) : MAX_STORED * 2;
}

// Where the table of 2^bits entries lies in the index memory (store.h).
template <typename Entry>
Entry *SizeStart(Entry *memory, int bits) {
    const std::uint64_t entries = std::uint64_t{1} << bits;
    if (2 * sizeof(Entry) * entries <= LARGE_PAGE_BYTES) return memory + entries;
    return memory + STORE_LARGER_SIZES_AT * sizeof(std::uint64_t) / sizeof(Entry) + entries;
}

template <typename Entry>
void UseTable(Table<Entry> &t, int bits) {
    t.bits = bits;
    t.mask = (std::uint64_t{1} << bits) - 1;
    t.entries = SizeStart(t.memory, bits);
    std::memset(static_cast<void *>(t.entries), 0, sizeof(Entry) << bits);
}

template <typename Entry>
void EmptyTable(Table<Entry> &t, std::uint64_t *storeIndex) {
    t.memory = reinterpret_cast<Entry *>(storeIndex);
    t.multiplier = storeHashMultiplier;
    UseTable(t, STORE_INDEX_MIN_BITS);
    t.room = EntryLimit(STORE_INDEX_MIN_BITS);
    t.recordedSlotsFrom = 0;
}

}   // namespace

template <typename Entry>
Table<Entry> GrownTable(Table<Entry> t) {
    const Entry *old = t.entries;
    const std::uint64_t oldSize = t.mask + 1;
    const int oldBits = t.bits;
    const int bits = oldBits + (oldBits == STORE_INDEX_MIN_BITS ? FIRST_GROWTH_BITS : GROWTH_BITS);
    UseTable(t, bits < STORE_INDEX_MAX_BITS ? bits : STORE_INDEX_MAX_BITS);
    t.room += EntryLimit(t.bits) - EntryLimit(oldBits);
    for (std::uint64_t i = 0; i < oldSize; ++i) {
        const std::uint64_t head = HeadOf(old[i]);
        if (head == 0) continue;
        std::uint64_t slot = SlotOf(t, head & STATE_KEY_BITS);
        while (HeadOf(t.entries[slot]) != 0) slot = (slot + 1) & t.mask;
        t.entries[slot] = old[i];
    }
    return t;
}
template Table<std::uint64_t> GrownTable(Table<std::uint64_t>);
template Table<PositionEntry> GrownTable(Table<PositionEntry>);

void EmptyStore(SearchContext &s) {
    // A search uses one of the two tables, which share the index memory.
    if (s.board.activeRules.continuousMovement) EmptyTable(s.positions, s.storeIndex);
    else EmptyTable(s.states, s.storeIndex);
    s.nodeRecords = reinterpret_cast<NodeRecord *>(s.storeIndex + STORE_RECORDS_AT);
}

SearchNode StoredNode(const SearchContext &s, NodeRef node) {
    const NodeRecord &record = s.nodeRecords[node];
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

void WriteNodeToPool(SearchContext &s, NodeRef node) { s.nodePool[node] = StoredNode(s, node); }

// A parent is always stored before its child, so each walk ends at the start.
void WritePathToPool(SearchContext &s, NodeRef node) {
    NodeRef last = 0;   // the slot of node: the moves from the start to it
    for (NodeRef n = UnpackParent(s.nodeRecords[node].masks); n != NO_NODE; n = UnpackParent(s.nodeRecords[n].masks))
        ++last;
    NodeRef n = node;
    for (NodeRef slot = last + 1; slot-- > 0; n = UnpackParent(s.nodeRecords[n].masks)) {
        s.nodePool[slot] = StoredNode(s, n);
        s.nodePool[slot].parent = slot > 0 ? slot - 1 : NO_NODE;
    }
    s.firstNode = 0;
    s.goalNode = last;
}

PositionExpansion ExpandPosition(SearchContext &s, std::uint64_t positionKey, int cost) {
    return ExpandPositionIn(s.positions, positionKey, cost);
}

StateLookup EnterState(SearchContext &s, std::uint64_t positionKey, int lastMoved, int cost) {
    std::uint64_t slot;   // where the position's entry is: not needed here
    return s.board.activeRules.continuousMovement
               ? EnterPositionState(s.positions, positionKey, lastMoved, cost, s.nodeCount, slot)
               : EnterPlainState(s.states, positionKey, s.nodeCount);
}

namespace {

template <bool C>
int StorePositionUnder(SearchContext &s, int increment, int key, NodeRef parent) {
    const int cost = parent == NO_NODE ? 0 : s.nodePool[parent].cost + increment;
    std::int8_t anchors[MAX_PIECES] = {};
    EncodePosition(s.board.workBoard, s.pieceRanges, anchors);
    const std::uint64_t positionKey = KeyOfAnchors(anchors, s.pieceRanges);
    StoreCursor<C> cursor;
    cursor.Load(s);
    const StateLookup lookup = cursor.Enter(positionKey, key, cost);
    if (lookup == StateFull) return 0;
    if (lookup == StateKnown) return 1;
    std::uint64_t groups[KIND_GROUPS] = {0, 0, 0, 0};
    const int begins[KIND_GROUPS + 1] = {s.pieceRanges.smallBegin, s.pieceRanges.verticalBegin,
                                         s.pieceRanges.horizontalBegin, s.pieceRanges.bigBegin,
                                         s.pieceRanges.pieceCount};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int k = begins[g]; k < begins[g + 1]; ++k) groups[g] |= std::uint64_t{1} << anchors[k];
    cursor.Append(positionKey, WithParent(PackMasks(groups[0], groups[1], groups[2], groups[3]), parent), key, cost,
                  increment, lookup == StateNew);
    cursor.Save(s);
    WriteNodeToPool(s, static_cast<NodeRef>(s.nodeCount - 1));
    return 1;
}

}   // namespace

int StorePosition(SearchContext &s, int increment, int key, NodeRef parent) {
    return WithRuleArguments(s.board.activeRules,
                             [&]<bool C, bool P>() { return StorePositionUnder<C>(s, increment, key, parent); });
}
