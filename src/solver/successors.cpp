// Successor generation on bit masks of the MailboxBoard (bit m stands for index m). A node is
// unpacked into one mask of anchors per kind group; pieces of one group are in canonical order
// when their anchors are taken in ascending bit order, so the masks are the canonical position.
// The pieces of a group that can move in a direction are found for all of them at once from the
// empty cells; with the push rule, also those each of whose front cells has an empty cell ahead of
// it, and the chain of pushed pieces, followed cell mask by cell mask, tells whether a wall stops
// it. A plain move's way back is not tried: it returns to the parent's state. With continuous
// movement, a position expanded before at the same cost moves only its last-moved piece, and one
// expanded at a lower cost nothing (store.h, ExpandPosition). The successors' keys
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

#include "solver/moves.h"
#include "solver/position_key.h"
#include "solver/store.h"
#include "solver/store_tables.h"
#include "model/core_state.h"

namespace {

constexpr int DIRECTIONS[4] = {STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT};   // generation order
constexpr int MAX_MOVES = MAX_PIECES * 4;

using CellMask = std::uint64_t;

constexpr CellMask PLAYING_CELLS = [] {
    CellMask cells = 0;
    for (int row = 1; row <= BOARD_ROWS; ++row)
        for (int column = 0; column < BOARD_COLUMNS; ++column) cells |= CellMask{1} << (MAILBOX_COLUMNS * row + column);
    return cells;
}();

// Directions and offsets are template arguments throughout, so that every shift is by a constant.
template <int STEP>
constexpr CellMask Shifted(CellMask cells) {
    if constexpr (STEP >= 0) return cells << STEP;
    else return cells >> -STEP;
}

// Cells covered by the pieces of group G whose anchors are in `anchors`.
template <int G>
constexpr CellMask Cover(CellMask anchors) {
    if constexpr (G == 0) return anchors;                              // small
    else if constexpr (G == 1) return anchors | anchors << 5;          // vertical: and below
    else if constexpr (G == 2) return anchors | anchors << 1;          // horizontal: and right
    else return anchors | anchors << 1 | anchors << 5 | anchors << 6;  // big
}

// The cells a piece of each group enters when it moves in each direction, as offsets from its
// anchor (one-cell fronts give their offset twice).
constexpr int FRONT_OFFSETS[KIND_GROUPS][4][2] = {
    {{-5, -5}, {5, 5}, {-1, -1}, {1, 1}},        // small
    {{-5, -5}, {10, 10}, {-1, 4}, {1, 6}},       // vertical
    {{-5, -4}, {5, 6}, {-1, -1}, {2, 2}},        // horizontal
    {{-5, -4}, {10, 11}, {-1, 4}, {2, 7}},       // big
};

// Of `anchors` (group G), those whose front in direction d lies wholly in `empty`.
template <int G, int D>
inline CellMask FreeToMove(CellMask anchors, CellMask empty) {
    return anchors & Shifted<-FRONT_OFFSETS[G][D][0]>(empty) & Shifted<-FRONT_OFFSETS[G][D][1]>(empty);
}

// RAY[d][m]: the playing cells from m onwards in direction d, m included; empty on a wall. A
// pushing move needs an empty cell on the ray of each of its front cells: every occupied cell of
// a ray up to the first empty one belongs to a piece that the chain moves along.
constexpr auto RAY = [] {
    std::array<std::array<CellMask, MAILBOX_CELLS>, 4> rays{};
    for (int d = 0; d < 4; ++d)
        for (int m = 0; m < MAILBOX_CELLS; ++m)
            for (int c = m; c >= 0 && c < MAILBOX_CELLS && (PLAYING_CELLS >> c & 1) != 0; c += DIRECTIONS[d])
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
    else return (static_cast<int>((RAY[D][a + o0] & empty) != 0) & static_cast<int>((RAY[D][a + o1] & empty) != 0)) != 0;
}

// What a piece of group g with its anchor on MailboxBoard index m adds to the position key: the
// same values as KEY_TERMS, worked out at compile time here so the table below is constant.
constexpr std::uint64_t KeyTerm(int g, int m) {
    const int row = m / MAILBOX_COLUMNS - 1, column = m % MAILBOX_COLUMNS;
    if (row < 0 || row >= BOARD_ROWS || column >= BOARD_COLUMNS) return 0;
    std::uint64_t power = 1;
    for (int cell = row * BOARD_COLUMNS + column; cell > 0; --cell) power *= 5;
    return static_cast<std::uint64_t>(g + 1) * power;
}

// KEY_STEP[g][d][m]: what moving a piece of group g with its anchor on m in direction d adds to
// the position key (modulo 2^64).
constexpr auto KEY_STEP = [] {
    std::array<std::array<std::array<std::uint64_t, MAILBOX_CELLS>, 4>, KIND_GROUPS> steps{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < 4; ++d)
            for (int m = 0; m < MAILBOX_CELLS; ++m) {
                const int to = m + DIRECTIONS[d];
                if (to >= 0 && to < MAILBOX_CELLS) steps[g][d][m] = KeyTerm(g, to) - KeyTerm(g, m);
            }
    return steps;
}();

// PACKED_STEP[g][d][m]: the packed anchors that moving a piece of group g with its anchor on m in
// direction d takes away and adds.
constexpr auto PACKED_STEP = [] {
    std::array<std::array<std::array<PackedMasks, MAILBOX_CELLS>, 4>, KIND_GROUPS> steps{};
    for (int g = 0; g < KIND_GROUPS; ++g)
        for (int d = 0; d < 4; ++d)
            for (int m = 0; m < MAILBOX_CELLS; ++m) {
                const int to = m + DIRECTIONS[d];
                if (KeyTerm(g, m) == 0 || KeyTerm(g, to) == 0) continue;   // not a move on the board
                CellMask flip[KIND_GROUPS] = {0, 0, 0, 0};
                flip[g] = CellMask{1} << m | CellMask{1} << to;
                steps[g][d][m] = PackMasks(flip[0], flip[1], flip[2], flip[3]);
            }
    return steps;
}();

// The node being expanded, unpacked.
struct Expansion {
    int cost;
    int lastMoved;
    std::uint64_t position;             // key
    int wayBack;                        // direction in which lastMoved returns to a known state, or NO_WAY_BACK
    CellMask anchors[KIND_GROUPS];      // anchors of each kind group
    CellMask occupied;                  // cells of all pieces
    PackedMasks packed;                 // the anchors packed with the node as parent, without way back
    const void *index;                  // the store's index table, to prefetch the moves' slots
    std::uint64_t indexMultiplier;      // its hash multiplier
    std::uint64_t indexMask;            // and mask (store_tables.h, SlotOf)
};

// One generated successor.
struct Move {
    std::uint64_t position;       // key
    PackedMasks flip;             // anchors that the move takes away or adds, packed
    std::int8_t moved;            // anchor of the generator's own piece after the move
    std::int8_t increment;        // cost of the move: 0 continues the last-moved piece
    std::int8_t wayBack;          // the code of the new node's way back (node_masks.h)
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
    e.occupied = Cover<0>(e.anchors[0]) | Cover<1>(e.anchors[1]) | Cover<2>(e.anchors[2]) | Cover<3>(e.anchors[3]);
    e.index = k.table.entries;
    e.indexMultiplier = k.table.multiplier;
    e.indexMask = k.table.mask;
}

// The cells of a group G piece that a chain moving in direction D runs into (those whose
// neighbour against D lies outside the piece), as offsets from its anchor.
template <int G, int D>
constexpr int RearOffset(int i) {
    constexpr int OPPOSITE[4] = {1, 0, 3, 2};
    return FRONT_OFFSETS[G][OPPOSITE[D]][i] + DIRECTIONS[D];
}

// Of `anchors` (group G), those whose pieces a chain moving in direction D runs into at a cell of
// `hit`: a cell in front of the chain is a rear cell of its piece.
template <int G, int D>
inline CellMask RunInto(CellMask anchors, CellMask hit) {
    constexpr int r0 = RearOffset<G, D>(0), r1 = RearOffset<G, D>(1);
    if constexpr (r0 == r1) return anchors & Shifted<-r0>(hit);
    else return anchors & (Shifted<-r0>(hit) | Shifted<-r1>(hit));
}

// Adds to `moved` every piece that a move of the cells `moving` in direction d pushes along;
// 0 when a wall stops the chain. `front`: the cells the moving cells enter, some of them occupied.
// A wall once in front stays there, so it is tested once the chain has stopped growing.
template <int D>
inline int PushChain(const Expansion &e, CellMask moving, CellMask front, CellMask *moved) {
    for (CellMask hit = front & e.occupied; hit != 0; hit = front & e.occupied) {
        const CellMask q0 = RunInto<0, D>(e.anchors[0], hit), q1 = RunInto<1, D>(e.anchors[1], hit);
        const CellMask q2 = RunInto<2, D>(e.anchors[2], hit), q3 = RunInto<3, D>(e.anchors[3], hit);
        moved[0] |= q0;
        moved[1] |= q1;
        moved[2] |= q2;
        moved[3] |= q3;
        moving |= Cover<0>(q0) | Cover<1>(q1) | Cover<2>(q2) | Cover<3>(q3);
        front = Shifted<DIRECTIONS[D]>(moving) & ~moving;
    }
    return (front & ~PLAYING_CELLS) == 0;
}

// The move of the group G piece on anchor a in direction d, appended to moves[count]; `plain`:
// its front is empty. The new count. The rules are template arguments here and below
// (C: continuous movement, P: pushing), so no inner loop tests them.
template <int G, int D, bool C>
inline int AddMove(const Expansion &e, int a, int plain, Move *moves, int count) {
    constexpr int step = DIRECTIONS[D];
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
        // their anchors lie on distinct cells, and an anchor's group is the mask that holds it.
        // The flips add up by exclusive or, as no anchor is in both.
        std::uint64_t position = e.position + KEY_STEP[G][D][a];
        for (CellMask p = pushed[0] | pushed[1] | pushed[2] | pushed[3]; p != 0; p &= p - 1) {
            const int b = __builtin_ctzll(p);
            const int g = static_cast<int>((pushed[1] >> b & 1) | (pushed[2] >> b & 1) << 1) |
                          static_cast<int>(pushed[3] >> b & 1) * 3;
            position += KEY_STEP[g][D][b];
        }
        // Every anchor stays on the board, so it moves within its packed field: the packed
        // anchors move as one word by the step.
        const PackedMasks from = PackMasks(pushed[0], pushed[1], pushed[2], pushed[3]);
        const PackedMasks &own = PACKED_STEP[G][D][a];
        m.flip = {{from.words[0] ^ Shifted<step>(from.words[0]) ^ own.words[0],
                   from.words[1] ^ Shifted<step>(from.words[1]) ^ own.words[1]}};
        m.position = position;
    }
    // A move of the piece that made the node's move continues that step for free. Pushed pieces
    // do not count as moved: the key is always the generator's own piece.
    m.moved = static_cast<std::int8_t>(a + step);
    m.increment = static_cast<std::int8_t>(C && a == e.lastMoved ? 0 : 1);
    // Moving the piece back undoes a plain move. Under continuous movement that returns to the
    // parent's own state only when the move continued its step (or left the start, which stands
    // for every state of its position).
    m.wayBack = static_cast<std::int8_t>(plain && (!C || m.increment == 0 || e.lastMoved == 0) ? WayBackCode(D ^ 1) : 0);
    // Its index slot is prefetched at once, to arrive while the node's other moves are generated.
    using Entry = std::conditional_t<C, PositionEntry, std::uint64_t>;
    const std::uint64_t slot = SlotOf(m.position, e.indexMultiplier, e.indexMask);
    __builtin_prefetch(static_cast<const Entry *>(e.index) + slot);
    return count + 1;
}

// The moves of the group G pieces in tried[d], piece by piece in canonical order, each up, down,
// left, right. Without pushing every tried move is plain; with it, those whose front is empty.
template <int G, bool C, bool P>
inline int GroupMoves(const Expansion &e, const CellMask *tried, Move *moves, int count) {
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    for (CellMask p = tried[0] | tried[1] | tried[2] | tried[3]; p != 0; p &= p - 1) {
        const int a = __builtin_ctzll(p);
        const CellMask bit = CellMask{1} << a;
        if (tried[0] & bit) count = AddMove<G, 0, C>(e, a, !P || FreeToMove<G, 0>(bit, empty) != 0, moves, count);
        if (tried[1] & bit) count = AddMove<G, 1, C>(e, a, !P || FreeToMove<G, 1>(bit, empty) != 0, moves, count);
        if (tried[2] & bit) count = AddMove<G, 2, C>(e, a, !P || FreeToMove<G, 2>(bit, empty) != 0, moves, count);
        if (tried[3] & bit) count = AddMove<G, 3, C>(e, a, !P || FreeToMove<G, 3>(bit, empty) != 0, moves, count);
    }
    return count;
}

// The cells from which the ray in direction D reaches an empty cell (see RAY), for all cells at
// once: the empty cells spread against the direction, three cells at most (a front cell is at
// most three cells from the far wall).
template <int D>
inline CellMask OpenRays(CellMask empty) {
    constexpr int step = DIRECTIONS[D];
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
inline void DirectionMasks(const Expansion &e, CellMask only, CellMask (*tried)[4]) {
    const CellMask *anchors = e.anchors;
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    const CellMask open = P ? OpenRays<D>(empty) : empty;
    tried[0][D] = FreeToMove<0, D>(anchors[0], open) & only;
    tried[1][D] = FreeToMove<1, D>(anchors[1], open) & only;
    tried[2][D] = FreeToMove<2, D>(anchors[2], open) & only;
    tried[3][D] = FreeToMove<3, D>(anchors[3], open) & only;
}

// The moves of every piece, less the node's way back, which leads to a stored state.
template <bool C, bool P>
int AllMoves(const Expansion &e, Move *moves) {
    CellMask tried[KIND_GROUPS][4];
    const CellMask only = ~CellMask{0}, notBack = ~(CellMask{1} << e.lastMoved);
    DirectionMasks<0, P>(e, e.wayBack == 0 ? notBack : only, tried);
    DirectionMasks<1, P>(e, e.wayBack == 1 ? notBack : only, tried);
    DirectionMasks<2, P>(e, e.wayBack == 2 ? notBack : only, tried);
    DirectionMasks<3, P>(e, e.wayBack == 3 ? notBack : only, tried);
    int count = GroupMoves<0, C, P>(e, tried[0], moves, 0);
    count = GroupMoves<1, C, P>(e, tried[1], moves, count);
    count = GroupMoves<2, C, P>(e, tried[2], moves, count);
    return GroupMoves<3, C, P>(e, tried[3], moves, count);
}

// The moves of the one piece on anchor a (group G), each direction tried in full except `back`
// (a direction, or NO_WAY_BACK).
template <int G, bool C, bool P>
int PieceMoves(const Expansion &e, int a, int back, Move *moves) {
    const CellMask bit = CellMask{1} << a;
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    const int plain[4] = {FreeToMove<G, 0>(bit, empty) != 0, FreeToMove<G, 1>(bit, empty) != 0,
                          FreeToMove<G, 2>(bit, empty) != 0, FreeToMove<G, 3>(bit, empty) != 0};
    int count = 0;
    // An empty front is an open ray, so with pushing the rays alone decide.
    const bool tried[4] = {P ? RaysOpen<G, 0>(a, empty) : plain[0] != 0, P ? RaysOpen<G, 1>(a, empty) : plain[1] != 0,
                           P ? RaysOpen<G, 2>(a, empty) : plain[2] != 0, P ? RaysOpen<G, 3>(a, empty) : plain[3] != 0};
    if (tried[0] && back != 0) count = AddMove<G, 0, C>(e, a, plain[0], moves, count);
    if (tried[1] && back != 1) count = AddMove<G, 1, C>(e, a, plain[1], moves, count);
    if (tried[2] && back != 2) count = AddMove<G, 2, C>(e, a, plain[2], moves, count);
    if (tried[3] && back != 3) count = AddMove<G, 3, C>(e, a, plain[3], moves, count);
    return count;
}

// The moves of the piece on anchor a, whatever its group, except in direction `back`.
template <bool C, bool P>
int MovesOfPieceAt(const Expansion &e, int a, int back, Move *moves) {
    const CellMask bit = CellMask{1} << a;
    if (e.anchors[0] & bit) return PieceMoves<0, C, P>(e, a, back, moves);
    if (e.anchors[1] & bit) return PieceMoves<1, C, P>(e, a, back, moves);
    if (e.anchors[2] & bit) return PieceMoves<2, C, P>(e, a, back, moves);
    if (e.anchors[3] & bit) return PieceMoves<3, C, P>(e, a, back, moves);
    return 0;
}

// Stores the generated moves in order (each prefetched its index slot when it was generated).
// A node whose position was expanded at a lower cost is only counted: it is never expanded and
// never a goal (goals are never expanded), so it is on no path, and nothing reads its record. The
// one-piece expansions that tests compare against record every node (EVERY_RECORD). 1 to go on,
// 0 on overflow.
template <bool C, bool EVERY_RECORD = false>
inline int StoreMoves(StoreCursor<C> &k, const Expansion &e, const Move *moves, int n) {
    for (int i = 0; i < n; ++i) {
        const Move &m = moves[i];
        const int cost = e.cost + m.increment;
        const StateLookup lookup = k.Enter(m.position, m.moved, cost);
        if (lookup == StateFull) [[unlikely]]
            return 0;
        if (lookup == StateKnown) continue;
        if (C && !EVERY_RECORD && lookup == StateNewExpanded) {
            ++k.count;
            continue;
        }
        const PackedMasks masks =
            WithWayBack({{e.packed.words[0] ^ m.flip.words[0], e.packed.words[1] ^ m.flip.words[1]}}, m.wayBack);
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
    Move moves[MAX_MOVES];
    const int n = expansion == FirstExpanded ? AllMoves<C, P>(e, moves)
                                             : MovesOfPieceAt<C, P>(e, e.lastMoved, e.wayBack, moves);
    return StoreMoves(k, e, moves, n);
}

template <bool C, bool P>
int ExpandPieceUnder(int group, int anchor, NodeRef node) {
    StoreCursor<C> cursor;
    cursor.Load();
    Expansion e;
    Unpack(cursor, node, e);
    Move moves[4];
    const int count = (e.anchors[group] >> anchor & 1) != 0 ? MovesOfPieceAt<C, P>(e, anchor, NO_WAY_BACK, moves) : 0;
    const NodeRef first = static_cast<NodeRef>(nodeCount);
    const int stored = StoreMoves<C, true>(cursor, e, moves, count);
    cursor.Save();
    // The tests that expand one piece at a time read the nodes stored here from the pool.
    for (NodeRef n = first; n < static_cast<NodeRef>(nodeCount); ++n) WriteNodeToPool(n);
    return stored;
}

// The active rule combination, as the instances below are chosen by: 2 for continuous movement,
// plus 1 for pushing.
int ActiveRuleCombination() { return (activeRules.continuousMovement != 0) * 2 + (activeRules.pushOthers != 0); }

int ExpandPiece(int group, int anchor, NodeRef node) {
    const int rules = ActiveRuleCombination();
    if (rules == 3) return ExpandPieceUnder<true, true>(group, anchor, node);
    if (rules == 2) return ExpandPieceUnder<true, false>(group, anchor, node);
    if (rules == 1) return ExpandPieceUnder<false, true>(group, anchor, node);
    return ExpandPieceUnder<false, false>(group, anchor, node);
}

template <bool C, bool P>
[[gnu::flatten]] int ExpandNodeUnder(NodeRef node) {
    StoreCursor<C> cursor;
    cursor.Load();
    const int result = ExpandWith<C, P>(cursor, node);
    cursor.Save();
    return result;
}

// One pass over the current level list (LevelEnd, successors.h).
template <bool C, bool P>
[[gnu::flatten]] LevelEnd ExpandLevelUnder() {
    StoreCursor<C> cursor;
    cursor.Load();
    int read = levelRead[currentLevel];
    LevelEnd end = LevelDone;
    while (read < cursor.currentFill) {   // the pass itself can append to this list
        if (searchNodeHookForTest != nullptr) [[unlikely]]
            searchNodeHookForTest();
        if (cancelRequested.load(std::memory_order_relaxed)) [[unlikely]] {
            end = LevelCanceled;
            break;
        }
        const NodeRef node = cursor.current[read++];
        if constexpr (C)
            if (read < cursor.currentFill) cursor.PrefetchPosition(cursor.current[read]);
        // Nodes not cheaper than a known goal are read but not expanded; this also caps
        // solutions at NO_SOLUTION steps.
        if (StateCost(cursor.records[node].state) < cursor.goalCost && !ExpandWith<C, P>(cursor, node)) [[unlikely]] {
            end = LevelOverflow;
            break;
        }
    }
    levelRead[currentLevel] = read;
    cursor.Save();
    return end;
}

}  // namespace

LevelEnd ExpandLevel() {
    const int rules = ActiveRuleCombination();
    if (rules == 3) return ExpandLevelUnder<true, true>();
    if (rules == 2) return ExpandLevelUnder<true, false>();
    if (rules == 1) return ExpandLevelUnder<false, true>();
    return ExpandLevelUnder<false, false>();
}

int ExpandNode(NodeRef node) {
    const int rules = ActiveRuleCombination();
    if (rules == 3) return ExpandNodeUnder<true, true>(node);
    if (rules == 2) return ExpandNodeUnder<true, false>(node);
    if (rules == 1) return ExpandNodeUnder<false, true>(node);
    return ExpandNodeUnder<false, false>(node);
}

int ExpandSmall(int anchor, NodeRef node) { return ExpandPiece(0, anchor, node); }
int ExpandVertical(int anchor, NodeRef node) { return ExpandPiece(1, anchor, node); }
int ExpandHorizontal(int anchor, NodeRef node) { return ExpandPiece(2, anchor, node); }
int ExpandBig(int anchor, NodeRef node) { return ExpandPiece(3, anchor, node); }
