// Successor generation on bit masks of the MailboxBoard (bit m stands for index m). A node is
// unpacked into one mask of anchors per kind group; pieces of one group are in canonical order
// when their anchors are taken in ascending bit order, so the masks are the canonical position.
// The pieces of a group that can move in a direction are found for all of them at once from the
// empty cells; with the push rule, also those each of whose front cells has an empty cell ahead of
// it, and the chain of pushed pieces, followed cell mask by cell mask, tells whether a wall stops
// it. Without pushing, the pieces of two groups are taken in one loop, each piece's directions as a
// set of bits, each move one table entry (PairMoves). A plain move's way back is not tried: it
// returns to the parent's state. With continuous movement, a position expanded before at the same
// cost moves only its last-moved piece, and one expanded at a lower cost nothing (store.h,
// PositionExpansion); without pushing, the move back to the parent's position (when it is no way
// back) finds its entry at the parent's recorded slot (ParentPosition). The successors' keys
// follow from the node's key by one table addition per moved piece, and a new one's record holds
// its masks, so no anchor is written out. All successors of a node are generated before
// the first is stored, so their index slots can be prefetched; they are stored in generation
// order, which keeps the store's results those of storing each at once. A level pass reads its
// list and expands node after node in one function, the store's hot values held in locals
// (StoreCursor, store_tables.h).
#include "solver/successors.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "solver/moves.h"
#include "solver/piece_geometry.h"
#include "solver/position_key.h"
#include "solver/rule_arguments.h"
#include "solver/search_context.h"
#include "solver/store.h"
#include "solver/store_tables.h"
#include "solver/test_access.h"

namespace {

constexpr int MAX_MOVES = MAX_PIECES * STEP_DIRECTION_COUNT;

using CellMask = std::uint64_t;

constexpr CellMask PLAYING_CELLS = [] {
    CellMask cells = 0;
    for (int m : cellToMailbox) cells |= CellMask{1} << m;
    return cells;
}();

// Directions and offsets are template arguments throughout, so that every shift is by a constant.
template <int STEP>
constexpr CellMask Shifted(CellMask cells) {
    if constexpr (STEP >= 0) return cells << STEP;
    else return cells >> -STEP;
}

// Cells covered by the pieces of group G whose anchors are in `anchors`: the anchors shifted by
// each part's offset (piece_geometry.h).
template <int G, int... PART>
constexpr CellMask CoverParts(CellMask anchors, std::integer_sequence<int, PART...>) {
    return (... | Shifted<PartOffset(ShapeOfGroup(G).parts[PART])>(anchors));
}
template <int G>
constexpr CellMask Cover(CellMask anchors) {
    return CoverParts<G>(anchors, std::make_integer_sequence<int, ShapeOfGroup(G).partCount>{});
}
static_assert(Cover<BigGroup>(CellMask{1} << 6) == (CellMask{0x63} << 6), "a big piece covers two rows of two");

// Of `anchors` (group G), those whose front in direction d lies wholly in `empty`.
template <int G, int D>
inline CellMask FreeToMove(CellMask anchors, CellMask empty) {
    return anchors & Shifted<-FRONT_OFFSETS[G][D][0]>(empty) & Shifted<-FRONT_OFFSETS[G][D][1]>(empty);
}

// RAY[d][m]: the playing cells from m onwards in direction d, m included; empty on a wall. A
// pushing move needs an empty cell on the ray of each of its front cells: every occupied cell of
// a ray up to the first empty one belongs to a piece that the chain moves along.
constexpr auto RAY = [] {
    std::array<std::array<CellMask, MAILBOX_CELLS>, STEP_DIRECTION_COUNT> rays{};
    for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
        for (int m = 0; m < MAILBOX_CELLS; ++m)
            for (int c = m; c >= 0 && c < MAILBOX_CELLS && (PLAYING_CELLS >> c & 1) != 0; c += DIRECTION_STEPS[d])
                rays[d][m] |= CellMask{1} << c;
    return rays;
}();

// Of the group G piece on anchor a, whether each ray ahead of its front in direction D holds an
// empty cell.
template <int G, int D>
inline bool RaysOpen(int a, CellMask empty) {
    constexpr int o0 = FRONT_OFFSETS[G][D][0], o1 = FRONT_OFFSETS[G][D][1];
    if constexpr (o0 == o1) return (RAY[D][a + o0] & empty) != 0;
    // Both rays are tested without a branch.
    else
        return (static_cast<int>((RAY[D][a + o0] & empty) != 0) & static_cast<int>((RAY[D][a + o1] & empty) != 0)) != 0;
}

// KEY_STEP[g][d][m]: what moving a piece of group g with its anchor on m in direction d adds to
// the position key (modulo 2^64).
constexpr auto KEY_STEP = [] {
    std::array<std::array<std::array<std::uint64_t, MAILBOX_CELLS>, STEP_DIRECTION_COUNT>, KIND_GROUPS> steps{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
            for (int m = 0; m < MAILBOX_CELLS; ++m) {
                const int to = m + DIRECTION_STEPS[d];
                if (to >= 0 && to < MAILBOX_CELLS) steps[g][d][m] = KEY_TERMS[g][to] - KEY_TERMS[g][m];
            }
    return steps;
}();

// PACKED_STEP[g][d][m]: the packed anchors that moving a piece of group g with its anchor on m in
// direction d takes away and adds.
constexpr auto PACKED_STEP = [] {
    std::array<std::array<std::array<PackedMasks, MAILBOX_CELLS>, STEP_DIRECTION_COUNT>, KIND_GROUPS> steps{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
            for (int m = 0; m < MAILBOX_CELLS; ++m) {
                const int to = m + DIRECTION_STEPS[d];
                // Not a move on the board: a wall at either end.
                const bool onBoard = to >= 0 && to < MAILBOX_CELLS && mailboxToCell[to] != NO_CELL;
                if (mailboxToCell[m] == NO_CELL || !onBoard) continue;
                CellMask flip[KIND_GROUPS] = {0, 0, 0, 0};
                flip[g] = CellMask{1} << m | CellMask{1} << to;
                steps[g][d][m] =
                    PackMasks(flip[SmallGroup], flip[VerticalGroup], flip[HorizontalGroup], flip[BigGroup]);
            }
    return steps;
}();

// The node being expanded, unpacked.
struct Expansion {
    int cost;
    int lastMoved;
    std::uint64_t position;          // key
    int wayBack;                     // direction in which lastMoved returns to a known state, or NO_WAY_BACK
    CellMask anchors[KIND_GROUPS];   // anchors of each kind group
    CellMask occupied;               // cells of all pieces
    PackedMasks packed;              // the anchors packed with the node as parent, without way back
    const void *index;               // the store's index table, to prefetch the moves' slots
    std::uint64_t indexMultiplier;   // its hash multiplier
    std::uint64_t indexMask;         // and mask (store_tables.h, SlotOf)
};

// With continuous movement, the position of a node's parent, which moving the last-moved piece
// back to where it stood reaches when that is no way back (the node's move began a new step): its
// key, and the slot recorded with the parent, valid while `from` >= the table's recordedSlotsFrom
// (the table can grow between the node's moves).
struct ParentPosition {
    std::uint64_t key;
    std::uint64_t slot;
    NodeRef from;
};

// None: no position key has every bit set.
constexpr ParentPosition NO_PARENT_POSITION = {~std::uint64_t{0}, 0, 0};

// The parent position of node ref, or with a way back (which no move takes) the node's own, which
// no move reaches either. None while the parent's slot cannot be valid: the table grew since, or
// is too large for slots to be recorded (the large searches, whose records lie beyond the caches,
// then read nothing for it).
template <bool C>
inline ParentPosition ParentPositionOf(const StoreCursor<C> &k, NodeRef ref) {
    if (k.table.recordedSlotsFrom == NO_RECORDED_SLOTS) return NO_PARENT_POSITION;
    const PackedMasks &masks = k.records[ref].masks;
    const NodeRef parent = UnpackParent(masks);
    const NodeRef from = parent != NO_NODE && UnpackWayBack(masks) == NO_WAY_BACK ? parent : ref;
    if (from < k.table.recordedSlotsFrom) return NO_PARENT_POSITION;
    const NodeRecord &origin = k.records[from];
    return {StateKey(origin.state), UnpackSlot(origin.masks), from};
}

// One generated successor.
struct Move {
    std::uint64_t position;   // key
    PackedMasks flip;         // anchors that the move takes away or adds, packed
    std::int8_t moved;        // anchor of the generator's own piece after the move
    std::int8_t increment;    // cost of the move: 0 continues the last-moved piece
    std::int8_t wayBack;      // the code of the way back of a plain move (node_masks.h), 0 when pushed;
                              // the new node keeps it when it is a way back there (StoreMoves)
    std::uint32_t slot;       // with continuous movement and without pushing, its index slot as
                              // hashed in the table the node's expansion began with
};

// Node ref of the store k, unpacked; its moves will prefetch their slots of k's index.
template <bool C>
void Unpack(const StoreCursor<C> &k, NodeRef ref, Expansion &e) {
    const NodeRecord &record = k.records[ref];
    const std::uint64_t state = record.state;
    e.cost = StateCost(state);
    e.lastMoved = StateLastMoved(state);
    e.position = StateKey(state);
    UnpackMasks(record.masks, e.anchors);
    e.packed = WithParent(AnchorsOnly(record.masks), ref);
    e.wayBack = UnpackWayBack(record.masks);
    e.occupied = Cover<SmallGroup>(e.anchors[SmallGroup]) | Cover<VerticalGroup>(e.anchors[VerticalGroup]) |
                 Cover<HorizontalGroup>(e.anchors[HorizontalGroup]) | Cover<BigGroup>(e.anchors[BigGroup]);
    e.index = k.table.entries;
    e.indexMultiplier = k.table.multiplier;
    e.indexMask = k.table.mask;
}

// Of `anchors` (group G), those whose pieces a chain moving in direction D runs into at a cell of
// `hit`: a cell in front of the chain is a rear cell of its piece (REAR_OFFSETS: one whose
// neighbour against D lies outside the piece).
template <int G, int D>
inline CellMask RunInto(CellMask anchors, CellMask hit) {
    constexpr int r0 = REAR_OFFSETS[G][D][0], r1 = REAR_OFFSETS[G][D][1];
    if constexpr (r0 == r1) return anchors & Shifted<-r0>(hit);
    else return anchors & (Shifted<-r0>(hit) | Shifted<-r1>(hit));
}

// Adds to `moved` every piece that a move of the cells `moving` in direction d pushes along;
// 0 when a wall stops the chain. `front`: the cells the moving cells enter, some of them occupied.
// A wall once in front stays there, so it is tested once the chain has stopped growing.
template <int D>
inline int PushChain(const Expansion &e, CellMask moving, CellMask front, CellMask *moved) {
    for (CellMask hit = front & e.occupied; hit != 0; hit = front & e.occupied) {
        const CellMask q0 = RunInto<SmallGroup, D>(e.anchors[SmallGroup], hit);
        const CellMask q1 = RunInto<VerticalGroup, D>(e.anchors[VerticalGroup], hit);
        const CellMask q2 = RunInto<HorizontalGroup, D>(e.anchors[HorizontalGroup], hit);
        const CellMask q3 = RunInto<BigGroup, D>(e.anchors[BigGroup], hit);
        moved[SmallGroup] |= q0;
        moved[VerticalGroup] |= q1;
        moved[HorizontalGroup] |= q2;
        moved[BigGroup] |= q3;
        moving |= Cover<SmallGroup>(q0) | Cover<VerticalGroup>(q1) | Cover<HorizontalGroup>(q2) | Cover<BigGroup>(q3);
        front = Shifted<DIRECTION_STEPS[D]>(moving) & ~moving;
    }
    return (front & ~PLAYING_CELLS) == 0;
}

// A move's index slot is prefetched as soon as its key is known, to arrive while the node's other
// moves are generated.
template <bool C>
inline std::uint64_t PrefetchSlot(const Expansion &e, std::uint64_t position) {
    using Entry = std::conditional_t<C, PositionEntry, std::uint64_t>;
    const std::uint64_t slot = SlotOf(position, e.indexMultiplier, e.indexMask);
    __builtin_prefetch(static_cast<const Entry *>(e.index) + slot);
    return slot;
}

// The move of the group G piece on anchor a in direction d, appended to moves[count]; `plain`:
// its front is empty. The new count. The rules are template arguments here and below
// (C: continuous movement, P: pushing), so no inner loop tests them. SLOT: the move keeps its slot.
template <int G, int D, bool C, bool SLOT = false>
inline int AddMove(const Expansion &e, int a, int plain, Move *moves, int count) {
    constexpr int step = DIRECTION_STEPS[D];
    Move &m = moves[count];
    const CellMask bit = CellMask{1} << a;
    if (plain) {
        m.position = e.position + KEY_STEP[G][D][a];
        m.flip = PACKED_STEP[G][D][a];
    } else {
        const CellMask mine = Cover<G>(bit);
        CellMask pushed[KIND_GROUPS] = {0, 0, 0, 0};
        if (!PushChain<D>(e, mine, Shifted<step>(mine) & ~mine, pushed)) return count;
        // The piece's own step as in a plain move, then the pushed pieces', all in one loop:
        // their anchors lie on distinct cells, and an anchor's group is the mask that holds it
        // (group numbers 1, 2 and 3 as bits). The flips add up by exclusive or, as no anchor is
        // in both.
        static_assert(SmallGroup == 0 && VerticalGroup == 1 && HorizontalGroup == 2 && BigGroup == 3,
                      "a pushed anchor's group is worked out from its masks");
        std::uint64_t position = e.position + KEY_STEP[G][D][a];
        const CellMask all = pushed[SmallGroup] | pushed[VerticalGroup] | pushed[HorizontalGroup] | pushed[BigGroup];
        for (CellMask p = all; p != 0; p &= p - 1) {
            const int b = __builtin_ctzll(p);
            const int g = static_cast<int>((pushed[VerticalGroup] >> b & 1) | (pushed[HorizontalGroup] >> b & 1) << 1) |
                          static_cast<int>(pushed[BigGroup] >> b & 1) * 3;
            position += KEY_STEP[g][D][b];
        }
        // Every anchor stays on the board, so it moves within its packed field: the packed
        // anchors move as one word by the step.
        const PackedMasks from =
            PackMasks(pushed[SmallGroup], pushed[VerticalGroup], pushed[HorizontalGroup], pushed[BigGroup]);
        const PackedMasks &own = PACKED_STEP[G][D][a];
        m.flip = {{from.words[0] ^ Shifted<step>(from.words[0]) ^ own.words[0],
                   from.words[1] ^ Shifted<step>(from.words[1]) ^ own.words[1]}};
        m.position = position;
    }
    // A move of the piece that made the node's move continues that step for free. Pushed pieces
    // do not count as moved: the key is always the generator's own piece.
    m.moved = static_cast<std::int8_t>(a + step);
    m.increment = static_cast<std::int8_t>(C && a == e.lastMoved ? 0 : 1);
    // Moving the piece back undoes a plain move.
    constexpr int back = WayBackCode(Opposite(static_cast<StepDirection>(D)));
    m.wayBack = static_cast<std::int8_t>(plain ? back : 0);
    const std::uint64_t slot = PrefetchSlot<C>(e, m.position);
    if constexpr (SLOT) m.slot = static_cast<std::uint32_t>(slot);
    return count + 1;
}

// The code of the way back of a plain move in each direction (node_masks.h).
constexpr auto BACK_CODE = [] {
    std::array<std::int8_t, STEP_DIRECTION_COUNT> codes{};
    for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
        codes[d] = static_cast<std::int8_t>(WayBackCode(Opposite(static_cast<StepDirection>(d))));
    return codes;
}();

// The moves of the group G pieces in tried[d], piece by piece in canonical order, each up, down,
// left, right, with pushing (PairMoves without it): those whose front is empty are plain.
template <int G, bool C>
inline int GroupMoves(const Expansion &e, const CellMask *tried, Move *moves, int count) {
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    for (CellMask p = tried[StepUp] | tried[StepDown] | tried[StepLeft] | tried[StepRight]; p != 0; p &= p - 1) {
        const int a = __builtin_ctzll(p);
        const CellMask bit = CellMask{1} << a;
        if (tried[StepUp] & bit)
            count = AddMove<G, StepUp, C>(e, a, FreeToMove<G, StepUp>(bit, empty) != 0, moves, count);
        if (tried[StepDown] & bit)
            count = AddMove<G, StepDown, C>(e, a, FreeToMove<G, StepDown>(bit, empty) != 0, moves, count);
        if (tried[StepLeft] & bit)
            count = AddMove<G, StepLeft, C>(e, a, FreeToMove<G, StepLeft>(bit, empty) != 0, moves, count);
        if (tried[StepRight] & bit)
            count = AddMove<G, StepRight, C>(e, a, FreeToMove<G, StepRight>(bit, empty) != 0, moves, count);
    }
    return count;
}

// Without pushing, the pieces of two kind groups are taken in one loop, so that a node's moves
// take two loop exits rather than four: a pair's anchors side by side in one word, the first
// group's playing cells from bit 0, the second's from bit PAIR_SHIFT. The pairs are the groups in
// canonical order (small and vertical, horizontal and big), so that the moves keep their order.
constexpr int PAIR_SHIFT = LAYOUT_CELLS + BOARD_ROWS;   // the playing rows with their wall cells
static_assert(MAILBOX_COLUMNS * BOARD_ROWS == PAIR_SHIFT && 2 * PAIR_SHIFT <= 64, "two groups' anchors fit a word");

// The anchors of a group on a MailboxBoard as the pair's bits, from bit `at`.
constexpr CellMask PairBits(CellMask anchors, int at) { return (anchors >> MAILBOX_COLUMNS) << at; }

// What the move in direction d of the piece on bit b of a pair takes from the tables: its anchor,
// its key step, its packed flip and its anchor after the move.
struct PairStep {
    PackedMasks flip;
    std::uint64_t key;
    std::int8_t anchor;
    std::int8_t moved;
};

// The PairStep of every direction and bit of pair PAIR (groups 2 PAIR and 2 PAIR + 1). Each table
// is a constant of the one function that reads it: a table at namespace scope, read by no push
// pass, still changed the code the compiler made for the push passes.
template <int PAIR>
constexpr auto PairStepTable() {
    std::array<std::array<PairStep, 2 * PAIR_SHIFT>, STEP_DIRECTION_COUNT> steps{};
    for (int d = 0; d < STEP_DIRECTION_COUNT; ++d)
        for (int b = 0; b < 2 * PAIR_SHIFT; ++b) {
            const int g = 2 * PAIR + b / PAIR_SHIFT, a = b % PAIR_SHIFT + MAILBOX_COLUMNS;
            steps[d][b] = {PACKED_STEP[g][d][a], KEY_STEP[g][d][a], static_cast<std::int8_t>(a),
                           static_cast<std::int8_t>(a + DIRECTION_STEPS[d])};
        }
    return steps;
}

// The plain moves of the pieces of pair PAIR in tried[g][d], in canonical order (the group of the
// lower bits first, each group's anchors ascending), each up, down, left, right. A piece's
// directions are taken from a set of four bits, lowest first, so that a piece costs one
// unpredictable branch per move rather than one per direction, and each move is one table entry.
template <int PAIR, bool C>
inline int PairMoves(const Expansion &e, const CellMask (*tried)[STEP_DIRECTION_COUNT], Move *moves, int count) {
    constexpr int G0 = 2 * PAIR, G1 = 2 * PAIR + 1;
    static constexpr auto PAIR_STEP = PairStepTable<PAIR>();
    const CellMask up = PairBits(tried[G0][StepUp], 0) | PairBits(tried[G1][StepUp], PAIR_SHIFT);
    const CellMask down = PairBits(tried[G0][StepDown], 0) | PairBits(tried[G1][StepDown], PAIR_SHIFT);
    const CellMask left = PairBits(tried[G0][StepLeft], 0) | PairBits(tried[G1][StepLeft], PAIR_SHIFT);
    const CellMask right = PairBits(tried[G0][StepRight], 0) | PairBits(tried[G1][StepRight], PAIR_SHIFT);
    // Each direction's set shifted by its bit in a piece's set of four (the pair's bits fill at most
    // 50 of the word's 64), so that a piece's set takes one shift and one mask per direction.
    static_assert(2 * PAIR_SHIFT + STEP_DIRECTION_COUNT - 1 <= 64, "the shifted sets fit a word");
    const CellMask down1 = down << 1, left2 = left << 2, right3 = right << 3;
    for (CellMask p = up | down | left | right; p != 0; p &= p - 1) {
        const int b = __builtin_ctzll(p);
        unsigned directions =
            static_cast<unsigned>((up >> b & 1) | (down1 >> b & 2) | (left2 >> b & 4) | (right3 >> b & 8));
        const int a = PAIR_STEP[0][b].anchor;
        const int increment = C && a == e.lastMoved ? 0 : 1;
        do {   // b is in some direction's set
            const int d = __builtin_ctz(directions);
            const PairStep &step = PAIR_STEP[d][b];
            Move &m = moves[count++];
            m.position = e.position + step.key;
            m.flip = step.flip;
            m.moved = step.moved;
            m.increment = static_cast<std::int8_t>(increment);
            m.wayBack = BACK_CODE[d];
            const std::uint64_t slot = PrefetchSlot<C>(e, m.position);
            if constexpr (C) m.slot = static_cast<std::uint32_t>(slot);
            directions &= directions - 1;
        } while (directions != 0);
    }
    return count;
}

// The cells from which the ray in direction D reaches an empty cell (see RAY), for all cells at
// once: the empty cells spread against the direction, three cells at most (a front cell is at
// most three cells from the far wall).
template <int D>
inline CellMask OpenRays(CellMask empty) {
    constexpr int step = DIRECTION_STEPS[D];
    if constexpr (step == STEP_UP || step == STEP_DOWN) {
        const CellMask open = empty | Shifted<-step>(empty);
        return (open | Shifted<-2 * step>(open)) & PLAYING_CELLS;
    } else {
        // The wall column stops the spreading from one row into the next.
        CellMask open = empty | (Shifted<-step>(empty) & PLAYING_CELLS);
        open |= Shifted<-step>(open) & PLAYING_CELLS;
        return open | (Shifted<-step>(open) & PLAYING_CELLS);
    }
}

// Which pieces among `only` to try in direction D. Without pushing, a piece moves when its front
// is empty; with pushing, those whose front rays all reach an empty cell are tried, and following
// the chain tells whether a wall stops it.
template <int D, bool P>
inline void DirectionMasks(const Expansion &e, CellMask only, CellMask (*tried)[STEP_DIRECTION_COUNT]) {
    const CellMask *anchors = e.anchors;
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    const CellMask open = P ? OpenRays<D>(empty) : empty;
    tried[SmallGroup][D] = FreeToMove<SmallGroup, D>(anchors[SmallGroup], open) & only;
    tried[VerticalGroup][D] = FreeToMove<VerticalGroup, D>(anchors[VerticalGroup], open) & only;
    tried[HorizontalGroup][D] = FreeToMove<HorizontalGroup, D>(anchors[HorizontalGroup], open) & only;
    tried[BigGroup][D] = FreeToMove<BigGroup, D>(anchors[BigGroup], open) & only;
}

// The moves of every piece, less the node's way back, which leads to a stored state.
template <bool C, bool P>
int AllMoves(const Expansion &e, Move *moves) {
    CellMask tried[KIND_GROUPS][STEP_DIRECTION_COUNT];
    const CellMask only = ~CellMask{0}, notBack = ~(CellMask{1} << e.lastMoved);
    DirectionMasks<StepUp, P>(e, e.wayBack == StepUp ? notBack : only, tried);
    DirectionMasks<StepDown, P>(e, e.wayBack == StepDown ? notBack : only, tried);
    DirectionMasks<StepLeft, P>(e, e.wayBack == StepLeft ? notBack : only, tried);
    DirectionMasks<StepRight, P>(e, e.wayBack == StepRight ? notBack : only, tried);
    if constexpr (!P) {
        static_assert(SmallGroup == 0 && VerticalGroup == 1 && HorizontalGroup == 2 && BigGroup == 3,
                      "pairs of groups in canonical order");
        return PairMoves<1, C>(e, tried, moves, PairMoves<0, C>(e, tried, moves, 0));
    }
    int count = GroupMoves<SmallGroup, C>(e, tried[SmallGroup], moves, 0);
    count = GroupMoves<VerticalGroup, C>(e, tried[VerticalGroup], moves, count);
    count = GroupMoves<HorizontalGroup, C>(e, tried[HorizontalGroup], moves, count);
    return GroupMoves<BigGroup, C>(e, tried[BigGroup], moves, count);
}

// The moves of the one piece on anchor a (group G), each direction tried in full except `back`
// (a direction, or NO_WAY_BACK).
template <int G, bool C, bool P>
int PieceMoves(const Expansion &e, int a, int back, Move *moves) {
    const CellMask bit = CellMask{1} << a;
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    const int plain[STEP_DIRECTION_COUNT] = {
        FreeToMove<G, StepUp>(bit, empty) != 0, FreeToMove<G, StepDown>(bit, empty) != 0,
        FreeToMove<G, StepLeft>(bit, empty) != 0, FreeToMove<G, StepRight>(bit, empty) != 0};
    int count = 0;
    constexpr bool SLOT = C && !P;   // as StoreMoves reads them (ExpandWith)
    // An empty front is an open ray, so with pushing the rays alone decide.
    const bool tried[STEP_DIRECTION_COUNT] = {P ? RaysOpen<G, StepUp>(a, empty) : plain[StepUp] != 0,
                                              P ? RaysOpen<G, StepDown>(a, empty) : plain[StepDown] != 0,
                                              P ? RaysOpen<G, StepLeft>(a, empty) : plain[StepLeft] != 0,
                                              P ? RaysOpen<G, StepRight>(a, empty) : plain[StepRight] != 0};
    if (tried[StepUp] && back != StepUp) count = AddMove<G, StepUp, C, SLOT>(e, a, plain[StepUp], moves, count);
    if (tried[StepDown] && back != StepDown) count = AddMove<G, StepDown, C, SLOT>(e, a, plain[StepDown], moves, count);
    if (tried[StepLeft] && back != StepLeft) count = AddMove<G, StepLeft, C, SLOT>(e, a, plain[StepLeft], moves, count);
    if (tried[StepRight] && back != StepRight)
        count = AddMove<G, StepRight, C, SLOT>(e, a, plain[StepRight], moves, count);
    return count;
}

// The moves of the piece on anchor a, whatever its group, except in direction `back`.
template <bool C, bool P>
int MovesOfPieceAt(const Expansion &e, int a, int back, Move *moves) {
    const CellMask bit = CellMask{1} << a;
    if (e.anchors[SmallGroup] & bit) return PieceMoves<SmallGroup, C, P>(e, a, back, moves);
    if (e.anchors[VerticalGroup] & bit) return PieceMoves<VerticalGroup, C, P>(e, a, back, moves);
    if (e.anchors[HorizontalGroup] & bit) return PieceMoves<HorizontalGroup, C, P>(e, a, back, moves);
    if (e.anchors[BigGroup] & bit) return PieceMoves<BigGroup, C, P>(e, a, back, moves);
    return 0;
}

// Stores the generated moves in order (each prefetched its index slot when it was generated).
// A node whose position was expanded at a lower cost is only counted: it is never expanded and
// never a goal (goals are never expanded), so it is on no path, and nothing reads its record. The
// one-piece expansions that tests compare against record every node (EVERY_RECORD). BACK: the
// move to the parent's position `back` is looked up at its slot. SLOTTED: each move kept the slot
// it hashed to, which its look-up starts from while the table has not grown. 1 to go on, 0 on
// overflow.
template <bool C, bool BACK, bool EVERY_RECORD = false, bool SLOTTED = false>
inline int StoreMoves(StoreCursor<C> &k, const Expansion &e, const ParentPosition &back, const Move *moves, int n) {
    for (int i = 0; i < n; ++i) {
        const Move &m = moves[i];
        const int cost = e.cost + m.increment;
        // The move back to the parent's position finds its entry at the parent's slot while the
        // table has not grown since the parent was stored; the table can grow within the loop.
        StateLookup lookup;
        if constexpr (SLOTTED) {
            // The slot the move hashed to holds while the table keeps the size it had then.
            if (BACK && m.position == back.key && back.from >= k.table.recordedSlotsFrom)
                lookup = k.EnterAt(back.slot, m.position, m.moved, cost);
            else if (k.table.mask == e.indexMask) [[likely]] lookup = k.EnterHashed(m.slot, m.position, m.moved, cost);
            else lookup = k.Enter(m.position, m.moved, cost);
        } else
            lookup = BACK && m.position == back.key && back.from >= k.table.recordedSlotsFrom
                         ? k.EnterAt(back.slot, m.position, m.moved, cost)
                         : k.Enter(m.position, m.moved, cost);
        if (lookup == StateFull) [[unlikely]]
            return 0;
        if (lookup == StateKnown) continue;
        if (C && !EVERY_RECORD && lookup == StateNewExpanded) {
            ++k.count;
            continue;
        }
        // Under continuous movement, moving the piece back returns to the parent's own state only
        // when the move continued its step (or left the start, which stands for every state of its
        // position); worked out here, for the nodes recorded only.
        const int wayBack = !C || m.increment == 0 || e.lastMoved == 0 ? m.wayBack : 0;
        const PackedMasks masks =
            WithWayBack({{e.packed.words[0] ^ m.flip.words[0], e.packed.words[1] ^ m.flip.words[1]}}, wayBack);
        k.Append(m.position, masks, m.moved, cost, m.increment, lookup == StateNew);
    }
    return 1;
}

// Expands node: every move that can store something, stored in generation order. A position
// expanded before at a lower cost reaches nothing anew and is not even unpacked; at this cost
// only its last-moved piece can, and its way back leads to a stored state too. 1 to go on, 0 on
// overflow.
template <bool C, bool P>
[[gnu::always_inline]] inline int ExpandWith(StoreCursor<C> &k, NodeRef node) {
    PositionExpansion expansion = FirstExpanded;
    if constexpr (C) {
        expansion = k.ExpandNodePosition(node);
        if (expansion == ExpandedCheaper) return 1;
    }
    Expansion e;
    Unpack(k, node, e);
    // With pushing, the move back to the parent's position is looked up like any other: reading
    // the parent's record cost the push searches more than the look-ups saved.
    Move moves[MAX_MOVES];
    if constexpr (C && !P) {
        const ParentPosition back = ParentPositionOf(k, node);
        const int n = expansion == FirstExpanded ? AllMoves<C, P>(e, moves)
                                                 : MovesOfPieceAt<C, P>(e, e.lastMoved, e.wayBack, moves);
        return StoreMoves<C, true, false, true>(k, e, back, moves, n);
    }
    const int n =
        expansion == FirstExpanded ? AllMoves<C, P>(e, moves) : MovesOfPieceAt<C, P>(e, e.lastMoved, e.wayBack, moves);
    return StoreMoves<C, false>(k, e, NO_PARENT_POSITION, moves, n);
}

template <bool C, bool P>
int ExpandPieceUnder(SearchContext &s, int group, int anchor, NodeRef node) {
    StoreCursor<C> cursor;
    cursor.Load(s);
    Expansion e;
    Unpack(cursor, node, e);
    Move moves[STEP_DIRECTION_COUNT];
    const int count = (e.anchors[group] >> anchor & 1) != 0 ? MovesOfPieceAt<C, P>(e, anchor, NO_WAY_BACK, moves) : 0;
    const NodeRef first = static_cast<NodeRef>(s.nodeCount);
    const int stored =
        StoreMoves<C, C, true>(cursor, e, C ? ParentPositionOf(cursor, node) : NO_PARENT_POSITION, moves, count);
    cursor.Save(s);
    // The tests that expand one piece at a time read the nodes stored here from the pool.
    for (NodeRef n = first; n < static_cast<NodeRef>(s.nodeCount); ++n) WriteNodeToPool(s, n);
    return stored;
}

int ExpandPiece(SearchContext &s, int group, int anchor, NodeRef node) {
    return WithRuleArguments(s.board.activeRules,
                             [&]<bool C, bool P>() { return ExpandPieceUnder<C, P>(s, group, anchor, node); });
}

template <bool C, bool P>
[[gnu::flatten]] int ExpandNodeUnder(SearchContext &s, NodeRef node) {
    StoreCursor<C> cursor;
    cursor.Load(s);
    const int result = ExpandWith<C, P>(cursor, node);
    cursor.Save(s);
    return result;
}

// One pass over the current level list (LevelEnd, successors.h). The passes are nearly all of a
// search's time; marked hot, they are laid out together, apart from the rest of the program.
// Without, the push passes, compiled to the same instructions, ran 2 % slower once code elsewhere
// in the program had grown.
template <bool C, bool P>
[[gnu::flatten, gnu::hot]] LevelEnd ExpandLevelUnder(SearchContext &s) {
    StoreCursor<C> cursor;
    cursor.Load(s);
    int read = s.levelRead[s.currentLevel];
    LevelEnd end = LevelDone;
    while (read < cursor.currentFill) {   // the pass itself can append to this list
        if (searchNodeHookForTest != nullptr) [[unlikely]]
            searchNodeHookForTest(s);
        if (s.cancelRequested.load(std::memory_order_relaxed)) [[unlikely]] {
            end = LevelCanceled;
            break;
        }
        const NodeRef node = cursor.current[read++];
        // The position entry of the node after the next is prefetched: one node ahead left it too
        // little time to arrive.
        if constexpr (C)
            if (read + 1 < cursor.currentFill) cursor.PrefetchPosition(cursor.current[read + 1]);
        // Nodes not cheaper than a known goal are read but not expanded; this also caps
        // solutions at NO_SOLUTION steps.
        if (StateCost(cursor.records[node].state) < cursor.goalCost && !ExpandWith<C, P>(cursor, node)) [[unlikely]] {
            end = LevelOverflow;
            break;
        }
    }
    s.levelRead[s.currentLevel] = read;
    cursor.Save(s);
    return end;
}

}   // namespace

LevelEnd ExpandLevel(SearchContext &s) {
    return WithRuleArguments(s.board.activeRules, [&]<bool C, bool P>() { return ExpandLevelUnder<C, P>(s); });
}

int ExpandNode(SearchContext &s, NodeRef node) {
    return WithRuleArguments(s.board.activeRules, [&]<bool C, bool P>() { return ExpandNodeUnder<C, P>(s, node); });
}

int ExpandSmall(SearchContext &s, int anchor, NodeRef node) { return ExpandPiece(s, SmallGroup, anchor, node); }
int ExpandVertical(SearchContext &s, int anchor, NodeRef node) { return ExpandPiece(s, VerticalGroup, anchor, node); }
int ExpandHorizontal(SearchContext &s, int anchor, NodeRef node) {
    return ExpandPiece(s, HorizontalGroup, anchor, node);
}
int ExpandBig(SearchContext &s, int anchor, NodeRef node) { return ExpandPiece(s, BigGroup, anchor, node); }
