// The visited-position store: slots, probing, the visited rule, the limit and goal filing.
#include "solver/moves.h"
#include "solver/search_state.h"
#include "solver/store.h"
#include "solver/successors.h"
#include "solver_fixture.h"

namespace {

class Store : public SolverMemory {
protected:
    void Prepare(const LayoutGrid &layout, const RuleFlags &rules) { EmptySearchFor(layout, rules); }
    static void Show(const LayoutGrid &layout) {
        workBoard = EmptyMailboxBoard();
        LayoutToMailbox(layout, workBoard);
    }
    // Slot where the position on workBoard starts probing.
    static std::uint32_t HomeSlot() {
        std::int8_t anchors[MAX_PIECES] = {};
        EncodePosition(workBoard, pieceRanges, anchors);
        return PositionHash(anchors, pieceRanges);
    }
    // A parent node of the given cost, stored by hand in a far slot that no test position uses.
    static NodeRef Parent(int cost, NodeRef slot = POOL_SLOTS - 1) {
        nodePool[slot].cost = cost;
        nodePool[slot].lastMoved = 0;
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

}  // namespace

TEST_F(Store, ClassicStartGoesToItsHashSlot) {
    Prepare(CLASSIC_LAYOUT, {1, 0});
    ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
    const NodeRef slot = 21 * 22 * 25 * 28 + 5 * 8 * 15 * 18 + 16 + 6;
    EXPECT_EQ(HomeSlot(), slot);
    EXPECT_EQ(nodeCount, 1);
    EXPECT_EQ(nodePool[slot].cost, 0);
    EXPECT_EQ(nodePool[slot].lastMoved, 0);
    EXPECT_EQ(nodePool[slot].parent, NO_NODE);
    EXPECT_EQ(levelFill[0], 1);
    EXPECT_EQ(levelList[0][0], slot);
}

TEST_F(Store, ProductsWrapAroundAsUnsigned32Bits) {
    // 14 small pieces: the product of their anchors needs more than 32 bits.
    const int cells[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17};
    LayoutGrid layout = BigAndSmalls({}, 10);
    for (int cell : cells) layout[cell] = Small;
    Prepare(layout, {0, 0});
    unsigned long long product = 1;
    for (int cell : cells) product = (product * static_cast<unsigned>(cellToMailbox[cell])) & 0xFFFFFFFFull;
    const unsigned long long sum = (product + 1 + 1 + static_cast<unsigned>(cellToMailbox[10])) & 0xFFFFFFFFull;
    EXPECT_EQ(HomeSlot(), sum % POOL_SLOTS);
}

TEST_F(Store, CollidingPositionGoesOneProbeStepFurther) {
    // Small anchors 6 x 20 and 8 x 15 give the same product: B1 + A4 against D1 + A3.
    Prepare(BigAndSmalls({1, 12}, 10), {0, 0});
    const std::uint32_t home = HomeSlot();
    ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
    Show(BigAndSmalls({3, 8}, 10));
    ASSERT_EQ(HomeSlot(), home);
    ASSERT_EQ(StorePosition(1, 8, Parent(0)), 1);
    EXPECT_EQ(nodePool[home].lastMoved, 0);
    EXPECT_EQ(nodePool[home + PROBE_STEP].lastMoved, 8);
    EXPECT_EQ(nodeCount, 2);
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
        ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
        Show(other);
        int expected = 1;
        for (const Attempt &a : c.attempts) {
            ASSERT_EQ(StorePosition(a.increment, a.key, Parent(a.parentCost)), 1);
            expected += a.stored;
            EXPECT_EQ(nodeCount, expected) << "key " << a.key << " at parent cost " << a.parentCost;
        }
        // The start position is never stored twice, whoever moved last.
        Show(start);
        ASSERT_EQ(StorePosition(1, 20, Parent(0)), 1);
        EXPECT_EQ(nodeCount, expected);
    }
}

TEST_F(Store, LimitRefusesOnlyNewPositions) {
    Prepare(BigAndSmalls({0, 16}), {0, 0});
    ASSERT_EQ(StorePosition(0, 0, NO_NODE), 1);
    nodeCount = MAX_STORED - 1;
    Show(BigAndSmalls({1, 16}));
    EXPECT_EQ(StorePosition(1, 6, Parent(0)), 1);
    EXPECT_EQ(nodeCount, MAX_STORED);
    Show(BigAndSmalls({2, 16}));
    EXPECT_EQ(StorePosition(1, 7, Parent(0)), 0);
    EXPECT_EQ(nodeCount, MAX_STORED);
    Show(BigAndSmalls({1, 16}));
    EXPECT_EQ(StorePosition(1, 6, Parent(0)), 1) << "a known position is still recognised when full";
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
        const NodeRef home = HomeSlot();
        const NodeRef before = goalNode;
        ASSERT_EQ(StorePosition(g.increment, 20, Parent(g.parentCost)), 1);
        EXPECT_EQ(goalNode, g.becomesGoal ? home : before);
    }
    EXPECT_EQ(solutionLength, 5);
    EXPECT_EQ(levelFill[0] + levelFill[1], 0) << "goals are never queued for expansion";
}

TEST_F(Store, CostZeroJoinsTheCurrentLevelAndCostOneTheNext) {
    Prepare(BigAndSmalls({0, 16}), {1, 0});
    currentLevel = 1;
    nextLevel = 0;
    Show(BigAndSmalls({1, 16}));
    ASSERT_EQ(StorePosition(0, 6, Parent(4)), 1);
    Show(BigAndSmalls({2, 16}));
    ASSERT_EQ(StorePosition(1, 7, Parent(4)), 1);
    ASSERT_EQ(levelFill[1], 1);
    ASSERT_EQ(levelFill[0], 1);
    EXPECT_EQ(nodePool[levelList[1][0]].cost, 4);
    EXPECT_EQ(nodePool[levelList[0][0]].cost, 5);
}
