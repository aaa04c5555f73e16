// Successor generation on bit masks of the MailboxBoard (bit m stands for index m): a move is a
// shift of the piece's cells, and it is possible when the cells it enters are empty, or, with the
// push rule, when the pieces there can be pushed along and no wall is in the way. The successors'
// keys follow from the node's key by one subtraction and one addition per moved piece; their
// anchors are worked out only for a position that turns out to be new. All successors of a node
// are generated before the first is stored, so their index slots can be prefetched; they are
// stored in generation order, which keeps the store's results those of storing each at once.
#include "solver/successors.h"

#include <array>
#include <cstdint>

#include "solver/moves.h"
#include "solver/position_key.h"
#include "solver/store.h"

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

// Cells of a piece of each kind group with its anchor on each MailboxBoard index.
constexpr std::array<std::array<CellMask, MAILBOX_CELLS>, KIND_GROUPS> PIECE_CELLS = [] {
    constexpr CellMask shapes[KIND_GROUPS] = {
        0x1,     // small: the anchor
        0x21,    // vertical: the anchor and the cell below
        0x3,     // horizontal: the anchor and the cell to its right
        0x63,    // big: the anchor, right, below, below right
    };
    std::array<std::array<CellMask, MAILBOX_CELLS>, KIND_GROUPS> cells{};
    for (int group = 0; group < KIND_GROUPS; ++group)
        for (int m = 0; m < MAILBOX_CELLS; ++m) cells[group][m] = shapes[group] << m;
    return cells;
}();

inline CellMask Shifted(CellMask cells, int step) { return step > 0 ? cells << step : cells >> -step; }

// The node being expanded, unpacked.
struct Expansion {
    NodeRef ref;
    int cost;
    int lastMoved;
    int pieceCount;
    std::uint64_t position;                 // key
    CellMask occupied;                      // cells of all pieces
    std::int8_t anchors[MAX_PIECES];        // canonical, as in the node
    std::uint8_t group[MAX_PIECES];         // kind group of each slot
    CellMask cells[MAX_PIECES];             // cells of each piece
    std::uint16_t groupSlots[KIND_GROUPS];  // slots of each kind group, as a bit set
    std::int8_t pieceAt[MAILBOX_CELLS];     // slot of the piece on each occupied cell
};

// One generated successor.
struct Move {
    std::uint64_t position;   // key
    std::uint16_t pieces;     // slots of the moved pieces, as a bit set
    std::int8_t step;
    std::int8_t moved;        // anchor of the generator's own piece after the move
    std::int8_t increment;    // cost of the move: 0 continues the last-moved piece
};

// Cells of each kind group's shape as offsets from the anchor, for filling pieceAt.
constexpr int SHAPE_OFFSETS[KIND_GROUPS][4] = {
    {0, 0, 0, 0},    // small
    {0, 5, 0, 5},    // vertical
    {0, 1, 0, 1},    // horizontal
    {0, 1, 5, 6},    // big
};

void Unpack(NodeRef ref, Expansion &e) {
    const SearchNode &node = nodePool[ref];
    const PieceRanges &r = pieceRanges;
    const int ends[KIND_GROUPS] = {r.verticalBegin, r.horizontalBegin, r.bigBegin, r.pieceCount};
    e.ref = ref;
    e.cost = node.cost;
    e.lastMoved = node.lastMoved;
    e.pieceCount = r.pieceCount;
    std::uint64_t position = 0;
    CellMask occupied = 0;
    int s = 0;
    // Fixed shapes per group and no branch on the cells: the loops run the same way for every node.
    for (int g = 0; g < KIND_GROUPS; ++g) {
        const int begin = s;
        const int *offsets = SHAPE_OFFSETS[g];
        for (; s < ends[g]; ++s) {
            const int a = node.piecePos[s];
            const std::int8_t slot = static_cast<std::int8_t>(s);
            e.anchors[s] = static_cast<std::int8_t>(a);
            e.group[s] = static_cast<std::uint8_t>(g);
            e.cells[s] = PIECE_CELLS[g][a];
            occupied |= e.cells[s];
            position += KEY_TERMS[g][a];
            e.pieceAt[a + offsets[0]] = slot;
            e.pieceAt[a + offsets[1]] = slot;
            e.pieceAt[a + offsets[2]] = slot;
            e.pieceAt[a + offsets[3]] = slot;
        }
        e.groupSlots[g] = static_cast<std::uint16_t>(((1u << s) - 1) & ~((1u << begin) - 1));
    }
    for (; s < MAX_PIECES; ++s) e.anchors[s] = 0;
    e.position = position;
    e.occupied = occupied;
}

// Adds to `pieces` every piece that a move of `moving` by step pushes along; 0 when a wall stops
// the chain. `front`: the cells the moving cells enter, some of them occupied.
int PushChain(const Expansion &e, int step, CellMask moving, CellMask front, std::uint16_t &pieces) {
    for (CellMask hit = front & e.occupied; hit != 0; hit = front & e.occupied) {
        do {
            const int q = e.pieceAt[__builtin_ctzll(hit)];
            pieces = static_cast<std::uint16_t>(pieces | 1u << q);
            moving |= e.cells[q];
            hit &= ~e.cells[q];
        } while (hit != 0);
        front = Shifted(moving, step) & ~moving;
        if (front & ~PLAYING_CELLS) return 0;
    }
    return 1;
}

// The move of the piece in slot s in direction d, appended to moves[count ..] when possible, its
// index slot prefetched at once; the new count.
int TryMove(const Expansion &e, int s, int d, Move *moves, int count) {
    const int a = e.anchors[s];
    const int g = e.group[s];
    const int step = DIRECTIONS[d];
    const CellMask mine = e.cells[s];
    const CellMask front = Shifted(mine, step) & ~mine;
    std::uint64_t position;
    std::uint16_t pieces = static_cast<std::uint16_t>(1u << s);
    if ((front & (e.occupied | ~PLAYING_CELLS)) == 0) {
        position = e.position - KEY_TERMS[g][a] + KEY_TERMS[g][a + step];
    } else {
        if (!activeRules.pushOthers || (front & ~PLAYING_CELLS) != 0) return count;
        if (!PushChain(e, step, mine, front, pieces)) return count;
        position = e.position;
        for (unsigned p = pieces; p != 0; p &= p - 1) {
            const int q = __builtin_ctz(p);
            position = position - KEY_TERMS[e.group[q]][e.anchors[q]] + KEY_TERMS[e.group[q]][e.anchors[q] + step];
        }
    }
    // A move of the piece that made the node's move continues that step for free. Pushed pieces
    // do not count as moved: the key is always the generator's own piece.
    const int increment = activeRules.continuousMovement && a == e.lastMoved ? 0 : 1;
    PrefetchState(position, a + step);
    moves[count] = {position, pieces, static_cast<std::int8_t>(step), static_cast<std::int8_t>(a + step),
                    static_cast<std::int8_t>(increment)};
    return count + 1;
}

// Bit 4 x slot + direction for every piece that may move in that direction: without pushing,
// the pieces next to an empty cell on the side the move comes from; with pushing, also the
// pieces behind those, and behind them, in the direction of the move. The bits in ascending
// order are the generation order.
std::uint64_t Candidates(const Expansion &e) {
    const CellMask empty = PLAYING_CELLS & ~e.occupied;
    std::uint64_t candidates = 0;
    for (int d = 0; d < 4; ++d) {
        const int step = DIRECTIONS[d];
        CellMask frontier = Shifted(empty, -step) & e.occupied;
        if (!activeRules.pushOthers) {
            for (; frontier != 0; frontier &= frontier - 1)
                candidates |= std::uint64_t{1} << (4 * e.pieceAt[__builtin_ctzll(frontier)] + d);
            continue;
        }
        CellMask reached = 0;
        while (frontier != 0) {
            const int q = e.pieceAt[__builtin_ctzll(frontier)];
            candidates |= std::uint64_t{1} << (4 * q + d);
            reached |= e.cells[q];
            frontier &= ~reached;
            if (frontier == 0) frontier = Shifted(reached, -step) & e.occupied & ~reached;
        }
    }
    return candidates;
}

// The canonical anchors after a move: the moved pieces' anchors shifted, each touched kind sorted again.
void AnchorsAfter(const Expansion &e, const Move &m, std::int8_t *anchors) {
    for (int s = 0; s < MAX_PIECES; ++s) anchors[s] = e.anchors[s];
    for (unsigned p = m.pieces; p != 0; p &= p - 1) anchors[__builtin_ctz(p)] += m.step;
    for (int g = 0; g < KIND_GROUPS; ++g) {
        const unsigned slots = e.groupSlots[g];
        if ((slots & m.pieces) == 0 || (slots & (slots - 1)) == 0) continue;
        const int begin = __builtin_ctz(slots), end = 32 - __builtin_clz(slots);
        for (int i = begin + 1; i < end; ++i) {
            const std::int8_t v = anchors[i];
            int j = i;
            for (; j > begin && anchors[j - 1] > v; --j) anchors[j] = anchors[j - 1];
            anchors[j] = v;
        }
    }
}

// Stores the generated moves in order. 1 to go on, 0 on overflow.
int StoreMoves(const Expansion &e, const Move *moves, int count) {
    for (int i = 0; i < count; ++i) {
        const Move &m = moves[i];
        const int cost = e.cost + m.increment;
        switch (EnterState(m.position, m.moved, cost)) {
            case StateFull: return 0;
            case StateKnown: continue;
            case StateNew: break;
        }
        std::int8_t anchors[MAX_PIECES];
        AnchorsAfter(e, m, anchors);
        AppendNode(anchors, m.moved, cost, m.increment, e.ref);
    }
    return 1;
}

// Slot of the piece whose anchor is on MailboxBoard index m, which one is.
inline int SlotAt(const Expansion &e, int m) { return e.pieceAt[m]; }

// All moves of a node, generated ahead of storing them.
struct Batch {
    Expansion e;
    Move moves[MAX_MOVES];
    int count;
};

void Generate(NodeRef node, Batch &b) {
    Unpack(node, b.e);
    b.count = 0;
    if (activeRules.continuousMovement && !FirstExpansion(b.e.position)) {
        // The position was expanded before: only its last-moved piece can reach anything anew.
        const int s = SlotAt(b.e, b.e.lastMoved);
        for (int d = 0; d < 4; ++d) b.count = TryMove(b.e, s, d, b.moves, b.count);
        return;
    }
    for (std::uint64_t c = Candidates(b.e); c != 0; c &= c - 1) {
        const int bit = __builtin_ctzll(c);
        b.count = TryMove(b.e, bit / 4, bit % 4, b.moves, b.count);
    }
}

Batch batches[2];            // the node being stored and the one generated ahead
int aheadBatch = 0;          // which of them holds the node generated ahead
NodeRef aheadNode = NO_NODE; // that node; NO_NODE: none

int ExpandPiece(int group, int anchor, NodeRef node) {
    Expansion e;
    Unpack(node, e);
    Move moves[4];
    int count = 0;
    for (unsigned p = e.groupSlots[group]; p != 0; p &= p - 1)
        if (e.anchors[__builtin_ctz(p)] == anchor)
            for (int d = 0; d < 4; ++d) count = TryMove(e, __builtin_ctz(p), d, moves, count);
    return StoreMoves(e, moves, count);
}

}  // namespace

void ForgetLookAhead() { aheadNode = NO_NODE; }

int ExpandNode(NodeRef node, NodeRef upcoming) {
    const int current = aheadBatch;
    if (aheadNode != node) Generate(node, batches[current]);
    // Generating the next node now gives its index slots the time this node's stores take to arrive.
    aheadNode = upcoming;
    aheadBatch = 1 - current;
    if (upcoming != NO_NODE) Generate(upcoming, batches[aheadBatch]);
    const Batch &b = batches[current];
    return StoreMoves(b.e, b.moves, b.count);
}

int ExpandSmall(int anchor, NodeRef node) { return ExpandPiece(0, anchor, node); }
int ExpandVertical(int anchor, NodeRef node) { return ExpandPiece(1, anchor, node); }
int ExpandHorizontal(int anchor, NodeRef node) { return ExpandPiece(2, anchor, node); }
int ExpandBig(int anchor, NodeRef node) { return ExpandPiece(3, anchor, node); }
