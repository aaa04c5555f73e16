// The anchor masks of a stored node, kept beside it so that expanding the node needs no
// unpacking of its anchor slots. Bit m - MAILBOX_COLUMNS of a group's field stands for the anchor
// on MailboxBoard index m (no anchor lies in the wall row above): word 0 holds the small pieces
// (24 bits: rows 0 to 4), the vertical ones (19 bits: rows 0 to 3) and the big ones (18 bits:
// rows 0 to 3, columns 0 to 2); word 1 the horizontal ones (23 bits: columns 0 to 2), then the
// node's parent, its known way back and, in its top bits, its position's index slot (below).
#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/search_node.h"
#include "solver/piece_geometry.h"

struct PackedMasks {
    std::uint64_t words[2];
};

// The value of the low `bits` bits all set: the mask of a field that wide.
constexpr std::uint64_t LowBits(int bits) { return (std::uint64_t{1} << bits) - 1; }

// The width of a group's field: its highest anchor (the piece in the bottom-right corner), less
// MAILBOX_COLUMNS, plus one.
constexpr int AnchorFieldBits(int group) {
    const PieceShape &shape = ShapeOfGroup(group);
    return MAILBOX_COLUMNS * (BOARD_ROWS - shape.rows + 1) + BOARD_COLUMNS - shape.columns - MAILBOX_COLUMNS + 1;
}
constexpr int SMALL_FIELD_BITS = AnchorFieldBits(SmallGroup);             // rows 0 to 4
constexpr int VERTICAL_FIELD_BITS = AnchorFieldBits(VerticalGroup);       // rows 0 to 3
constexpr int HORIZONTAL_FIELD_BITS = AnchorFieldBits(HorizontalGroup);   // columns 0 to 2
constexpr int BIG_FIELD_BITS = AnchorFieldBits(BigGroup);                 // rows 0 to 3, columns 0 to 2
static_assert(SMALL_FIELD_BITS == 24 && VERTICAL_FIELD_BITS == 19 && HORIZONTAL_FIELD_BITS == 23 &&
                  BIG_FIELD_BITS == 18,
              "the fields as the layout above describes them");

constexpr int PACKED_VERTICAL_SHIFT = SMALL_FIELD_BITS;
constexpr int PACKED_BIG_SHIFT = PACKED_VERTICAL_SHIFT + VERTICAL_FIELD_BITS;
constexpr std::uint64_t PACKED_SMALL_BITS = LowBits(SMALL_FIELD_BITS);
constexpr std::uint64_t PACKED_VERTICAL_BITS = LowBits(VERTICAL_FIELD_BITS);
constexpr std::uint64_t PACKED_HORIZONTAL_BITS = LowBits(HORIZONTAL_FIELD_BITS);
// The parent: the node this one was generated from, PACKED_NO_PARENT for the start. A search keeps
// it here rather than in the pool, which it writes only for the nodes of the solution path.
constexpr int PARENT_FIELD_BITS = 21;
constexpr int PACKED_PARENT_SHIFT = HORIZONTAL_FIELD_BITS;
constexpr std::uint64_t PACKED_NO_PARENT = LowBits(PARENT_FIELD_BITS);
// The way back: 1 + the direction (StepDirection) in which the last-moved piece returns to a state
// the store certainly holds, 0 when there is none. A plain move (nothing pushed) is undone by
// moving the piece back; that returns to the parent's position, which is the parent's state unless
// the move began a new step under continuous movement.
constexpr int BACK_FIELD_BITS = 3;
constexpr int PACKED_BACK_SHIFT = PACKED_PARENT_SHIFT + PARENT_FIELD_BITS;
constexpr std::uint64_t PACKED_BACK_BITS = LowBits(BACK_FIELD_BITS);
// The top bits: with continuous movement, the index slot of the node's position (store_tables.h,
// Table::recordedSlotsFrom says when it is valid), so that expanding the node finds its position
// without a look-up.
constexpr int PACKED_SLOT_BITS = 16;
constexpr int PACKED_SLOT_SHIFT = 64 - PACKED_SLOT_BITS;
constexpr int NO_WAY_BACK = STEP_DIRECTION_COUNT;   // the direction UnpackWayBack gives when there is none
static_assert(PACKED_BIG_SHIFT + BIG_FIELD_BITS <= 64, "the fields fit one word");
static_assert(POOL_SLOTS < PACKED_NO_PARENT, "a pool slot fits the parent field");
static_assert(NO_WAY_BACK <= PACKED_BACK_BITS, "every code of a way back fits its field");
static_assert(PACKED_BACK_SHIFT + BACK_FIELD_BITS <= PACKED_SLOT_SHIFT, "the way back lies below the slot");

// Packs the four groups' anchor masks (small, vertical, horizontal, big; MailboxBoard bits).
constexpr PackedMasks PackMasks(std::uint64_t small, std::uint64_t vertical, std::uint64_t horizontal,
                                std::uint64_t big) {
    return {{small >> MAILBOX_COLUMNS | (vertical >> MAILBOX_COLUMNS) << PACKED_VERTICAL_SHIFT |
                 (big >> MAILBOX_COLUMNS) << PACKED_BIG_SHIFT,
             horizontal >> MAILBOX_COLUMNS}};
}

// The field of a way back (a StepDirection, or NO_WAY_BACK for none), for WithWayBack.
constexpr int WayBackCode(int direction) { return direction == NO_WAY_BACK ? 0 : direction + 1; }

// The same masks with a way back given by its code.
inline PackedMasks WithWayBack(PackedMasks p, int code) {
    p.words[1] |= static_cast<std::uint64_t>(code) << PACKED_BACK_SHIFT;
    return p;
}

// The same masks with the parent (NO_NODE: none).
inline PackedMasks WithParent(PackedMasks p, NodeRef parent) {
    const std::uint64_t field = parent == NO_NODE ? PACKED_NO_PARENT : parent;
    p.words[1] |= field << PACKED_PARENT_SHIFT;
    return p;
}

// The same masks without parent and way back: the anchors alone.
inline PackedMasks AnchorsOnly(const PackedMasks &p) { return {{p.words[0], p.words[1] & PACKED_HORIZONTAL_BITS}}; }

inline NodeRef UnpackParent(const PackedMasks &p) {
    const std::uint64_t field = p.words[1] >> PACKED_PARENT_SHIFT & PACKED_NO_PARENT;
    return field == PACKED_NO_PARENT ? NO_NODE : static_cast<NodeRef>(field);
}

inline int UnpackWayBack(const PackedMasks &p) {
    const int code = static_cast<int>(p.words[1] >> PACKED_BACK_SHIFT & PACKED_BACK_BITS);
    return code == 0 ? NO_WAY_BACK : code - 1;
}

// The same masks with an index slot; only its low PACKED_SLOT_BITS bits are kept.
inline PackedMasks WithSlot(PackedMasks p, std::uint64_t slot) {
    p.words[1] |= slot << PACKED_SLOT_SHIFT;
    return p;
}

inline std::uint64_t UnpackSlot(const PackedMasks &p) { return p.words[1] >> PACKED_SLOT_SHIFT; }

inline void UnpackMasks(const PackedMasks &p, std::uint64_t *anchors) {
    anchors[SmallGroup] = (p.words[0] & PACKED_SMALL_BITS) << MAILBOX_COLUMNS;
    anchors[VerticalGroup] = (p.words[0] >> PACKED_VERTICAL_SHIFT & PACKED_VERTICAL_BITS) << MAILBOX_COLUMNS;
    anchors[HorizontalGroup] = (p.words[1] & PACKED_HORIZONTAL_BITS) << MAILBOX_COLUMNS;
    anchors[BigGroup] = (p.words[0] >> PACKED_BIG_SHIFT) << MAILBOX_COLUMNS;   // the word's top field
}
