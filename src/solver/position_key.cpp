// Position keys of anchor lists and boards.
#include "solver/position_key.h"

#include "solver/test_access.h"

// Both functions sum one KEY_TERMS entry per piece, so a list and a board holding the same pieces
// get equal keys, whatever the order within a kind.
std::uint64_t KeyOfAnchors(const std::int8_t *anchors, const PieceRanges &ranges) {
    const int ends[KIND_GROUPS] = {ranges.verticalBegin, ranges.horizontalBegin, ranges.bigBegin, ranges.pieceCount};
    std::uint64_t key = 0;
    // Carries on across groups: with ends 2, 5, 5, 6, slots 2 to 4 take vertical terms and the
    // empty horizontal group adds nothing.
    int s = 0;
    for (int group = 0; group < KIND_GROUPS; ++group)
        for (; s < ends[group] && s < MAX_PIECES; ++s) key += KEY_TERMS[group][anchors[s]];
    return key;
}

std::uint64_t KeyOfBoard(const MailboxBoard &board) {
    std::uint64_t key = 0;
    for (int m : cellToMailbox) {
        switch (board[m]) {
        case Small: key += KEY_TERMS[SmallGroup][m]; break;
        case VerticalTop: key += KEY_TERMS[VerticalGroup][m]; break;
        case HorizontalLeft: key += KEY_TERMS[HorizontalGroup][m]; break;
        case BigTopLeft: key += KEY_TERMS[BigGroup][m]; break;
        // Cells that are not anchors add nothing, so a piece covering several cells counts once.
        default: break;
        }
    }
    return key;
}
