// Position encoding and decoding.
#include "model/search_node.h"

#include <array>
#include <cstring>

#include "model/piece_shapes.h"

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

int LayoutFitsNode(const LayoutGrid &layout) { return RangesFromCounts(CountPieces(layout)).pieceCount <= MAX_PIECES; }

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

}   // namespace

// The search encodes every generated position, so this runs without a branch per cell: each cell
// writes its index into its group's next slot (non-anchors into a scratch slot) and advances
// that group only if it is one.
void EncodePosition(const MailboxBoard &board, const PieceRanges &ranges, std::int8_t *out) {
    constexpr int SCRATCH = MAX_PIECES;   // the slot that non-anchors, and any overflow, write to
    std::int8_t slots[MAX_PIECES + 1] = {};
    int next[NO_GROUP + 1] = {ranges.smallBegin, ranges.verticalBegin, ranges.horizontalBegin, ranges.bigBegin,
                              SCRATCH};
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
        const int anchor = node.piecePos[s];
        const int kind = s < ranges.verticalBegin     ? SmallPiece
                         : s < ranges.horizontalBegin ? VerticalPiece
                         : s < ranges.bigBegin        ? HorizontalPiece
                                                      : BigPiece;
        const PieceShape &shape = PIECE_SHAPES[kind];
        for (int p = 0; p < shape.partCount; ++p)
            board[anchor + MAILBOX_COLUMNS * shape.parts[p].row + shape.parts[p].column] = shape.parts[p].code;
    }
}

int SamePosition(const std::int8_t *a, const std::int8_t *b, int pieceCount) {
    return std::memcmp(a, b, static_cast<size_t>(pieceCount)) == 0;
}
