// Position keys: one base-5 digit per playing cell, the kind of the piece whose anchor stands
// there (0 none, 1 small, 2 vertical, 3 horizontal, 4 big). Pieces of one kind are interchangeable
// in it by construction, it fits 47 bits, and a move changes it by one subtraction and one addition
// per moved piece.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/search_node.h"
#include "solver/piece_geometry.h"

constexpr int POSITION_KEY_BITS = 47;   // 5^20 < 2^47

// KEY_TERMS[group][m]: what a piece of the group (piece_geometry.h) with its anchor on MailboxBoard
// index m adds to the key: its kind times 5 to the power of the anchor's cell (0 on walls).
constexpr std::array<std::array<std::uint64_t, MAILBOX_CELLS>, KIND_GROUPS> KEY_TERMS = [] {
    std::array<std::array<std::uint64_t, MAILBOX_CELLS>, KIND_GROUPS> terms{};
    std::uint64_t power = 1;   // 5^cell
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell, power *= 5)
        for (int group = 0; group < KIND_GROUPS; ++group)
            terms[group][cellToMailbox[cell]] = static_cast<std::uint64_t>(KindOfGroup(group)) * power;
    return terms;
}();
// The largest key, a big piece's digit on every cell, is 5^20 - 1.
constexpr std::uint64_t LARGEST_KEY = KEY_TERMS[BigGroup][cellToMailbox[LAYOUT_CELLS - 1]] / BigPiece * 5 - 1;
static_assert(LARGEST_KEY < std::uint64_t{1} << POSITION_KEY_BITS, "every key fits POSITION_KEY_BITS");

// Key of a canonical anchor list.
std::uint64_t KeyOfAnchors(const std::int8_t *anchors, const PieceRanges &ranges);
