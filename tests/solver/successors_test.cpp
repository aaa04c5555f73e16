// Successor generation: the fixed order, the costs under continuous movement, and the board and
// log left as they were.
#include "solver/moves.h"
#include "solver/search_context.h"
#include "solver/store.h"
#include "solver/successors.h"
#include "solver/test_access.h"
#include "solver_fixture.h"

#include <numeric>
#include <set>

namespace {

class Successors : public SolverMemory {
  protected:
    // Stores the classic start as the only node and shows it on workBoard.
    NodeRef StartClassic(const RuleFlags &rules) {
        EmptySearchFor(CLASSIC_LAYOUT, rules);
        StorePosition(search, 0, 0, NO_NODE);
        return search.levelList[0][0];
    }
    // Expands a node the way the driver does; 1 unless the store overflowed.
    static int ExpandAll(NodeRef ref) {
        const SearchNode &node = search.nodePool[ref];
        const PieceRanges &r = search.pieceRanges;
        int ok = 1;
        for (int s = r.smallBegin; s < r.verticalBegin; ++s) ok &= ExpandSmall(search, node.piecePos[s], ref);
        for (int s = r.verticalBegin; s < r.horizontalBegin; ++s) ok &= ExpandVertical(search, node.piecePos[s], ref);
        for (int s = r.horizontalBegin; s < r.bigBegin; ++s) ok &= ExpandHorizontal(search, node.piecePos[s], ref);
        for (int s = r.bigBegin; s < r.pieceCount; ++s) ok &= ExpandBig(search, node.piecePos[s], ref);
        return ok;
    }
    // A stored node's position and parent: what linking a solution path leaves of it.
    static std::string NodeText(NodeRef ref) {
        return StoredDrawing(ref) + " from " + std::to_string(StoredNode(search, ref).parent);
    }
    // The position of a stored node as a layout picture row string, for readable failures.
    static std::string Drawing(NodeRef ref) {
        MailboxBoard board = EmptyMailboxBoard();
        DecodeNode(board, search.nodePool[ref], search.pieceRanges);
        return BoardDrawing(board);
    }
    // The same read from the store: a whole search writes only its start and its solution path
    // into the pool.
    static std::string StoredDrawing(NodeRef ref) {
        MailboxBoard board = EmptyMailboxBoard();
        DecodeNode(board, StoredNode(search, ref), search.pieceRanges);
        return BoardDrawing(board);
    }
    static std::string BoardDrawing(const MailboxBoard &board) {
        std::string text;
        for (int m : cellToMailbox) text += KIND_SYMBOLS[board[m] / 10];
        return text;
    }
    // The positions one move of one piece reaches from the layout, by the move primitives on
    // workBoard (the start itself left out).
    static std::set<std::string> PrimitiveSuccessors(const LayoutGrid &layout, int push) {
        search.board.workBoard = EmptyMailboxBoard();
        LayoutToMailbox(layout, search.board.workBoard);
        search.board.activeRules = {0, push};
        search.board.movedCount = 0;
        const MailboxBoard start = search.board.workBoard;
        std::set<std::string> reached;
        for (int m : cellToMailbox) {
            if (!IsAnchorCode(start[m])) continue;
            for (int step : {STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT}) {
                if (!MovePiece(search.board, start[m], m, step, 1)) continue;
                reached.insert(BoardDrawing(search.board.workBoard));
                UndoCellMoves(search.board, 0);
            }
        }
        reached.erase(BoardDrawing(start));
        return reached;
    }
    // The drawings of the nodes on the next level.
    static std::set<std::string> NextLevel() {
        std::set<std::string> drawings;
        for (int k = 0; k < search.levelFill[1]; ++k) drawings.insert(StoredDrawing(search.levelList[1][k]));
        return drawings;
    }
};

}   // namespace

TEST_F(Successors, ClassicStartInGenerationOrder) {
    struct Case {
        int push;
        std::vector<std::string> keys;       // new anchor of the moved piece, in storing order
        std::vector<std::string> drawings;   // the positions, row-major
    } cases[] = {
        {0,
         {"B5", "C5", "B5", "C5"},
         {"|@@||@@||--||.*|**.*", "|@@||@@||--||*.|*.**", "|@@||@@||--||**|.*.*", "|@@||@@||--||**|*.*."}},
        {1,
         {"B5", "C5", "B5", "C5", "B4", "B2"},
         {"|@@||@@||--||.*|**.*", "|@@||@@||--||*.|*.**", "|@@||@@||--||**|.*.*", "|@@||@@||--||**|*.*.",
          "|@@||@@||..||--|****", "|..||@@||@@||--|****"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "push " << c.push);
        const NodeRef start = StartClassic({0, c.push});
        const MailboxBoard shown = search.board.workBoard;
        ASSERT_EQ(ExpandAll(start), 1);
        EXPECT_EQ(search.board.workBoard, shown);
        EXPECT_EQ(search.board.movedCount, 0);
        std::vector<std::string> keys, drawings;
        for (int k = 0; k < search.levelFill[1]; ++k) {
            const NodeRef n = search.levelList[1][k];
            keys.push_back(SquareNameOfMailbox(search.nodePool[n].lastMoved));
            drawings.push_back(Drawing(n));
            EXPECT_EQ(search.nodePool[n].cost, 1);
            EXPECT_EQ(search.nodePool[n].parent, start);
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(drawings, c.drawings);
        EXPECT_EQ(search.levelFill[0], 1) << "nothing joined the current level";
    }
}

TEST_F(Successors, ContinuingTheLastMovedPieceCostsNothing) {
    const NodeRef start = StartClassic({1, 0});
    ASSERT_EQ(ExpandAll(start), 1);
    const NodeRef b5 = search.levelList[1][0];   // small piece B4 down to B5
    ASSERT_EQ(search.nodePool[b5].lastMoved, 26);
    DecodeNode(search.board.workBoard, search.nodePool[b5], search.pieceRanges);

    ASSERT_EQ(ExpandSmall(search, 26, b5), 1);   // on to C5 (back up to B4 is the start: visited)
    ASSERT_EQ(search.levelFill[0], 2);
    EXPECT_EQ(search.nodePool[search.levelList[0][1]].cost, 1);
    EXPECT_EQ(search.nodePool[search.levelList[0][1]].lastMoved, 27);

    const int queued = search.levelFill[1];
    ASSERT_EQ(ExpandSmall(search, 22, b5), 1);   // the small piece C4: down to C5, left to B4
    ASSERT_EQ(search.levelFill[1], queued + 2);
    EXPECT_EQ(search.nodePool[search.levelList[1][queued]].lastMoved, 27);
    EXPECT_EQ(search.nodePool[search.levelList[1][queued]].cost, 2);
    EXPECT_EQ(search.nodePool[search.levelList[1][queued + 1]].lastMoved, 21);
    EXPECT_EQ(search.nodePool[search.levelList[1][queued + 1]].cost, 2);
}

TEST_F(Successors, BlockedPieceProducesNothing) {
    const NodeRef start = StartClassic({1, 0});
    const MailboxBoard shown = search.board.workBoard;
    ASSERT_EQ(ExpandBig(search, 6, start), 1);
    ASSERT_EQ(ExpandVertical(search, 5, start), 1);
    EXPECT_EQ(search.nodeCount, 1);
    EXPECT_EQ(search.board.workBoard, shown);
    EXPECT_EQ(search.board.movedCount, 0);
}

// The search skips the moves that cannot store anything: the way back of a plain move, and, when a
// position comes up again under another last-moved piece, every other piece's moves. Expanding
// every node in full, piece by piece, must store exactly the same nodes in the same order. With
// continuous movement the search keeps no record of a node whose position was expanded at a lower
// cost (it is never expanded), so the nodes it queues and the goal are compared; without it, every
// node.
TEST_F(Successors, SearchStoresWhatExpandingEveryNodeInFullStores) {
    const LayoutGrid layouts[] = {
        CLASSIC_LAYOUT,
        LayoutFromPicture({"***.", ".*--", "@@|*", "@@|.", ".***"}),
        LayoutFromPicture({"***|", "@@||", "@@|*", ".*.|", "***|"}),
    };
    for (const LayoutGrid &layout : layouts) {
        for (const RuleFlags rules : {RuleFlags{0, 0}, RuleFlags{0, 1}, RuleFlags{1, 0}, RuleFlags{1, 1}}) {
            SCOPED_TRACE(testing::Message() << "layout " << &layout - layouts << " rules " << rules.continuousMovement
                                            << "," << rules.pushOthers);
            EmptySearchFor(layout, rules);
            ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
            std::vector<NodeRef> compared;   // every node queued, in the order read
            for (int c = search.currentLevel;; c = search.currentLevel) {
                while (search.levelRead[c] < search.levelFill[c]) {
                    const NodeRef node = search.levelList[c][search.levelRead[c]++];
                    compared.push_back(node);
                    if (search.nodePool[node].cost < search.solutionLength) { ASSERT_EQ(ExpandAll(node), 1); }
                }
                search.currentLevel = 1 - search.currentLevel;
                search.nextLevel = 1 - search.nextLevel;
                if (search.levelRead[search.currentLevel] >= search.levelFill[search.currentLevel]) break;
            }
            const int stored = search.nodeCount, steps = search.solutionLength;
            const NodeRef goal = search.goalNode;
            compared.push_back(goal);
            if (rules.continuousMovement == 0) {   // then the search records every node
                compared.resize(stored);
                std::iota(compared.begin(), compared.end(), NodeRef{0});
            }
            std::vector<std::string> expected;
            for (NodeRef n : compared) expected.push_back(NodeText(n));
            std::vector<std::string> goalChain;   // the goal's stored ancestry, from the start
            for (NodeRef n = goal; n != NO_NODE; n = StoredNode(search, n).parent)
                goalChain.insert(goalChain.begin(), StoredDrawing(n));

            EXPECT_EQ(RunSearch(search, layout, rules), Solved);
            EXPECT_EQ(search.nodeCount, stored);
            EXPECT_EQ(search.solutionLength, steps);
            std::vector<std::string> path;   // the solution path the search wrote into the pool
            for (NodeRef n = search.firstNode; n != NO_NODE;
                 n = n == search.goalNode ? NO_NODE : search.nodePool[n].next)
                path.push_back(Drawing(n));
            EXPECT_EQ(path, goalChain);
            for (size_t i = 0; i < compared.size(); ++i)
                ASSERT_EQ(NodeText(compared[i]), expected[i]) << "node " << compared[i];
        }
    }
}

// Every pushing move, whether the whole position or one piece is expanded, against the move
// primitives: chains that widen into a wall although the mover's own rays reach an empty cell,
// chains of several pieces, and pieces pushed sideways by taller or wider ones.
TEST_F(Successors, PushingMovesAgreeWithTheMovePrimitives) {
    const std::vector<std::string> pictures[] = {
        {"@@.*", "@@**", "****", "*--*", "*.*."},   // C5 up: the piece on B4-C4 meets the big one, then the wall
        {"*.@@", "||@@", "||--", "*||*", "*||."},   // columns open in part only
        {".*@@", "*|@@", "*|--", "||*|", "||.|"},   // vertical pieces pushed sideways and on
        {"@@*.", "@@|*", "--|*", "**--", ".***"},   // chains of three along rows and columns
        {"*@@*", "*@@*", "|..|", "|--|", "*--*"},   // wide pieces pushed into the open middle
    };
    for (const auto &picture : pictures) {
        const LayoutGrid layout = LayoutFromPicture(picture);
        SCOPED_TRACE(testing::Message() << "layout " << &picture - pictures);
        const std::set<std::string> expected = PrimitiveSuccessors(layout, 1);
        EXPECT_NE(expected, PrimitiveSuccessors(layout, 0)) << "the layout shows no pushing move";

        EmptySearchFor(layout, {0, 1});
        ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
        ASSERT_EQ(ExpandNode(search, search.levelList[0][0]), 1);
        EXPECT_EQ(NextLevel(), expected) << "the whole position";

        EmptySearchFor(layout, {0, 1});
        ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
        ASSERT_EQ(ExpandAll(search.levelList[0][0]), 1);
        EXPECT_EQ(NextLevel(), expected) << "piece by piece";
    }
}
