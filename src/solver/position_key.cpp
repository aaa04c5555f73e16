// Position key tables.
#include "solver/position_key.h"

const std::array<std::array<std::uint64_t, MAILBOX_CELLS>, KIND_GROUPS> KEY_TERMS = [] {
    std::array<std::array<std::uint64_t, MAILBOX_CELLS>, KIND_GROUPS> terms{};
    std::uint64_t power = 1;   // 5^cell
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell, power *= 5)
        for (int group = 0; group < KIND_GROUPS; ++group)
            terms[group][cellToMailbox[cell]] = static_cast<std::uint64_t>(group + 1) * power;
    return terms;
}();

std::uint64_t KeyOfAnchors(const std::int8_t *anchors, const PieceRanges &ranges) {
    const int ends[KIND_GROUPS] = {ranges.verticalBegin, ranges.horizontalBegin, ranges.bigBegin,
                                   ranges.pieceCount};
    std::uint64_t key = 0;
    int s = 0;
    for (int group = 0; group < KIND_GROUPS; ++group)
        for (; s < ends[group] && s < MAX_PIECES; ++s) key += KEY_TERMS[group][anchors[s]];
    return key;
}

std::uint64_t KeyOfBoard(const MailboxBoard &board) {
    std::uint64_t key = 0;
    for (int m : cellToMailbox) {
        switch (board[m]) {
            case Small: key += KEY_TERMS[0][m]; break;
            case VerticalTop: key += KEY_TERMS[1][m]; break;
            case HorizontalLeft: key += KEY_TERMS[2][m]; break;
            case BigTopLeft: key += KEY_TERMS[3][m]; break;
            default: break;
        }
    }
    return key;
}
