// The visited-position store: an open-addressing hash table inside the node pool.
#pragma once

#include <cstdint>

#include "model/search_node.h"

// Start slot of a canonical anchor list: per kind the product of its anchors (1 for an empty
// kind), the four products summed, all unsigned 32-bit with wrap-around, modulo POOL_SLOTS.
std::uint32_t PositionHash(const std::int8_t *anchors, const PieceRanges &ranges);

// Stores the position on workBoard reached from parent (NO_NODE: the start) by a move of cost
// increment (0 or 1) that left the moved piece's anchor on key (0: the start). A new node becomes
// goalNode when it is the cheapest goal so far, otherwise it is appended to the current
// (increment 0) or the next level list. 1 when stored or already known, 0 on overflow.
int StorePosition(int increment, int key, NodeRef parent);
