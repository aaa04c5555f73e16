// Position encoding and decoding.
#include "model/search_node.h"

#include <array>
#include <cstring>

PieceCounts CountPieces(const LayoutGrid &layout) {
    PieceCounts counts = {0, 0, 0, 0, 0};
    for (int code : layout) {
        switch (code) {
            case Empty: ++counts.empty; break;
            case Small: ++counts.small; break;
            case VerticalTop: ++counts.vertical; break;
            case HorizontalLeft: ++counts.horizontal; break;
            case BigTopLeft: ++counts.big; break;
            default: break;
        }
    }
    return counts;
}

PieceRanges RangesFromCounts(const PieceCounts &counts) {
    PieceRanges ranges;
    ranges.smallBegin = 0;
    ranges.verticalBegin = counts.small;
    ranges.horizontalBegin = counts.small + counts.vertical;
    ranges.bigBegin = counts.small + counts.vertical + counts.horizontal;
    ranges.pieceCount = ranges.bigBegin + counts.big;
    return ranges;
}

int LayoutFitsNode(const LayoutGrid &layout) {
    return RangesFromCounts(CountPieces(layout)).pieceCount <= MAX_PIECES;
}

namespace {

// Group of a cell code in the encoding: 0 small, 1 vertical, 2 horizontal, 3 big, 4 none.
constexpr int NO_GROUP = 4;
constexpr int CODE_LIMIT = 100;   // codes are 0 .. 99
constexpr std::array<std::uint8_t, CODE_LIMIT> GROUP_OF_CODE = [] {
    std::array<std::uint8_t, CODE_LIMIT> groups{};
    groups.fill(NO_GROUP);
    groups[Small] = 0;
    groups[VerticalTop] = 1;
    groups[HorizontalLeft] = 2;
    groups[BigTopLeft] = 3;
    return groups;
}();

}  // namespace

// The search encodes every generated position, so this runs without a branch per cell: each cell
// writes its index into its group's next slot (non-anchors into a scratch slot) and advances
// that group only if it is one.
void EncodePosition(const MailboxBoard &board, const PieceRanges &ranges, std::int8_t *out) {
    constexpr int SCRATCH = MAX_PIECES;   // the slot that non-anchors, and any overflow, write to
    std::int8_t slots[MAX_PIECES + 1] = {};
    int next[NO_GROUP + 1] = {ranges.smallBegin, ranges.verticalBegin, ranges.horizontalBegin,
                              ranges.bigBegin, SCRATCH};
    for (int m : cellToMailbox) {
        const int code = board[m];
        const int group = static_cast<unsigned>(code) < CODE_LIMIT ? GROUP_OF_CODE[code] : NO_GROUP;
        const int slot = next[group] < SCRATCH ? next[group] : SCRATCH;
        slots[slot] = static_cast<std::int8_t>(m);
        next[group] += group != NO_GROUP;
    }
    const int count = ranges.pieceCount < MAX_PIECES ? ranges.pieceCount : MAX_PIECES;
    for (int s = 0; s < count; ++s) out[s] = slots[s];
}

void DecodeNode(MailboxBoard &board, const SearchNode &node, const PieceRanges &ranges) {
    for (int m : cellToMailbox) board[m] = Empty;
    int count = ranges.pieceCount < MAX_PIECES ? ranges.pieceCount : MAX_PIECES;
    for (int s = 0; s < count; ++s) {
        int p = node.piecePos[s];
        if (s < ranges.verticalBegin) {
            board[p] = Small;
        } else if (s < ranges.horizontalBegin) {
            board[p] = VerticalTop;
            board[p + 5] = VerticalBottom;
        } else if (s < ranges.bigBegin) {
            board[p] = HorizontalLeft;
            board[p + 1] = HorizontalRight;
        } else {
            board[p] = BigTopLeft;
            board[p + 1] = BigTopRight;
            board[p + 5] = BigBottomLeft;
            board[p + 6] = BigBottomRight;
        }
    }
}

int SamePosition(const std::int8_t *a, const std::int8_t *b, int pieceCount) {
    return std::memcmp(a, b, static_cast<size_t>(pieceCount)) == 0;
}
