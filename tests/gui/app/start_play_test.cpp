// A game started from the start layout, and the record of the player's moves with its steps.
#include "app/main_dialog.h"
#include "window/texts.h"
#include "app_fixture.h"
#include "play/start_play.h"
#include "model/search_node.h"
#include "play/move_record.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "editor/editor.h"
#include "window/layout_on_show.h"

namespace {

// Plays games in the dialog and checks what the shared gameRecord and puzzle globals hold
// afterwards. StartGameOn puts a layout into play, normally leaving one node for the start
// position; a move then appends a node and updates the step count, unless the game is solved or
// the record is full. Cells are numbered row by row, four to a row, so A5 is 4 x 4 + 0 = 16, while
// the record uses mailbox positions, so expected cells go through cellToMailbox. Cases in a loop
// share one dialog and end by clicking ID_PLAY to start afresh.
constexpr int A1 = 0, A2 = 4, A3 = 8, A4 = 12, A5 = 16, B5 = 17, C5 = 18, D4 = 15, D5 = 19;

// The big piece at B1 and small pieces wherever `smalls` says.
LayoutGrid BigAndSmalls(std::initializer_list<int> smalls) {
    LayoutGrid layout{};
    layout[1] = BigTopLeft;
    layout[2] = BigTopRight;
    layout[5] = BigBottomLeft;
    layout[6] = BigBottomRight;
    // Written after the big piece, so a small on cell 1, 2, 5 or 6 would overwrite a quarter of
    // it; callers must keep off those cells.
    for (int cell : smalls) layout[cell] = Small;
    return layout;
}

using StartPlayTest = AppTest;

TEST_F(StartPlayTest, CountsThePiecesAndRecordsTheStart) {
    struct Case {
        const char *name;
        LayoutGrid layout;
        PieceCounts counts;   // small, vertical, horizontal, big
        // Each kind starts where the one before it ends. Classic: smalls 0 to 3, verticals 4 to 7,
        // the horizontal 8, the big piece 9, and 10 pieces in all.
        PieceRanges ranges;
    };
    LayoutGrid onlyBig = BigAndSmalls({});
    LayoutGrid halfPiece = BigAndSmalls({A5});
    halfPiece[D5] = VerticalBottom;   // a bottom half without its top: copied, not counted
    const Case cases[] = {
        {"classic", CLASSIC_LAYOUT, {4, 4, 1, 1, 0}, {0, 4, 8, 9, 10}},
        {"only the big piece", onlyBig, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}},
        {"half piece", halfPiece, {1, 0, 0, 1, 0}, {0, 1, 1, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MoveSmallPiece(A5, B5 == c.layout[B5] ? C5 : B5);   // leave a game in progress first
        StartGameOn(c.layout);
        const PieceRanges &r = gameRecord.pieceRanges;   // each kind's count is the width of its range
        EXPECT_EQ(r.verticalBegin - r.smallBegin, c.counts.small);
        EXPECT_EQ(r.horizontalBegin - r.verticalBegin, c.counts.vertical);
        EXPECT_EQ(r.bigBegin - r.horizontalBegin, c.counts.horizontal);
        EXPECT_EQ(r.pieceCount - r.bigBegin, c.counts.big);
        EXPECT_EQ(gameRecord.pieceRanges.smallBegin, c.ranges.smallBegin);
        EXPECT_EQ(gameRecord.pieceRanges.verticalBegin, c.ranges.verticalBegin);
        EXPECT_EQ(gameRecord.pieceRanges.horizontalBegin, c.ranges.horizontalBegin);
        EXPECT_EQ(gameRecord.pieceRanges.bigBegin, c.ranges.bigBegin);
        EXPECT_EQ(gameRecord.pieceRanges.pieceCount, c.ranges.pieceCount);
        // The whole board is compared, so the lone bottom half at D5 must be on the work board
        // although no range counts it.
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
            EXPECT_EQ(gameRecord.board.workBoard[cellToMailbox[cell]], c.layout[cell]) << cell;
        EXPECT_EQ(gameRecord.nodeCount, 1);
        EXPECT_EQ(gameRecord.firstNode, 0u);
        EXPECT_EQ(gameRecord.currentNode, 0u);
        EXPECT_EQ(gameRecord.goalNode, NO_NODE);
        EXPECT_EQ(gameRecord.stepCount, 0);
        EXPECT_EQ(puzzle.lastResult, 0);
        EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
        // The start node has no parent, and its move fields stay 0 until a move leaves it.
        EXPECT_EQ(gameRecord.nodes[0].parent, NO_NODE);
        EXPECT_EQ(gameRecord.nodes[0].next, NO_NODE);
        EXPECT_EQ(gameRecord.nodes[0].moveFrom, 0);
        EXPECT_EQ(gameRecord.nodes[0].moveTo, 0);
        // piecePos is indexed by piece, in the order of the ranges, so bigBegin finds the big
        // piece; its anchor is its top left cell, 1.
        EXPECT_EQ(gameRecord.nodes[0].piecePos[gameRecord.pieceRanges.bigBegin], cellToMailbox[1]);
        // Puts the classic layout back, so that the next case makes its opening move there and not
        // on this case's board.
        DefineLayout(CLASSIC_LAYOUT);
        Click(ID_PLAY);
    }
}

TEST_F(StartPlayTest, ABigPieceOnTheGoalClosesPlay) {
    LayoutGrid layout{};
    layout[13] = BigTopLeft;
    layout[14] = BigTopRight;
    layout[17] = BigBottomLeft;
    layout[18] = BigBottomRight;
    // A2 below it is empty, so the move further down is refused because the game is solved, not
    // because the way is blocked.
    layout[A1] = Small;
    StartGameOn(layout);
    EXPECT_EQ(puzzle.lastResult, Solved);
    EXPECT_EQ(gameRecord.nodeCount, 1);
    MoveSmallPiece(A1, A2);   // refused
    EXPECT_EQ(gameRecord.nodeCount, 1);
    EXPECT_EQ(gameRecord.stepCount, 0);
}

TEST_F(StartPlayTest, ALayoutWiderThanANodeGetsNoRecord) {
    // Fifteen smalls and the big piece cover 15 + 4 = 19 cells and leave only D5 empty.
    LayoutGrid layout = BigAndSmalls({0, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});   // 16 pieces
    StartGameOn(layout);
    // The pieces are still counted; only the nodes are left out.
    EXPECT_EQ(gameRecord.pieceRanges.pieceCount, 16);
    EXPECT_EQ(gameRecord.nodeCount, 0);
    // With no start node to follow on from, a direct call must leave the record empty.
    RecordMove(A1, A1);
    EXPECT_EQ(gameRecord.nodeCount, 0);
}

class MoveRecordTest : public AppTest {};

// Steps as runs of one piece's moves under continuous movement; every move a step without it.
TEST_F(MoveRecordTest, StepsGroupRunsOfOnePiece) {
    struct Move {
        int from, to;
    };
    struct Case {
        const char *name;
        // 1 clicks ID_RULE1_YES and 0 clicks ID_RULE1_NO before the game starts.
        int continuous;
        std::vector<Move> moves;
        int steps;
    };
    // In the first case three moves of the A5 piece make step 1 and the D5 piece makes step 2. In
    // the third, the D5 piece breaks the run, so going back to the first piece opens step 3.
    const Case cases[] = {
        {"one piece three cells, then another", 1, {{A5, A4}, {A4, A3}, {A3, A2}, {D5, D4}}, 2},
        {"the same without the rule", 0, {{A5, A4}, {A4, A3}, {A3, A2}, {D5, D4}}, 4},
        {"A, B, then A again", 1, {{A5, A4}, {D5, D4}, {A4, A3}}, 3},
        {"a move from cell 0 starts step 1", 1, {{A1, A2}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The rule has to be chosen before the first move, as its buttons are disabled once a step
        // is on record.
        Click(c.continuous ? ID_RULE1_YES : ID_RULE1_NO);
        StartGameOn(BigAndSmalls({A1, A5, D5}));
        for (const Move &move : c.moves) MoveSmallPiece(move.from, move.to);
        EXPECT_EQ(gameRecord.stepCount, c.steps);
        EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(c.steps));
        // One node for the start and one for each move: four moves give five nodes, with node 4
        // current, whatever the step count.
        EXPECT_EQ(gameRecord.nodeCount, static_cast<int>(c.moves.size()) + 1);
        EXPECT_EQ(gameRecord.currentNode, static_cast<NodeRef>(c.moves.size()));
        // Linked both ways in path form; the last node ends the chain.
        for (std::size_t k = 0; k < c.moves.size(); ++k) {
            // A move is stored in the node it leaves, not in the one it reaches: node 0 holds the
            // first move.
            EXPECT_EQ(gameRecord.nodes[k].moveFrom, cellToMailbox[c.moves[k].from]);
            EXPECT_EQ(gameRecord.nodes[k].moveTo, cellToMailbox[c.moves[k].to]);
            EXPECT_EQ(gameRecord.nodes[k].next, k + 1);
            EXPECT_EQ(gameRecord.nodes[k + 1].parent, k);
        }
        const SearchNode &last = gameRecord.nodes[c.moves.size()];
        EXPECT_EQ(last.moveFrom, 0);
        EXPECT_EQ(last.moveTo, 0);
        EXPECT_EQ(last.next, NO_NODE);
        EXPECT_EQ(Text(ID_PLAY), "ReStart");
        EXPECT_FALSE(Enabled(ID_RULE1_NO));
        Click(ID_PLAY);
    }
}

TEST_F(MoveRecordTest, TheNodeHoldsThePositionAfterTheMove) {
    StartGameOn(BigAndSmalls({A5, D5}));
    MoveSmallPiece(D5, C5);
    // Small anchors in ascending order, then the big piece.
    EXPECT_EQ(gameRecord.nodes[1].piecePos[0], cellToMailbox[A5]);
    EXPECT_EQ(gameRecord.nodes[1].piecePos[1], cellToMailbox[C5]);
    // Two smalls and no vertical or horizontal pieces put the big piece at index 2.
    EXPECT_EQ(gameRecord.nodes[1].piecePos[2], cellToMailbox[1]);
}

TEST_F(MoveRecordTest, AFullRecordRefusesTheMove) {
    StartGameOn(BigAndSmalls({A5}));
    // Fakes a full record instead of playing that many moves.
    gameRecord.nodeCount = GAME_RECORD_SLOTS;
    MoveSmallPiece(A5, B5);
    EXPECT_EQ(gameRecord.nodeCount, GAME_RECORD_SLOTS);
    EXPECT_EQ(gameRecord.stepCount, 0);
    Click(ID_PLAY);
    EXPECT_EQ(gameRecord.nodeCount, 1);
}

TEST_F(MoveRecordTest, ReachingTheGoalFreezesTheRecord) {
    LayoutGrid layout{};
    layout[9] = BigTopLeft;
    layout[10] = BigTopRight;
    layout[13] = BigBottomLeft;
    layout[14] = BigBottomRight;
    layout[A5] = Small;
    StartGameOn(layout);
    // The big piece steps down onto the goal.
    LiftPieceOnShow(BigTopLeft, 9);
    PlacePieceOnShow(BigTopLeft, 13);
    // MoveSmallPiece cannot move the big piece, so the test does the work itself. RecordMove comes
    // last, when the current layout and the work board both hold the position after the move.
    LayoutToMailbox(puzzle.currentLayout, gameRecord.board.workBoard);
    RecordMove(9, 13);
    EXPECT_EQ(puzzle.lastResult, Solved);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    // A4 is empty, so only the solved game can refuse this move; the counts stay at two nodes and
    // one step.
    MoveSmallPiece(A5, A4);
    EXPECT_EQ(gameRecord.nodeCount, 2);
    EXPECT_EQ(gameRecord.stepCount, 1);
}

}   // namespace
