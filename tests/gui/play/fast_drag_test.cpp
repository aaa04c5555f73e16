// A drag across two cells with relative pointer motion, as a mouse moved by hand reports it: at
// every speed the piece crosses both cells, with the same record as a slow drag.
#include <utility>
#include <vector>

#include "aids_fixture.h"
#include "model/search_node.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"
#include "editor/editor.h"

namespace {

constexpr int B4 = 13, B5 = 17, C5 = 18;
constexpr int HAND_TRAVEL = 100;   // pixels the hand moves down, then right: past one cell each

using FastDragTest = AidsTest;

TEST_F(FastDragTest, TwoCellsInOneDragAtEverySpeed) {
    for (int continuous : {0, 1}) {
        settings.continuousMovement = continuous;
        std::vector<std::pair<int, int>> slowMoves;
        int slowSteps = -1;
        for (int speed : {1, 3, 5, 8, 12}) {   // pixels per pointer event; 1 is the slow reference
            SCOPED_TRACE("continuous " + std::to_string(continuous) + ", " + std::to_string(speed) + " px per event");
            DefineLayout(CLASSIC_LAYOUT);
            Click(ID_PLAY);
            ASSERT_EQ(dialogState.uiMode, Play);
            PressCell(B4);
            for (int moved = 0; moved < HAND_TRAVEL; moved += speed) MoveBy(0, speed);
            for (int moved = 0; moved < HAND_TRAVEL; moved += speed) MoveBy(speed, 0);
            ReleaseHere();

            EXPECT_EQ(puzzle.currentLayout[C5], Small);
            EXPECT_EQ(puzzle.currentLayout[B4], Empty);
            EXPECT_EQ(puzzle.currentLayout[B5], Empty);
            std::vector<std::pair<int, int>> moves;
            for (int node = 0; node + 1 < gameRecord.nodeCount; ++node)
                moves.emplace_back(gameRecord.nodes[node].moveFrom, gameRecord.nodes[node].moveTo);
            const std::vector<std::pair<int, int>> expected = {{cellToMailbox[B4], cellToMailbox[B5]},
                                                               {cellToMailbox[B5], cellToMailbox[C5]}};
            EXPECT_EQ(moves, expected);
            EXPECT_EQ(gameRecord.stepCount, continuous ? 1 : 2);
            EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(gameRecord.stepCount));
            if (speed == 1) {
                slowMoves = moves;
                slowSteps = gameRecord.stepCount;
            }
            EXPECT_EQ(moves, slowMoves);
            EXPECT_EQ(gameRecord.stepCount, slowSteps);
        }
    }
}

}   // namespace
