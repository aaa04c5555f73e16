// Successor generation: every position one move of one piece reaches from the node on workBoard,
// handed to the store. Directions are tried up, down, left, right.
#pragma once

#include "model/search_node.h"

// anchor: the piece's anchor on workBoard, which shows node's position. Each move is taken back
// after it is stored, so workBoard and movedCount are unchanged afterwards. 1 to go on, 0 when
// the store overflowed.
int ExpandSmall(int anchor, NodeRef node);
int ExpandVertical(int anchor, NodeRef node);
int ExpandHorizontal(int anchor, NodeRef node);
int ExpandBig(int anchor, NodeRef node);
