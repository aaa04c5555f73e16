// The visited-position store: dense storing order, look-ups whatever the hash, the visited rule,
// the limit and goal filing.
#include <algorithm>
#include <cstring>

#include "solver/moves.h"
#include "solver/search_context.h"
#include "solver/position_key.h"
#include "solver/store.h"
#include "solver/successors.h"
#include "solver/test_access.h"
#include "solver_fixture.h"

namespace {

class Store : public SolverMemory {
  protected:
    void TearDown() override { storeHashMultiplier = STORE_HASH_MULTIPLIER; }
    void Prepare(const LayoutGrid &layout, const RuleFlags &rules) { EmptySearchFor(layout, rules); }
    static void Show(const LayoutGrid &layout) {
        search.board.workBoard = EmptyMailboxBoard();
        LayoutToMailbox(layout, search.board.workBoard);
    }
    // A parent node of the given cost, stored by hand in a far slot that no test position uses.
    static NodeRef Parent(int cost, NodeRef slot = POOL_SLOTS - 1) {
        search.nodePool[slot].cost = cost;
        search.nodePool[slot].lastMoved = 0;
        return slot;
    }
};

// Big piece at C2 unless told otherwise; the small pieces stand around it.
LayoutGrid BigAndSmalls(std::initializer_list<int> smallCells, int bigCell = 6) {
    LayoutGrid layout{};
    layout[bigCell] = BigTopLeft;
    layout[bigCell + 1] = BigTopRight;
    layout[bigCell + 4] = BigBottomLeft;
    layout[bigCell + 5] = BigBottomRight;
    for (int cell : smallCells) layout[cell] = Small;
    return layout;
}

// Every layout of the big piece at A1 and two small pieces on the free cells.
std::vector<LayoutGrid> TwoSmallLayouts() {
    std::vector<LayoutGrid> layouts;
    const int big[] = {0, 1, 4, 5};
    auto free = [&](int cell) { return std::find(std::begin(big), std::end(big), cell) == std::end(big); };
    for (int a = 0; a < LAYOUT_CELLS; ++a)
        for (int b = a + 1; b < LAYOUT_CELLS; ++b)
            if (free(a) && free(b)) layouts.push_back(BigAndSmalls({a, b}, 0));
    return layouts;
}

}   // namespace

TEST_F(Store, NodesAreStoredInStoringOrder) {
    Prepare(CLASSIC_LAYOUT, {1, 0});
    ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
    EXPECT_EQ(search.nodeCount, 1);
    EXPECT_EQ(search.nodePool[0].cost, 0);
    EXPECT_EQ(search.nodePool[0].lastMoved, 0);
    EXPECT_EQ(search.nodePool[0].parent, NO_NODE);
    ASSERT_EQ(search.levelFill[0], 1);
    EXPECT_EQ(search.levelList[0][0], NodeRef{0});

    LayoutGrid moved = CLASSIC_LAYOUT;
    std::swap(moved[13], moved[17]);   // small piece B4 down to B5
    Show(moved);
    ASSERT_EQ(StorePosition(search, 1, 26, 0), 1);
    EXPECT_EQ(search.nodeCount, 2);
    EXPECT_EQ(search.nodePool[1].parent, NodeRef{0});
    EXPECT_EQ(search.nodePool[1].lastMoved, 26);
    EXPECT_EQ(search.nodePool[1].cost, 1);
    std::int8_t anchors[MAX_PIECES] = {};
    EncodePosition(search.board.workBoard, search.pieceRanges, anchors);
    EXPECT_TRUE(SamePosition(search.nodePool[1].piecePos, anchors, search.pieceRanges.pieceCount));
}

TEST_F(Store, PositionsThatShareEverySlotAreAllStoredAndFound) {
    const std::vector<LayoutGrid> layouts = TwoSmallLayouts();
    for (std::uint64_t multiplier : {STORE_HASH_MULTIPLIER, std::uint64_t{0}}) {
        SCOPED_TRACE(testing::Message() << "hash multiplier " << multiplier);
        storeHashMultiplier = multiplier;   // 0: every state probes from the same slot
        Prepare(layouts[0], {1, 0});
        ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
        for (size_t k = 1; k < layouts.size(); ++k) {
            Show(layouts[k]);
            ASSERT_EQ(StorePosition(search, 1, 6, Parent(0)), 1);
            ASSERT_EQ(StorePosition(search, 1, 7, Parent(0)), 1);   // another piece moved last: a state of its own
        }
        EXPECT_EQ(search.nodeCount, static_cast<int>(2 * layouts.size() - 1));
        for (size_t k = 0; k < layouts.size(); ++k) {
            Show(layouts[k]);
            ASSERT_EQ(StorePosition(search, 1, 6, Parent(3)), 1);
            ASSERT_EQ(StorePosition(search, 1, 7, Parent(3)), 1);
        }
        EXPECT_EQ(search.nodeCount, static_cast<int>(2 * layouts.size() - 1)) << "every one was found again";
    }
}

TEST_F(Store, SearchesGiveTheSameResultWhenEveryStateSharesOneSlot) {
    const LayoutGrid layout = LayoutFromPicture({"|@@|", "|@@|", "....", "|..|", "|..|"});
    for (int continuous = 0; continuous < 2; ++continuous) {
        for (int push = 0; push < 2; ++push) {
            SCOPED_TRACE(testing::Message() << "continuous " << continuous << ", push " << push);
            storeHashMultiplier = STORE_HASH_MULTIPLIER;
            ASSERT_EQ(RunSearch(search, layout, {continuous, push}), Solved);
            const std::vector<std::string> path = PathMoves();
            const int stored = search.nodeCount;
            storeHashMultiplier = 0;
            ASSERT_EQ(RunSearch(search, layout, {continuous, push}), Solved);
            EXPECT_EQ(search.nodeCount, stored);
            EXPECT_EQ(PathMoves(), path);
        }
    }
}

TEST_F(Store, VisitedRuleUnderBothSettingsOfContinuousMovement) {
    const LayoutGrid start = BigAndSmalls({0, 16});
    const LayoutGrid other = BigAndSmalls({1, 16});
    struct Attempt {
        int increment, key, parentCost;
        int stored;   // 1: a new node, 0: reported as visited
    };
    struct Case {
        int continuous;
        std::vector<Attempt> attempts;   // each stores `other` again
    } cases[] = {
        {0, {{1, 6, 2, 1}, {1, 25, 2, 0}, {0, 6, 0, 0}}},
        {1,
         {{1, 6, 2, 1},     // cost 3, reached by the piece now at B1
          {1, 25, 2, 1},    // the same position, another piece moved last: a new state
          {1, 6, 4, 0},     // B1's piece again, dearer: visited
          {0, 6, 3, 0},     // equal cost: visited
          {0, 6, 1, 1}}},   // cheaper: stored again
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "continuous " << c.continuous);
        Prepare(start, {c.continuous, 0});
        ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
        Show(other);
        int expected = 1;
        for (const Attempt &a : c.attempts) {
            ASSERT_EQ(StorePosition(search, a.increment, a.key, Parent(a.parentCost)), 1);
            expected += a.stored;
            EXPECT_EQ(search.nodeCount, expected) << "key " << a.key << " at parent cost " << a.parentCost;
        }
        // The start position is never stored twice, whoever moved last.
        Show(start);
        ASSERT_EQ(StorePosition(search, 1, 20, Parent(0)), 1);
        EXPECT_EQ(search.nodeCount, expected);
    }
}

TEST_F(Store, LimitRefusesOnlyNewPositions) {
    Prepare(BigAndSmalls({0, 16}), {0, 0});
    ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
    search.nodeCount = MAX_STORED - 1;
    Show(BigAndSmalls({1, 16}));
    EXPECT_EQ(StorePosition(search, 1, 6, Parent(0)), 1);
    EXPECT_EQ(search.nodeCount, MAX_STORED);
    Show(BigAndSmalls({2, 16}));
    EXPECT_EQ(StorePosition(search, 1, 7, Parent(0)), 0);
    EXPECT_EQ(search.nodeCount, MAX_STORED);
    Show(BigAndSmalls({1, 16}));
    EXPECT_EQ(StorePosition(search, 1, 6, Parent(0)), 1) << "a known position is still recognised when full";
}

TEST_F(Store, GoalsAreFiledByCostAndTheFirstOfEqualCostStays) {
    Prepare(BigAndSmalls({0, 1}, 9), {1, 0});
    struct Goal {
        std::initializer_list<int> smalls;
        int increment, parentCost;
        int becomesGoal;
    } goals[] = {
        {{0, 1}, 1, 5, 1},   // cost 6
        {{0, 2}, 0, 5, 1},   // cost 5, later in the same pass: replaces it
        {{0, 3}, 0, 5, 0},   // cost 5 again: the first stays
        {{1, 2}, 1, 5, 0},   // dearer
    };
    for (const Goal &g : goals) {
        Show(BigAndSmalls(g.smalls, GOAL_CELL));
        const NodeRef next = static_cast<NodeRef>(search.nodeCount);   // the slot a new node takes
        const NodeRef before = search.goalNode;
        ASSERT_EQ(StorePosition(search, g.increment, 20, Parent(g.parentCost)), 1);
        EXPECT_EQ(search.goalNode, g.becomesGoal ? next : before);
    }
    EXPECT_EQ(search.solutionLength, 5);
    EXPECT_EQ(search.levelFill[0] + search.levelFill[1], 0) << "goals are never queued for expansion";
}

TEST_F(Store, CostZeroJoinsTheCurrentLevelAndCostOneTheNext) {
    Prepare(BigAndSmalls({0, 16}), {1, 0});
    search.currentLevel = 1;
    search.nextLevel = 0;
    Show(BigAndSmalls({1, 16}));
    ASSERT_EQ(StorePosition(search, 0, 6, Parent(4)), 1);
    Show(BigAndSmalls({2, 16}));
    ASSERT_EQ(StorePosition(search, 1, 7, Parent(4)), 1);
    ASSERT_EQ(search.levelFill[1], 1);
    ASSERT_EQ(search.levelFill[0], 1);
    EXPECT_EQ(search.nodePool[search.levelList[1][0]].cost, 4);
    EXPECT_EQ(search.nodePool[search.levelList[0][0]].cost, 5);
}

TEST_F(Store, WhenFullADearerVisitIsKnownAndACheaperOneRefused) {
    Prepare(BigAndSmalls({0, 16}), {1, 0});
    ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
    Show(BigAndSmalls({1, 16}));
    ASSERT_EQ(StorePosition(search, 1, 6, Parent(4)), 1);   // cost 5
    search.nodeCount = MAX_STORED;
    EXPECT_EQ(StorePosition(search, 1, 6, Parent(5)), 1);
    EXPECT_EQ(StorePosition(search, 1, 6, Parent(2)), 0) << "cheaper would need a new node";
    EXPECT_EQ(search.nodeCount, MAX_STORED);
}

// The position table of continuous movement through both kinds of growth (2^12 entries, 2^16, then
// 2^18): every position keeps the costs of its states and the cost of its first expansion.
TEST_F(Store, PositionsKeepTheirStatesAndFirstExpansionAsTheTableGrows) {
    Prepare(CLASSIC_LAYOUT, {1, 0});
    constexpr int POSITIONS = 60000;   // past half of 2^16
    // Distinct non-zero keys: multiplying by an odd number permutes the key space.
    auto key = [](int k) { return static_cast<std::uint64_t>(k + 1) * 0x9E3779B97F4A7ull & STATE_KEY_BITS; };
    for (int k = 0; k < POSITIONS; ++k) {
        ASSERT_EQ(EnterState(search, key(k), 6, 5), StateNew) << k;
        ASSERT_EQ(EnterState(search, key(k), 7, 6), StateNew) << k;
        if (k % 2 == 0) { ASSERT_EQ(ExpandPosition(search, key(k), 5), FirstExpanded) << k; }
    }
    for (int k = 0; k < POSITIONS; ++k) {
        const bool expanded = k % 2 == 0;
        ASSERT_EQ(EnterState(search, key(k), 6, 5), StateKnown) << k;
        ASSERT_EQ(EnterState(search, key(k), 7, 7), StateKnown) << k;
        ASSERT_EQ(EnterState(search, key(k), 7, 5), StateNew) << k << ": cheaper, at the expansion's own cost";
        ASSERT_EQ(EnterState(search, key(k), 8, 6), expanded ? StateNewExpanded : StateNew) << k;
        ASSERT_EQ(ExpandPosition(search, key(k), 5), expanded ? ExpandedAtCost : FirstExpanded) << k;
        ASSERT_EQ(ExpandPosition(search, key(k), 6), ExpandedCheaper) << k;
    }
}

// A search never enters a cost far from its position's first one; should anything, the cost is
// refused like a full store, and an expansion that cannot be recorded stays full.
TEST_F(Store, CostsBeyondAPositionsReachAreRefusedNotKeptWrong) {
    Prepare(CLASSIC_LAYOUT, {1, 0});
    const std::uint64_t key = 12345;
    ASSERT_EQ(EnterState(search, key, 6, 10), StateNew);
    EXPECT_EQ(EnterState(search, key, 7, 2), StateFull);
    EXPECT_EQ(EnterState(search, key, 7, 7), StateNew);
    EXPECT_EQ(EnterState(search, key, 8, 13), StateNew);
    EXPECT_EQ(EnterState(search, key, 8, 20), StateKnown);
    EXPECT_EQ(EnterState(search, key, 9, 14), StateFull);
    EXPECT_EQ(ExpandPosition(search, key, 3), FirstExpanded);
    EXPECT_EQ(ExpandPosition(search, key, 3), FirstExpanded) << "not recorded";
    EXPECT_EQ(EnterState(search, key, 9, 11), StateNew);
}

// A node whose position was expanded at a lower cost is stored, counted and readable, but joins no
// level list; one at the expansion's own cost still does.
TEST_F(Store, ANodeThatCanReachNothingNewIsStoredButNotQueued) {
    Prepare(BigAndSmalls({0, 16}), {1, 0});
    ASSERT_EQ(StorePosition(search, 0, 0, NO_NODE), 1);
    Show(BigAndSmalls({1, 16}));
    ASSERT_EQ(StorePosition(search, 1, 6, Parent(2)), 1);   // cost 3, to the next level
    ASSERT_EQ(ExpandPosition(search, KeyOfBoard(search.board.workBoard), 3), FirstExpanded);
    ASSERT_EQ(StorePosition(search, 1, 25, Parent(3)), 1);   // cost 4
    EXPECT_EQ(search.nodeCount, 3);
    EXPECT_EQ(StoredNode(search, 2).cost, 4);
    EXPECT_EQ(search.levelFill[0] + search.levelFill[1], 2) << "not queued";
    ASSERT_EQ(StorePosition(search, 0, 20, Parent(3)), 1);   // cost 3, to the current level
    EXPECT_EQ(search.nodeCount, 4);
    ASSERT_EQ(search.levelFill[0], 2);
    EXPECT_EQ(search.levelList[0][1], NodeRef{3});
}
