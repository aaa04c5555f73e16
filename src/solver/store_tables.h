// The store's index tables and node records, and the look-ups on them. The store's operations
// (store.cpp) run them on the tables themselves; the level pass (successors.cpp) runs them on a
// copy of a table's hot fields held in locals, so that its stores into node records and level
// lists never make the compiler read those fields again. Without continuous movement a state is a
// position: the state table holds one word per state, its position key with bit 63 set (0: a free
// slot). With continuous movement the cost of the next move depends on the piece that moved last,
// so a position and its last-moved piece together are the state, and a state reached again more
// cheaply is stored again; the start node stands for every last-moved piece of its position, at
// cost 0. Then the table holds one entry per position instead, which keeps the costs of all its
// states and the cost of its first expansion, so that one look-up answers both what a move
// reaches and whether that node will ever expand.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "model/board.h"
#include "solver/node_masks.h"
#include "solver/solver.h"
#include "solver/store.h"

constexpr std::uint64_t OCCUPIED = std::uint64_t{1} << 63;
static_assert(2 * MAX_STORED <= (1 << STORE_INDEX_MAX_BITS), "the largest table holds MAX_STORED at half load");
static_assert(MAX_STORED <= POOL_SLOTS, "a search's nodes fit the pool");
static_assert(STATE_COST_SHIFT + COST_BITS == 63, "the fields fill the state word below the occupied bit");
static_assert(STORE_INDEX_MIN_BITS <= PACKED_SLOT_BITS, "the first table's slots fit a record");

// A position's entry (continuous movement). Its head word: the position key, the base (the cost at
// which a state of the position was first stored), the code of the cost of its first expansion
// (0 while it has none) and bit 63 set; 0 is a free slot. Its cost word: one code for each anchor
// cell, the cost at which the state with the piece on that cell moved last is stored (0: none).
struct PositionEntry {
    std::uint64_t head;
    std::uint64_t costs;
};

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
constexpr int CODE_MAX = static_cast<int>(LowBits(CODE_BITS));

constexpr int BASE_SHIFT = POSITION_KEY_BITS;            // COST_BITS: the base
constexpr int EXPANDED_SHIFT = BASE_SHIFT + COST_BITS;   // CODE_BITS: the first expansion's code
static_assert(EXPANDED_SHIFT + CODE_BITS < 63, "the head's fields lie below the occupied bit");

// The place of each last-moved anchor's code in the cost word: one for each playing cell, and
// one for 0, the start's own anchor.
constexpr int START_CELL = LAYOUT_CELLS;
static_assert(CODE_BITS * (LAYOUT_CELLS + 1) <= 64, "every anchor's code fits the cost word");
constexpr auto CODE_SHIFT = [] {
    std::array<std::uint8_t, MAILBOX_CELLS> shifts{};
    for (int m = 0; m < MAILBOX_CELLS; ++m) {
        const int place = mailboxToCell[m] != NO_CELL ? mailboxToCell[m] : START_CELL;
        shifts[m] = static_cast<std::uint8_t>(CODE_BITS * place);
    }
    return shifts;
}();

// A cost word with every state stored at the base.
constexpr std::uint64_t EVERY_STATE_AT_BASE = [] {
    std::uint64_t costs = 0;
    for (int cell = 0; cell <= START_CELL; ++cell) costs |= static_cast<std::uint64_t>(CODE_ZERO) << (CODE_BITS * cell);
    return costs;
}();

inline int EntryBase(std::uint64_t head) { return static_cast<int>(head >> BASE_SHIFT & COST_MASK); }
inline int ExpandedCode(std::uint64_t head) { return static_cast<int>(head >> EXPANDED_SHIFT & CODE_MAX); }
// The code of cost under base: it stands for the cost only when Codable; compared with another
// code of the same base, it orders as the costs do.
inline int CodeOf(int cost, int base) { return cost - base + CODE_ZERO; }
inline bool Codable(int code) { return static_cast<unsigned>(code - 1) < CODE_MAX; }

inline std::uint64_t HeadOf(std::uint64_t word) { return word; }
inline std::uint64_t HeadOf(const PositionEntry &entry) { return entry.head; }

// One open-addressing table inside its own part of the index memory.
template <typename Entry>
struct Table {
    Entry *memory = nullptr;        // the index memory, which holds every size (store.h)
    Entry *entries = nullptr;       // the current table
    int bits = 0;                   // log2 of its size
    std::uint64_t multiplier = 0;   // storeHashMultiplier (test_access.h) when the table was emptied
    std::uint64_t mask = 0;         // size - 1
    int room = 0;                   // entries it takes before it grows
    // The first node whose record holds its position's slot in this table (PACKED_SLOT_SHIFT):
    // entries move only when the table grows, and slots fit the record while it is small enough.
    NodeRef recordedSlotsFrom = 0;
};
// recordedSlotsFrom of a table too large for its slots to fit a record.
constexpr NodeRef NO_RECORDED_SLOTS = POOL_SLOTS;

// What expanding a node reads of it, side by side.
struct NodeRecord {
    PackedMasks masks;     // packed anchor masks, parent and way back
    std::uint64_t state;   // state word
};
static_assert(sizeof(NodeRecord) == sizeof(std::uint64_t) * STORE_RECORD_WORDS, "records fill their room");

// The tables themselves, states, positions and nodeRecords: fields of the SearchContext.

// The slot where the probe for a position key begins, in a table of that hash multiplier and mask:
// the low bits of the hash's top STORE_INDEX_MAX_BITS bits. The shift is the same for every size,
// so that it is a constant.
constexpr int HASH_SHIFT = 64 - STORE_INDEX_MAX_BITS;
inline std::uint64_t SlotOf(std::uint64_t positionKey, std::uint64_t multiplier, std::uint64_t mask) {
    return (positionKey * multiplier) >> HASH_SHIFT & mask;
}
template <typename Entry>
inline std::uint64_t SlotOf(const Table<Entry> &t, std::uint64_t positionKey) {
    return SlotOf(positionKey, t.multiplier, t.mask);
}

// The table grown to its next size, its entries moved there (they keep their values). Taken and
// given by value, so that a table held in locals never has its address taken.
template <typename Entry>
[[gnu::noinline]] Table<Entry> GrownTable(Table<Entry> t);

// The free slot for a new entry of the position key, which the probe from its slot ended on:
// after growing first when the table is full, where the entry goes now.
template <typename Entry>
inline std::uint64_t FreeSlotFor(Table<Entry> &t, std::uint64_t positionKey, std::uint64_t slot) {
    if (t.room > 0) [[likely]]
        return slot;
    t = GrownTable(t);
    slot = SlotOf(t, positionKey);
    while (HeadOf(t.entries[slot]) != 0) slot = (slot + 1) & t.mask;
    return slot;
}

// The entry of the position, or null; the probe's last slot (then free) is left in slot. Only an
// occupied head is compared, so its key bits alone tell. HASHED: `slot` holds SlotOf already.
template <bool HASHED = false>
inline PositionEntry *FindPosition(const Table<PositionEntry> &t, std::uint64_t positionKey, std::uint64_t &slot) {
    for (slot = HASHED ? slot : SlotOf(t, positionKey); t.entries[slot].head != 0; slot = (slot + 1) & t.mask)
        if ((t.entries[slot].head & STATE_KEY_BITS) == positionKey) return &t.entries[slot];
    return nullptr;
}

// The look-up of a state under the visited rule; a new one is entered when `stored` nodes leave
// room for it (StateLookup, store.h). A known state is recognised also when the store is full.
inline StateLookup EnterPlainState(Table<std::uint64_t> &t, std::uint64_t positionKey, int stored) {
    const std::uint64_t identity = OCCUPIED | positionKey;
    std::uint64_t slot = SlotOf(t, positionKey);
    for (std::uint64_t entry; (entry = t.entries[slot]) != 0; slot = (slot + 1) & t.mask)
        if (entry == identity) return StateKnown;
    if (stored >= MAX_STORED) return StateFull;
    slot = FreeSlotFor(t, positionKey, slot);
    t.entries[slot] = identity;
    --t.room;
    return StateNew;
}

// The same with continuous movement; `slot` is left on the position's entry unless the result is
// StateFull. AT_SLOT: the position's entry is known to be at `slot` already; HASHED: `slot` holds
// SlotOf already.
template <bool AT_SLOT = false, bool HASHED = false>
inline StateLookup EnterPositionState(Table<PositionEntry> &t, std::uint64_t positionKey, int lastMoved, int cost,
                                      int stored, std::uint64_t &slot) {
    const int shift = CODE_SHIFT[lastMoved];
    if (PositionEntry *entry = AT_SLOT ? &t.entries[slot] : FindPosition<HASHED>(t, positionKey, slot)) {
        const int code = CodeOf(cost, EntryBase(entry->head));
        const int known = static_cast<int>(entry->costs >> shift & CODE_MAX);
        if (known != 0 && known <= code) return StateKnown;   // at most as dear: visited
        // New, or cheaper now: it is stored (again). A cost out of the codes' reach cannot occur in
        // a search (above); it is refused like a full store rather than kept wrong.
        if (stored >= MAX_STORED || !Codable(code)) return StateFull;
        entry->costs += static_cast<std::uint64_t>(code - known) << shift;
        const int expanded = ExpandedCode(entry->head);
        return expanded != 0 && expanded < code ? StateNewExpanded : StateNew;
    }
    if (stored >= MAX_STORED) return StateFull;
    if (t.room <= 0) [[unlikely]] {
        // The table grows: the slots of the nodes stored so far no longer hold.
        slot = FreeSlotFor(t, positionKey, slot);
        t.recordedSlotsFrom = t.bits <= PACKED_SLOT_BITS ? static_cast<NodeRef>(stored) : NO_RECORDED_SLOTS;
    }
    // The start (the only node with no moved piece) stands for every state of its position.
    t.entries[slot] = {OCCUPIED | positionKey | static_cast<std::uint64_t>(cost) << BASE_SHIFT,
                       lastMoved == 0 ? EVERY_STATE_AT_BASE : static_cast<std::uint64_t>(CODE_ZERO) << shift};
    --t.room;
    return StateNew;
}

// The same from `slot`, which holds SlotOf already. Where the probe's first slot holds the
// position's entry or is free (four look-ups in five in the classic searches), a known and a new
// position take one path, their values selected without a branch: the look-up finds either about
// as often as the other, in no order a branch could learn.
inline StateLookup EnterHashedPositionState(Table<PositionEntry> &t, std::uint64_t positionKey, int lastMoved, int cost,
                                            int stored, std::uint64_t &slot) {
    const std::uint64_t identity = OCCUPIED | positionKey;
    // The probe goes on while its slot holds another position's entry. Of the compared bits'
    // difference from the identity, the position's entry leaves 0, a free slot the identity (bit
    // 63 set), another position's entry a key difference (bit 63 clear, not 0): only then is the
    // difference less 1 not negative (one test, not one for each). A move's position holds a
    // piece, so its key is not 0.
    std::uint64_t head = t.entries[slot].head;
    // (clang-format 14 indents a block after the attribute one level too deep.)
    // clang-format off
    while (static_cast<std::int64_t>(((head ^ identity) & (OCCUPIED | STATE_KEY_BITS)) - 1) >= 0) [[unlikely]] {
        slot = (slot + 1) & t.mask;
        head = t.entries[slot].head;
    }
    // clang-format on
    // A free slot is read as the entry it is to hold, selected by a mask (written as a choice, it
    // was compiled to a branch): the position at this cost as its base, nothing expanded, no state
    // stored (a free slot's costs are 0). The start is never entered here.
    const std::uint64_t found = static_cast<std::uint64_t>(static_cast<std::int64_t>(head) >> 63);   // all ones or 0
    const int entering = 1 + static_cast<int>(found);
    head |= (identity | static_cast<std::uint64_t>(cost) << BASE_SHIFT) & ~found;
    const std::uint64_t costs = t.entries[slot].costs;
    const int code = CodeOf(cost, EntryBase(head));
    const int shift = CODE_SHIFT[lastMoved];
    const int known = static_cast<int>(costs >> shift & CODE_MAX);
    // At most as dear: visited (known from 1 to code: neither difference negative, one test).
    if (((known - 1) | (code - known)) >= 0) return StateKnown;
    // New, or cheaper now (as in EnterPositionState).
    if (stored >= MAX_STORED || !Codable(code)) return StateFull;
    // A new entry in a table without room: it grows (room is never negative, so one comparison).
    if (t.room < entering) [[unlikely]] {
        slot = FreeSlotFor(t, positionKey, slot);
        t.recordedSlotsFrom = t.bits <= PACKED_SLOT_BITS ? static_cast<NodeRef>(stored) : NO_RECORDED_SLOTS;
    }
    t.entries[slot] = {head, costs + (static_cast<std::uint64_t>(code - known) << shift)};
    t.room -= entering;
    // Expanded from 1 to code - 1 (code is Codable here).
    return static_cast<unsigned>(ExpandedCode(head) - 1) < static_cast<unsigned>(code - 1) ? StateNewExpanded
                                                                                           : StateNew;
}

// What expanding a node of the position of entry at cost can reach anew (PositionExpansion,
// store.h); a first expansion is recorded.
inline PositionExpansion ExpandEntry(PositionEntry *entry, int cost) {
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

inline PositionExpansion ExpandPositionIn(Table<PositionEntry> &t, std::uint64_t positionKey, int cost) {
    std::uint64_t slot;
    return ExpandEntry(FindPosition(t, positionKey, slot), cost);
}

// 1 when a big piece of the packed masks stands on the goal.
inline int GoalAmong(const PackedMasks &masks) {
    return (masks.words[0] >> (PACKED_BIG_SHIFT + GOAL_MAILBOX - MAILBOX_COLUMNS)) & 1;
}

// A member that takes no room, for what only some instances of a template hold.
struct NoField {};

// The hot values of a search, held in locals for one level pass or one node: the index table of
// the rules (C: continuous movement), the node records and their count, the two level lists and
// the best goal. Nothing outside reads them meanwhile; Save hands them back.
template <bool C>
struct StoreCursor {
    using Entry = std::conditional_t<C, PositionEntry, std::uint64_t>;
    Table<Entry> table;
    NodeRecord *records;
    int count;                 // nodeCount
    NodeRef *current, *next;   // the list being read and the one for the next cost
    int currentFill, nextFill;
    NodeRef goal;   // goalNode
    int goalCost;   // solutionLength
    // With continuous movement, the slot of the position Enter last found.
    [[no_unique_address]] std::conditional_t<C, std::uint64_t, NoField> slot{};

    // From the search's context and back to it (defined in search_context.h).
    void Load(const SearchContext &s);
    void Save(SearchContext &s) const;

    // Hints the processor to load the entry of the position of node (continuous movement), at its
    // recorded slot. A slot no longer valid only makes the hint useless: a prefetch never faults.
    void PrefetchPosition(NodeRef node) const { __builtin_prefetch(&table.entries[UnpackSlot(records[node].masks)]); }

    // What expanding node can reach anew (continuous movement; PositionExpansion, store.h).
    PositionExpansion ExpandNodePosition(NodeRef node) {
        const std::uint64_t state = records[node].state;
        if (node >= table.recordedSlotsFrom) [[likely]]
            return ExpandEntry(&table.entries[UnpackSlot(records[node].masks)], StateCost(state));
        return ExpandPositionIn(table, StateKey(state), StateCost(state));
    }

    // The same for a position whose entry is at slot `at` (continuous movement).
    StateLookup EnterAt(std::uint64_t at, std::uint64_t positionKey, int lastMoved, int cost) {
        if constexpr (C) {
            slot = at;
            return EnterPositionState<true>(table, positionKey, lastMoved, cost, count, slot);
        } else return Enter(positionKey, lastMoved, cost);
    }

    // The same from `hashed`, the slot SlotOf gives the position key in this table (continuous
    // movement).
    StateLookup EnterHashed(std::uint64_t hashed, std::uint64_t positionKey, int lastMoved, int cost) {
        if constexpr (C) {
            slot = hashed;
            return EnterHashedPositionState(table, positionKey, lastMoved, cost, count, slot);
        } else return Enter(positionKey, lastMoved, cost);
    }

    StateLookup Enter(std::uint64_t positionKey, int lastMoved, int cost) {
        if constexpr (C) return EnterPositionState(table, positionKey, lastMoved, cost, count, slot);
        else return EnterPlainState(table, positionKey, count);
    }

    // Appends the record of a state Enter reported new: positionKey and its anchor masks (with
    // its parent and way back; with continuous movement the slot Enter found is added), reached by
    // a move of cost increment that left the moved piece's anchor on lastMoved. A goal becomes the
    // best goal when it is the cheapest so far; other nodes join the current (increment 0) or the
    // next level list when queued.
    void Append(std::uint64_t positionKey, const PackedMasks &masks, int lastMoved, int cost, int increment,
                bool queued) {
        const NodeRef ref = static_cast<NodeRef>(count++);
        NodeRecord &record = records[ref];
        record.state = StateWord(positionKey, lastMoved, cost);
        record.masks = masks;
        if constexpr (C) record.masks = WithSlot(record.masks, slot);
        if (GoalAmong(masks)) {
            // Goals are never expanded; among goals of one cost the first stored stays.
            if (goal == NO_NODE || goalCost > cost) {
                goal = ref;
                goalCost = cost;
            }
        } else if (queued) {
            if (increment == 0) current[currentFill++] = ref;
            else next[nextFill++] = ref;
        }
    }
};
