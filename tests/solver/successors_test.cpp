// Successor generation: the fixed order, the costs under continuous movement, and the board and
// log left as they were.
#include "solver/moves.h"
#include "model/core_state.h"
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
        StorePosition(0, 0, NO_NODE);
        return levelList[0][0];
    }
    // Expands a node the way the driver does; 1 unless the store overflowed.
    static int ExpandAll(NodeRef ref) {
        const SearchNode &node = nodePool[ref];
        const PieceRanges &r = pieceRanges;
        int ok = 1;
        for (int s = r.smallBegin; s < r.verticalBegin; ++s) ok &= ExpandSmall(node.piecePos[s], ref);
        for (int s = r.verticalBegin; s < r.horizontalBegin; ++s) ok &= ExpandVertical(node.piecePos[s], ref);
        for (int s = r.horizontalBegin; s < r.bigBegin; ++s) ok &= ExpandHorizontal(node.piecePos[s], ref);
        for (int s = r.bigBegin; s < r.pieceCount; ++s) ok &= ExpandBig(node.piecePos[s], ref);
        return ok;
    }
    // A stored node's position and parent: what linking a solution path leaves of it.
    static std::string NodeText(NodeRef ref) {
        return StoredDrawing(ref) + " from " + std::to_string(StoredNode(ref).parent);
    }
    // The position of a stored node as a layout picture row string, for readable failures.
    static std::string Drawing(NodeRef ref) {
        MailboxBoard board = EmptyMailboxBoard();
        DecodeNode(board, nodePool[ref], pieceRanges);
        return BoardDrawing(board);
    }
    // The same read from the store: a whole search writes only its start and its solution path
    // into the pool.
    static std::string StoredDrawing(NodeRef ref) {
        MailboxBoard board = EmptyMailboxBoard();
        DecodeNode(board, StoredNode(ref), pieceRanges);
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
        workBoard = EmptyMailboxBoard();
        LayoutToMailbox(layout, workBoard);
        activeRules = {0, push};
        movedCount = 0;
        const MailboxBoard start = workBoard;
        std::set<std::string> reached;
        for (int m : cellToMailbox) {
            if (!IsAnchorCode(start[m])) continue;
            for (int step : {STEP_UP, STEP_DOWN, STEP_LEFT, STEP_RIGHT}) {
                if (!MovePiece(start[m], m, step, 1)) continue;
                reached.insert(BoardDrawing(workBoard));
                UndoCellMoves(0);
            }
        }
        reached.erase(BoardDrawing(start));
        return reached;
    }
    // The drawings of the nodes on the next level.
    static std::set<std::string> NextLevel() {
        std::set<std::string> drawings;
        for (int k = 0; k < levelFill[1]; ++k) drawings.insert(StoredDrawing(levelList[1][k]));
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
        const MailboxBoard shown = workBoard;
        ASSERT_EQ(ExpandAll(start), 1);
        EXPECT_EQ(workBoard, shown);
        EXPECT_EQ(movedCount, 0);
        std::vector<std::string> keys, drawings;
        for (int k = 0; k < levelFill[1]; ++k) {
            const NodeRef n = levelList[1][k];
            keys.push_back(SquareNameOfMailbox(nodePool[n].lastMoved));
            drawings.push_back(Drawing(n));
            EXPECT_EQ(nodePool[n].cost, 1);
            EXPECT_EQ(nodePool[n].parent, start);
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(drawings, c.drawings);
        EXPECT_EQ(levelFill[0], 1) << "nothing joined the current level";
    }
}

TEST_F(Successors, ContinuingTheLastMovedPieceCostsNothing) {
    const NodeRef start = StartClassic({1, 0});
    ASSERT_EQ(ExpandAll(start), 1);
    const NodeRef b5 = levelList[1][0];   // small piece B4 down to B5
    ASSERT_EQ(nodePool[b5].lastMoved, 26);
    DecodeNode(workBoard, nodePool[b5], pieceRanges);

    ASSERT_EQ(ExpandSmall(26, b5), 1);   // on to C5 (back up to B4 is the start: visited)
    ASSERT_EQ(levelFill[0], 2);
    EXPECT_EQ(nodePool[levelList[0][1]].cost, 1);
    EXPECT_EQ(nodePool[levelList[0][1]].lastMoved, 27);

    const int queued = levelFill[1];
    ASSERT_EQ(ExpandSmall(22, b5), 1);   // the small piece C4: down to C5, left to B4
    ASSERT_EQ(levelFill[1], queued + 2);
    EXPECT_EQ(nodePool[levelList[1][queued]].lastMoved, 27);
    EXPECT_EQ(nodePool[levelList[1][queued]].cost, 2);
    EXPECT_EQ(nodePool[levelList[1][queued + 1]].lastMoved, 21);
    EXPECT_EQ(nodePool[levelList[1][queued + 1]].cost, 2);
}

TEST_F(Successors, BlockedPieceProducesNothing) {
    const NodeRef start = StartClassic({1, 0});
    const MailboxBoard shown = workBoard;
    ASSERT_EQ(ExpandBig(6, start), 1);
    ASSERT_EQ(ExpandVertical(5, start), 1);
    EXPECT_EQ(nodeCount, 1);
    EXPECT_EQ(workBoard, shown);
    EXPECT_EQ(movedCount, 0);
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
            ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
            std::vector<NodeRef> compared;   // every node queued, in the order read
            for (int c = currentLevel;; c = currentLevel) {
                while (levelRead[c] < levelFill[c]) {
                    const NodeRef node = levelList[c][levelRead[c]++];
                    compared.push_back(node);
                    if (nodePool[node].cost < solutionLength) { ASSERT_EQ(ExpandAll(node), 1); }
                }
                currentLevel = 1 - currentLevel;
                nextLevel = 1 - nextLevel;
                if (levelRead[currentLevel] >= levelFill[currentLevel]) break;
            }
            const int stored = nodeCount, steps = solutionLength;
            const NodeRef goal = goalNode;
            compared.push_back(goal);
            if (rules.continuousMovement == 0) {   // then the search records every node
                compared.resize(stored);
                std::iota(compared.begin(), compared.end(), NodeRef{0});
            }
            std::vector<std::string> expected;
            for (NodeRef n : compared) expected.push_back(NodeText(n));

            EXPECT_EQ(RunSearch(layout, rules), Solved);
            EXPECT_EQ(nodeCount, stored);
            EXPECT_EQ(solutionLength, steps);
            EXPECT_EQ(goalNode, goal);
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
        ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
        ASSERT_EQ(ExpandNode(levelList[0][0]), 1);
        EXPECT_EQ(NextLevel(), expected) << "the whole position";

        EmptySearchFor(layout, {0, 1});
        ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
        ASSERT_EQ(ExpandAll(levelList[0][0]), 1);
        EXPECT_EQ(NextLevel(), expected) << "piece by piece";
    }
}
