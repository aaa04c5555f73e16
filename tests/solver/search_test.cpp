// The search driver end to end: optimal step counts, the linked paths, the failure results, and
// the exact stored-position counts of fixed searches (a change of any is a behaviour change).
#include <algorithm>
#include <cstring>

#include "solver/moves.h"
#include "solver/search_context.h"
#include "solver/store.h"
#include "solver/test_access.h"
#include "solver_fixture.h"

namespace {

// Deriving a type of its own gives this suite its own allocation, shared by its tests. Pool, index
// and level lists therefore carry over from one test to the next; between tests the fixture clears
// just the cancel flag.
class Search : public SolverMemory {};

// Replays the linked path on workBoard: each node's move, made with the whole-piece move of its
// piece at moveFrom, must give exactly the next node's position.
void ExpectPathReplays(const RuleFlags &rules) {
    // MovePiece takes the push rule from the board, so a path found with pushing has to be
    // replayed with pushing on.
    search.board.activeRules = rules;
    for (NodeRef n = search.firstNode; n != search.goalNode; n = search.nodePool[n].next) {
        const SearchNode &node = search.nodePool[n];
        // Checked before next is used as an index further down: a chain that breaks off before the
        // goal fails here instead of reading outside the pool.
        ASSERT_NE(node.next, NO_NODE);
        // Mailbox rows are 5 apart, so B4 (21) to B5 (26) gives 5, STEP_DOWN. A node whose move
        // was never filled in, 0 to 0, gives 0 and fails the next check.
        const int step = node.moveTo - node.moveFrom;
        ASSERT_TRUE(step == STEP_UP || step == STEP_DOWN || step == STEP_LEFT || step == STEP_RIGHT)
            << SquareNameOfMailbox(node.moveFrom) << " to " << SquareNameOfMailbox(node.moveTo);
        // Each node is decoded onto a fresh board, so the check of one move does not build on the
        // result of the previous one.
        search.board.workBoard = EmptyMailboxBoard();
        DecodeNode(search.board.workBoard, node, search.pieceRanges);
        // The replayed moves are not undone, so without this reset the log would grow with each
        // node of the path.
        search.board.movedCount = 0;
        ASSERT_EQ(MovePiece(search.board, search.board.workBoard[node.moveFrom], node.moveFrom, step, 1), 1);
        // The whole position is encoded and compared, not just the moved piece, so pieces pushed
        // along must also stand where the next node has them.
        std::int8_t after[MAX_PIECES] = {};
        EncodePosition(search.board.workBoard, search.pieceRanges, after);
        ASSERT_TRUE(SamePosition(after, search.nodePool[node.next].piecePos, search.pieceRanges.pieceCount))
            << "move " << SquareNameOfMailbox(node.moveFrom) << " " << SquareNameOfMailbox(node.moveTo);
    }
    EXPECT_EQ(search.nodePool[search.goalNode].next, NO_NODE);
    EXPECT_EQ(search.nodePool[search.goalNode].moveFrom, 0);
    EXPECT_EQ(search.nodePool[search.goalNode].moveTo, 0);
}

// The clamp to the vector's size keeps the iterator in range: a path that is too short comes back
// whole and fails the comparison. With n = 0 the result is empty and equals an empty expectation.
std::vector<std::string> Head(const std::vector<std::string> &v, size_t n) {
    return std::vector<std::string>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
}
std::vector<std::string> Tail(const std::vector<std::string> &v, size_t n) {
    return std::vector<std::string>(v.end() - static_cast<long>(std::min(n, v.size())), v.end());
}

// Big piece at A1, horizontals at C1, C2, A3, C3, A4, C4, C5; A5 and B5 empty.
const LayoutGrid LOCKED_LAYOUT = LayoutFromPicture({"@@--", "@@--", "----", "----", "..--"});

}   // namespace

TEST_F(Search, ClassicLayoutUnderEveryRuleCombination) {
    struct Case {
        RuleFlags rules;
        int steps;
        size_t moves;
        std::vector<std::string> firstSteps;
        std::vector<std::string> lastSteps;
        int stored;   // signature: positions stored by the search
    };
    // Rules are {continuous, push}. Without continuous movement each move is a step, so both
    // counts agree (116 and 116); with it a run of one piece counts once, so 118 moves make 81
    // steps. Empty lists of first or last steps check nothing.
    const Case cases[] = {
        {{0, 0}, 116, 116, {"A5 B5", "D5 C5", "A3 A4"}, {"A4 B4"}, 24048},
        {{1, 0}, 81, 118, {"B4 B5", "D5 C5", "D3 D4"}, {"C5 C4 D4", "A4 B4"}, 78873},
        {{0, 1}, 76, 76, {"B4 B5", "A5 B5"}, {}, 23775},
        {{1, 1}, 58, 79, {}, {}, 79971},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "continuous " << c.rules.continuousMovement << ", push "
                                        << c.rules.pushOthers);
        // Fatal on failure, because the helpers below follow links that are there only after a
        // solved search.
        ASSERT_EQ(RunSearch(search, CLASSIC_LAYOUT, c.rules), Solved);
        EXPECT_EQ(search.solutionLength, c.steps);
        EXPECT_EQ(search.nodeCount, c.stored);
        const std::vector<std::string> steps = PathSteps(c.rules.continuousMovement);
        EXPECT_EQ(PathMoves().size(), c.moves);
        EXPECT_EQ(steps.size(), static_cast<size_t>(c.steps)) << "steps grouped as the report groups them";
        EXPECT_EQ(Head(steps, c.firstSteps.size()), c.firstSteps);
        EXPECT_EQ(Tail(steps, c.lastSteps.size()), c.lastSteps);
        ExpectPathReplays(c.rules);
    }
}

// Each piece here is two cells wide, so a row always has an even number of filled cells and both
// gaps lie in the same row. To go sideways the big piece needs a gap in each of its two rows,
// pushing or not, so it never leaves columns A and B and cannot reach B4.
TEST_F(Search, LockedLayoutIsUnsolvableUnderEveryRuleCombination) {
    for (int continuous = 0; continuous < 2; ++continuous) {
        for (int push = 0; push < 2; ++push) {
            SCOPED_TRACE(testing::Message() << "continuous " << continuous << ", push " << push);
            EXPECT_EQ(RunSearch(search, LOCKED_LAYOUT, {continuous, push}), Unsolvable);
            EXPECT_EQ(search.solutionLength, NO_SOLUTION);
            EXPECT_EQ(search.goalNode, NO_NODE);
            EXPECT_GT(search.nodeCount, 1) << "the search was exhaustive, not refused";
        }
    }
}

TEST_F(Search, StartOnTheGoalIsSolvedWithNoMoves) {
    // The big piece already stands on B4 to C5, and the gaps at B2 and C2 meet the minimum of two
    // empty cells.
    const LayoutGrid layout = LayoutFromPicture({"|**|", "|..|", "*--*", "*@@*", "*@@*"});
    ASSERT_EQ(RunSearch(search, layout, {1, 1}), Solved);
    EXPECT_EQ(search.solutionLength, 0);
    EXPECT_EQ(search.nodeCount, 1);
    // With first and goal the same node, loops over the path run zero times.
    EXPECT_EQ(search.firstNode, search.goalNode);
    EXPECT_EQ(search.nodePool[search.firstNode].next, NO_NODE);
    EXPECT_EQ(search.nodePool[search.firstNode].moveFrom, 0);
    EXPECT_EQ(search.nodePool[search.firstNode].moveTo, 0);
    EXPECT_EQ(search.nodePool[search.firstNode].parent, NO_NODE);
}

TEST_F(Search, FewerThanTwoEmptyCellsIsUnsolvableWithoutTouchingTheStore) {
    const LayoutGrid layouts[] = {
        LayoutFromPicture({"|@@|", "|@@|", "|--|", "|**|", "**.*"}),   // one empty cell
        LayoutFromPicture({"|@@|", "|@@|", "|--|", "|**|", "****"}),   // none
    };
    for (const LayoutGrid &layout : layouts) {
        // Arbitrary marks in fields that a started search overwrites; the start position alone
        // would set the cost in slot 0 and the fill of list 0. As they survive the call, a caller
        // must go by the returned result here and not by solutionLength or goalNode.
        search.nodeCount = 4321;
        search.solutionLength = 55;
        search.goalNode = 77;
        search.firstNode = 88;
        search.nodePool[0].cost = 1234;
        search.levelFill[0] = 9;
        EXPECT_EQ(RunSearch(search, layout, {1, 0}), Unsolvable);
        EXPECT_EQ(search.nodeCount, 4321);
        EXPECT_EQ(search.solutionLength, 55);
        EXPECT_EQ(search.goalNode, 77u);
        EXPECT_EQ(search.firstNode, 88u);
        EXPECT_EQ(search.nodePool[0].cost, 1234);
        EXPECT_EQ(search.levelFill[0], 9);
    }
}

TEST_F(Search, BrokenOrOversizedLayoutsAreRefused) {
    LayoutGrid loneBottom = CLASSIC_LAYOUT;
    loneBottom[17] = VerticalBottom;   // a 21 with nothing above it
    LayoutGrid seventeenPieces{};
    // Of the 20 cells the big piece takes 4, which leaves 16 small pieces and makes 17 in all.
    seventeenPieces.fill(Small);
    seventeenPieces[13] = BigTopLeft;   // solved, but does not fit a node
    seventeenPieces[14] = BigTopRight;
    seventeenPieces[17] = BigBottomLeft;
    seventeenPieces[18] = BigBottomRight;
    EXPECT_EQ(RunSearch(search, loneBottom, {0, 1}), Unsolvable);
    EXPECT_EQ(RunSearch(search, seventeenPieces, {0, 0}), Unsolvable);
}

TEST_F(Search, ASearchAfterAnythingGivesTheResultOfAFreshOne) {
    const RuleFlags rules = {0, 1};
    // The lambdas capture nothing, so they convert to plain function pointers; they work on the
    // global search.
    struct Earlier {
        const char *what;
        void (*run)();
    } const earlier[] = {
        {"nothing", [] {}},
        {"a larger search",
         [] {
             RunSearch(search, CLASSIC_LAYOUT, {1, 1});
         }},
        {"an unsolvable search",
         [] {
             RunSearch(search, LOCKED_LAYOUT, {0, 0});
         }},
        {"a played game",
         [] {
             // The move record of a game: node k in slot k, linked both ways.
             for (int k = 0; k < 500; ++k) {
                 // The slots repeat the first seven nodes over and over, and the last link points
                 // to slot 500, just past the record.
                 search.nodePool[k] = search.nodePool[k % 7];
                 search.nodePool[k].parent = k == 0 ? NO_NODE : static_cast<NodeRef>(k - 1);
                 search.nodePool[k].next = static_cast<NodeRef>(k + 1);
             }
             search.nodeCount = 500;
             search.firstNode = 0;
         }},
        {"garbage everywhere",
         [] {
             std::memset(static_cast<void *>(search.nodePool), 0x5a, sizeof(SearchNode) * 100000);
             std::memset(static_cast<void *>(search.storeIndex), 0xa5, sizeof(std::uint64_t) * STORE_INDEX_ENTRIES);
             // The level bookkeeping is spoiled too: fill and read counts without matching
             // entries, and the two lists in swapped roles.
             search.levelFill[1] = 12345;
             search.levelRead[0] = 999;
             search.currentLevel = 1;
             search.nextLevel = 0;
         }},
    };
    for (const Earlier &e : earlier) {
        SCOPED_TRACE(e.what);
        e.run();
        ASSERT_EQ(RunSearch(search, CLASSIC_LAYOUT, rules), Solved);
        // The same figures as the {0, 1} case of the classic layout. A leftover index entry taken
        // for a visited position would lower the count, and an uncleared list would bring in
        // foreign nodes.
        EXPECT_EQ(search.nodeCount, 23775);
        EXPECT_EQ(search.solutionLength, 76);
        EXPECT_EQ(Head(PathMoves(), 2), (std::vector<std::string>{"B4 B5", "A5 B5"}));
        ExpectPathReplays(rules);
    }
}

TEST_F(Search, CancelSetBeforeTheSearchCancelsIt) {
    search.cancelRequested = 1;
    // RunSearch does not clear the flag itself, so a request made before the call still counts.
    // The start position is stored before the flag is acted on.
    EXPECT_EQ(RunSearch(search, CLASSIC_LAYOUT, {1, 0}), Canceled);
    EXPECT_EQ(search.nodeCount, 1) << "only the start position was stored";
    search.cancelRequested = 0;
}

// What a search writes besides its store: each level list holds the nodes of one cost from its
// start (a list read through is emptied before it takes the next cost), and the solution path
// fills the pool's first slots in order, the slots after it left as they were.
TEST_F(Search, ItsListsHoldOneCostEachAndItsPathTheFirstSlotsOfThePool) {
    // Static, so that the hook can use them without a capture.
    static int passes, mixedPasses, lastLevel;
    searchNodeHookForTest = [](const SearchContext &s) {
        if (s.currentLevel == lastLevel) return;   // a pass starts at each change of list
        lastLevel = s.currentLevel;
        ++passes;
        const NodeRef *list = s.levelList[s.currentLevel];
        // Runs at the first hook call of a pass, when nothing may have been read from the list
        // yet. The break counts a faulty pass once, however many nodes differ.
        for (int k = 0; k < s.levelFill[s.currentLevel]; ++k)
            if (StoredNode(s, list[k]).cost != StoredNode(s, list[0]).cost || s.levelRead[s.currentLevel] != 0) {
                ++mixedPasses;
                break;
            }
    };
    constexpr int MARKED = 200000;
    for (const RuleFlags rules : {RuleFlags{0, 0}, RuleFlags{1, 0}, RuleFlags{0, 1}, RuleFlags{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "continuous " << rules.continuousMovement << ", push " << rules.pushOthers);
        std::memset(static_cast<void *>(search.nodePool), 0x5a, sizeof(SearchNode) * MARKED);
        passes = mixedPasses = 0;
        // Matches neither list, so the first hook call already counts as a pass.
        lastLevel = -1;
        ASSERT_EQ(RunSearch(search, CLASSIC_LAYOUT, rules), Solved);
        // Also shows that the hook ran; otherwise the zero below would prove nothing.
        EXPECT_GT(passes, search.solutionLength);
        EXPECT_EQ(mixedPasses, 0);
        EXPECT_EQ(search.firstNode, 0u);
        for (NodeRef n = search.firstNode; n != search.goalNode; n = search.nodePool[n].next)
            ASSERT_EQ(search.nodePool[n].next, n + 1);
        // The path of n moves has n + 1 nodes in slots 0 to n: 116 moves put the goal in slot 116.
        EXPECT_EQ(search.goalNode, PathMoves().size());
        // Compares raw bytes from the slot after the goal up to the end of the marked range, so a
        // write to any field shows.
        const auto *after = reinterpret_cast<const unsigned char *>(&search.nodePool[search.goalNode + 1]);
        const auto *end = reinterpret_cast<const unsigned char *>(&search.nodePool[MARKED]);
        EXPECT_EQ(std::count(after, end, 0x5a), end - after) << "a slot after the path was written";
    }
    // The hook is global and would otherwise be called by the searches of later tests.
    searchNodeHookForTest = nullptr;
}
