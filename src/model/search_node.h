// The solver's position record and its canonical encoding: the anchors of all pieces, grouped by
// kind and ascending within each kind, so that pieces of one kind are interchangeable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/board.h"

constexpr int MAX_PIECES = 15;        // anchors a node can hold
constexpr int POOL_SLOTS = 2000003;   // nodes in a search's pool

// Nodes refer to each other by pool slot index: half the size of a pointer.
using NodeRef = std::uint32_t;
constexpr NodeRef NO_NODE = 0xFFFFFFFFu;

// One position. In the search phase lastMoved/cost are live; once a path is linked (and in the
// play record) the same storage holds moveFrom/moveTo.
struct SearchNode {
    std::int8_t piecePos[MAX_PIECES];   // anchors (MailboxBoard indices) in canonical order
    union {
        std::int8_t lastMoved;   // search: anchor after the move that made this node; 0 at start
        std::int8_t moveFrom;    // path: anchor before the move to the next node; 0 at the end
    };
    union {
        std::int32_t cost;     // search: steps from the start
        std::int32_t moveTo;   // path: anchor after the move to the next node; 0 at the end
    };
    NodeRef parent;   // node this one was generated from; NO_NODE at start
    NodeRef next;     // path: following node; NO_NODE at the end
};
static_assert(sizeof(SearchNode) == 28, "SearchNode: 15 anchors, 1 key byte, cost, parent, next");
static_assert(offsetof(SearchNode, cost) == 16, "cost follows the 16 bytes of anchors and key");

// Where each kind's anchors start in piecePos; the same for every node of one search or game.
struct PieceRanges {
    int smallBegin;
    int verticalBegin;
    int horizontalBegin;
    int bigBegin;
    int pieceCount;
};

// A path in path form (next, moveFrom, moveTo) in an array of nodes: a search's pool, or a game's
// record. Only the first `slotCount` nodes may be read.
struct NodePath {
    const SearchNode *nodes;   // null: no path
    int slotCount;             // nodes the array holds
    NodeRef first;             // start of the path
    NodeRef goal;              // its last node
};

// Counts of each kind in a layout, counted by anchor codes only.
struct PieceCounts {
    int small;
    int vertical;
    int horizontal;
    int big;
    int empty;
};

PieceCounts CountPieces(const LayoutGrid &layout);
PieceRanges RangesFromCounts(const PieceCounts &counts);

// 1 when the layout has at most MAX_PIECES pieces, so that it fits a node.
int LayoutFitsNode(const LayoutGrid &layout);

// Canonical anchors of board into out[0 .. ranges.pieceCount). Never writes beyond MAX_PIECES.
void EncodePosition(const MailboxBoard &board, const PieceRanges &ranges, std::int8_t *out);

// Writes the node's pieces onto board's playing cells (all emptied first); walls stay.
void DecodeNode(MailboxBoard &board, const SearchNode &node, const PieceRanges &ranges);

// 1 when the first pieceCount anchors of a and b are equal.
int SamePosition(const std::int8_t *a, const std::int8_t *b, int pieceCount);
