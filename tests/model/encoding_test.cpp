// Canonical encoding of a board into a node and decoding back.
#include <gtest/gtest.h>

#include <vector>

#include "model/search_node.h"

namespace {

// Returns the anchors in use and hands the ranges back through the reference. The layout must hold
// at most MAX_PIECES pieces, since pieceCount entries are read from the array.
std::vector<int> Encode(const LayoutGrid &layout, PieceRanges &ranges) {
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(layout, board);
    // The ranges come first because EncodePosition needs them to know which slots belong to which
    // kind.
    ranges = RangesFromCounts(CountPieces(layout));
    std::int8_t anchors[MAX_PIECES] = {};
    EncodePosition(board, ranges, anchors);
    return std::vector<int>(anchors, anchors + ranges.pieceCount);
}

}   // namespace

TEST(Encoding, ClassicLayout) {
    PieceRanges ranges;
    // An anchor is the mailbox index of a piece's top-left square. The kinds follow one another as
    // small, vertical, horizontal and big, with rising indexes inside a kind: the small pieces lie
    // at 21, 22, 25 and 28, the big one at 6.
    EXPECT_EQ(Encode(CLASSIC_LAYOUT, ranges), (std::vector<int>{21, 22, 25, 28, 5, 8, 15, 18, 16, 6}));
    // Each begin is also the end of the kind before: slots 0 to 3 are small, 4 to 7 vertical, 8
    // horizontal and 9 big.
    EXPECT_EQ(ranges.smallBegin, 0);
    EXPECT_EQ(ranges.verticalBegin, 4);
    EXPECT_EQ(ranges.horizontalBegin, 8);
    EXPECT_EQ(ranges.bigBegin, 9);
    EXPECT_EQ(ranges.pieceCount, 10);
}

TEST(Encoding, DecodeThenEncodeIsTheIdentity) {
    const LayoutGrid layouts[] = {
        CLASSIC_LAYOUT,
        {40, 41, 0, 0, 42, 43, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},   // big piece alone
        {20, 10, 10, 0, 21, 0, 40, 41, 30, 31, 42, 43, 10, 30, 31, 0, 10, 10, 10, 10},
    };
    for (const LayoutGrid &layout : layouts) {
        PieceRanges ranges;
        std::vector<int> anchors = Encode(layout, ranges);
        SearchNode node{};
        for (size_t i = 0; i < anchors.size(); ++i) node.piecePos[i] = static_cast<std::int8_t>(anchors[i]);
        MailboxBoard decoded = EmptyMailboxBoard();
        decoded[cellToMailbox[0]] = 10;   // stale content must be cleared
        DecodeNode(decoded, node, ranges);
        MailboxBoard original = EmptyMailboxBoard();
        LayoutToMailbox(layout, original);
        // The whole mailbox is compared, so walls and empty squares must come back as well as the
        // pieces.
        EXPECT_EQ(decoded, original);
        std::int8_t again[MAX_PIECES] = {};
        EncodePosition(decoded, ranges, again);
        // Encoding the decoded board must give the same slots in the same order, not merely the
        // same set of pieces.
        EXPECT_TRUE(SamePosition(again, node.piecePos, ranges.pieceCount));
    }
}

TEST(Encoding, KindsWithoutPiecesHaveEmptyRanges) {
    LayoutGrid bigOnly{};
    bigOnly[0] = 40;
    bigOnly[1] = 41;
    bigOnly[4] = 42;
    bigOnly[5] = 43;
    PieceRanges ranges;
    // With no other kind present, the three empty ranges begin and end at 0, so the big piece
    // takes slot 0. Its top-left cell 0 is mailbox index 5.
    EXPECT_EQ(Encode(bigOnly, ranges), (std::vector<int>{5}));
    EXPECT_EQ(ranges.verticalBegin, 0);
    EXPECT_EQ(ranges.horizontalBegin, 0);
    EXPECT_EQ(ranges.bigBegin, 0);
    EXPECT_EQ(ranges.pieceCount, 1);
}

TEST(Encoding, LayoutsOfMoreThanFifteenPiecesDoNotFit) {
    LayoutGrid full;
    full.fill(10);
    full[0] = 40;
    full[1] = 41;
    full[4] = 42;
    full[5] = 43;   // big piece and 16 small pieces
    // The big piece covers 4 of the 20 cells and the other 16 hold small pieces, 17 pieces in all.
    // Emptying two cells brings the count down to exactly 15, the largest that fits.
    EXPECT_FALSE(LayoutFitsNode(full));
    full[19] = 0;   // 16 pieces
    EXPECT_FALSE(LayoutFitsNode(full));
    full[18] = 0;   // 15 pieces
    EXPECT_TRUE(LayoutFitsNode(full));
    EXPECT_TRUE(LayoutFitsNode(CLASSIC_LAYOUT));
}

TEST(Encoding, EncodingNeverWritesBeyondFifteenSlots) {
    LayoutGrid full;
    full.fill(10);
    full[0] = 40;
    full[1] = 41;
    full[4] = 42;
    full[5] = 43;
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(full, board);
    PieceRanges ranges = RangesFromCounts(CountPieces(full));
    // Four spare slots follow the real ones, filled with -7, which is no mailbox index. The layout
    // has 17 pieces, so an encoder that wrote them all would overwrite some of these markers.
    std::int8_t anchors[MAX_PIECES + 4];
    for (auto &a : anchors) a = -7;
    EncodePosition(board, ranges, anchors);
    for (int i = MAX_PIECES; i < MAX_PIECES + 4; ++i) EXPECT_EQ(anchors[i], -7);
}
