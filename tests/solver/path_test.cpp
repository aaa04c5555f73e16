// Path reconstruction: the origin of a moved piece, and linking a long parent chain in place.
#include "solver/moves.h"
#include "solver/path.h"
#include "solver_fixture.h"

namespace {

MailboxBoard Board(const std::vector<std::string> &rows) {
    MailboxBoard board = EmptyMailboxBoard();
    LayoutToMailbox(LayoutFromPicture(rows), board);
    return board;
}

class Path : public SolverMemory {};

}   // namespace

TEST(MoveOrigin, OneCandidatePerKindAndDirection) {
    struct Case {
        const char *name;
        std::vector<std::string> before, after;
        int to, expected;
    } cases[] = {
        {"small moved down", {"*...", "....", "....", "....", "...."}, {"....", "*...", "....", "....", "...."}, 10, 5},
        {"small moved left",
         {"....", ".*..", "....", "....", "...."},
         {"....", "*...", "....", "....", "...."},
         10,
         11},
        {"vertical moved up",
         {"....", "....", "|...", "|...", "...."},
         {"....", "|...", "|...", "....", "...."},
         10,
         15},
        {"vertical moved right",
         {"|...", "|...", "....", "....", "...."},
         {".|..", ".|..", "....", "....", "...."},
         6,
         5},
        {"horizontal moved left",
         {".--.", "....", "....", "....", "...."},
         {"--..", "....", "....", "....", "...."},
         5,
         6},
        {"horizontal moved down",
         {"--..", "....", "....", "....", "...."},
         {"....", "--..", "....", "....", "...."},
         10,
         5},
        {"big moved up", {"....", "@@..", "@@..", "....", "...."}, {"@@..", "@@..", "....", "....", "...."}, 5, 10},
        {"big moved left", {".@@.", ".@@.", "....", "....", "...."}, {"@@..", "@@..", "....", "....", "...."}, 5, 6},
        // Another small piece beside the moved one: the vacated-cell test tells them apart.
        {"neighbour of the same kind",
         {"**..", "....", "....", "....", "...."},
         {"*...", ".*..", "....", "....", "...."},
         11,
         6},
        {"nothing moved there",
         {"*...", "....", "....", "....", "...."},
         {"*...", "....", "....", "....", "...."},
         5,
         0},
        {"no piece at to", {"*...", "....", "....", "....", "...."}, {".*..", "....", "....", "....", "...."}, 7, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindMoveOrigin(Board(c.before), Board(c.after), c.to, {0, 0}), c.expected) << c.name;
}

TEST(MoveOrigin, PushedPieceOfTheSameKindIsNotTakenForTheMovedOne) {
    // Verticals C1-C2 and D2-D3; the one at D2 moves left to C2 and pushes the other to B1.
    const MailboxBoard before = Board({"..|.", "..||", "...|", "....", "...."});
    const MailboxBoard after = Board({".|..", ".||.", "..|.", "....", "...."});
    EXPECT_EQ(FindMoveOrigin(before, after, 12, {0, 1}), 13);
}

TEST(MoveOrigin, IndicesOffTheBoardGiveNoOrigin) {
    const MailboxBoard board = Board({"*...", "....", "....", "....", "...."});
    for (int to : {-40, -1, 0, 4, 33, 34, 35, 200}) EXPECT_EQ(FindMoveOrigin(board, board, to, {0, 1}), 0) << to;
}

TEST_F(Path, LongChainIsLinkedFromTheStartWithoutRecursion) {
    // A small piece going back and forth between A1 and B1, 300,000 moves: deep enough to
    // overflow the call stack of a recursive linker.
    constexpr int MOVES = 300000;
    search.pieceRanges = {0, 1, 1, 1, 1};
    for (int i = 0; i <= MOVES; ++i) {
        SearchNode &n = search.nodePool[i];
        n.piecePos[0] = static_cast<std::int8_t>(i % 2 == 0 ? 5 : 6);
        n.lastMoved = static_cast<std::int8_t>(i == 0 ? 0 : n.piecePos[0]);
        n.cost = i;
        n.parent = i == 0 ? NO_NODE : static_cast<NodeRef>(i - 1);
        n.next = 12345;   // garbage, as a search leaves it
    }
    search.firstNode = 0;
    search.goalNode = MOVES;
    LinkSolutionPath(search);
    for (int i = 0; i < MOVES; ++i) {
        const SearchNode &n = search.nodePool[i];
        ASSERT_EQ(n.next, static_cast<NodeRef>(i + 1));
        ASSERT_EQ(n.moveFrom, i % 2 == 0 ? 5 : 6) << i;
        ASSERT_EQ(n.moveTo, i % 2 == 0 ? 6 : 5) << i;
        ASSERT_EQ(n.moveTo, search.nodePool[i + 1].piecePos[0]);
    }
    EXPECT_EQ(search.nodePool[MOVES].next, NO_NODE);
    EXPECT_EQ(search.nodePool[MOVES].moveFrom, 0);
    EXPECT_EQ(search.nodePool[MOVES].moveTo, 0);
}
