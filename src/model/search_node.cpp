// Position encoding and decoding, and the program-wide node pool values.
#include "model/search_node.h"

#include <cstring>

PieceRanges pieceRanges = {0, 0, 0, 0, 0};
SearchNode *nodePool = nullptr;
int nodeCount = 0;
NodeRef firstNode = NO_NODE;
NodeRef goalNode = NO_NODE;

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

void EncodePosition(const MailboxBoard &board, const PieceRanges &ranges, std::int8_t *out) {
    int slot[4] = {ranges.smallBegin, ranges.verticalBegin, ranges.horizontalBegin, ranges.bigBegin};
    for (int m : cellToMailbox) {
        int code = board[m];
        int kind;
        switch (code) {
            case Small: kind = 0; break;
            case VerticalTop: kind = 1; break;
            case HorizontalLeft: kind = 2; break;
            case BigTopLeft: kind = 3; break;
            default: continue;
        }
        if (slot[kind] < MAX_PIECES) out[slot[kind]++] = static_cast<std::int8_t>(m);
    }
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
