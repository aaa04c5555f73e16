// Position keys: one base-5 digit per playing cell, the kind of the piece whose anchor stands
// there (0 none, 1 small, 2 vertical, 3 horizontal, 4 big). Pieces of one kind are interchangeable
// in it by construction, it fits 47 bits, and a move changes it by one subtraction and one addition
// per moved piece.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/search_node.h"

constexpr int POSITION_KEY_BITS = 47;   // 5^20 < 2^47
constexpr int KIND_GROUPS = 4;          // small, vertical, horizontal, big: the order of a node's ranges

// KEY_TERMS[group][m]: what a piece of the group with its anchor on MailboxBoard index m adds to
// the key (0 on walls).
extern const std::array<std::array<std::uint64_t, MAILBOX_CELLS>, KIND_GROUPS> KEY_TERMS;

// Key of a canonical anchor list.
std::uint64_t KeyOfAnchors(const std::int8_t *anchors, const PieceRanges &ranges);

// Key of the position on a board.
std::uint64_t KeyOfBoard(const MailboxBoard &board);
