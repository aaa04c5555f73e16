// Drags that follow the hand: paths of one-cell moves (straight, L-turns, zigzags, back and forth,
// legs that stop short of a centre) sent as relative pointer motion at 1 to 150 px per event. The
// piece ends where the hand took it, each crossing recorded as the move a slow drag makes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/search_node.h"
#include "window/window_state.h"
#include "play_fixture.h"
#include "resources/dialog_template.h"
#include "solver/solver.h"

namespace {

constexpr int A2 = 4, A3 = 8, B3 = 9, C3 = 10, D3 = 11, A4 = 12, B4 = 13, C4 = 14, D4 = 15, A5 = 16, B5 = 17, C5 = 18,
              D5 = 19;
constexpr int SPEEDS[] = {1, 5, 12, 37, 38, 50, 74, 75, 76, 100, 149, 150};   // px per pointer event

// A lone small piece on B3 under the big piece.
const std::vector<std::string> LONE_SMALL = {"..@@", "..@@", ".*..", "....", "...."};
// A vertical piece on B3-B4 beside a small piece on C3.
const std::vector<std::string> VERTICAL_AND_SMALL = {"..@@", "..@@", ".|*.", ".|..", "...."};

struct Leg {
    int direction;
    int length;   // px the hand moves
};

struct PathCase {
    const char *name;
    const std::vector<std::string> *layout;
    int start;   // anchor cell pressed
    std::vector<Leg> legs;
    std::vector<int> cells;   // anchor cells the piece passes, start first: the moves recorded
};

const PathCase PATHS[] = {
    {"straight B3-B5", &LONE_SMALL, B3, {{StepDown, 150}}, {B3, B4, B5}},
    {"L B3-B4-A4", &LONE_SMALL, B3, {{StepDown, 75}, {StepLeft, 75}}, {B3, B4, A4}},
    {"L B3-C3-D3-D4", &LONE_SMALL, B3, {{StepRight, 150}, {StepDown, 75}}, {B3, C3, D3, D4}},
    {"zigzag B3-B4-C4-C5-D5",
     &LONE_SMALL,
     B3,
     {{StepDown, 75}, {StepRight, 75}, {StepDown, 75}, {StepRight, 75}},
     {B3, B4, C4, C5, D5}},
    {"back and forth B3-B4-B3-C3", &LONE_SMALL, B3, {{StepDown, 75}, {StepUp, 75}, {StepRight, 75}}, {B3, B4, B3, C3}},
    {"round A3-A5-D5-D3",
     &LONE_SMALL,
     B3,
     {{StepLeft, 75}, {StepDown, 150}, {StepRight, 225}, {StepUp, 150}},
     {B3, A3, A4, A5, B5, C5, D5, D4, D3}},
    // Legs that stop short of a centre: past half-way the turn commits the leg first, before it
    // the leg goes back.
    {"65 px down, then left", &LONE_SMALL, B3, {{StepDown, 65}, {StepLeft, 75}}, {B3, B4, A4}},
    {"70 px down, then left", &LONE_SMALL, B3, {{StepDown, 70}, {StepLeft, 75}}, {B3, B4, A4}},
    {"74 px down, then right", &LONE_SMALL, B3, {{StepDown, 74}, {StepRight, 75}}, {B3, B4, C4}},
    {"30 px down, then left", &LONE_SMALL, B3, {{StepDown, 30}, {StepLeft, 75}}, {B3, A3}},
    // A two-cell piece: half-way is 34 px down, 42 px up.
    {"vertical 40 px down, then left", &VERTICAL_AND_SMALL, B3, {{StepDown, 40}, {StepLeft, 75}}, {B3, B4, A4}},
    {"vertical down, left, up",
     &VERTICAL_AND_SMALL,
     B3,
     {{StepDown, 75}, {StepLeft, 75}, {StepUp, 150}},
     {B3, B4, A4, A3, A2}},
};

// Steps of a run of moves of one piece: one under continuous movement, else one a move.
int StepsOf(const PathCase &path, int continuous) {
    const int moves = static_cast<int>(path.cells.size()) - 1;
    return continuous ? (moves > 0 ? 1 : 0) : moves;
}

// A leg that goes back along the one before: no sampling of the path by its length shows that.
bool TurnsBack(const std::vector<Leg> &legs) {
    for (std::size_t k = 1; k < legs.size(); ++k)
        if (DX[legs[k].direction] == -DX[legs[k - 1].direction] && DY[legs[k].direction] == -DY[legs[k - 1].direction])
            return true;
    return false;
}

class DragPathTest : public PlayTest {
  protected:
    // The hand's path as relative motion: each leg in events of at most `speed` px, or (cutting
    // corners) the whole path sampled every `speed` px of its length.
    void Walk(const std::vector<Leg> &legs, int speed, bool cutCorners) {
        int total = 0;
        for (const Leg &leg : legs) total += leg.length;
        int handX = 0, handY = 0;   // where the hand is, from the centre at the press
        auto pointAt = [&legs](int travelled, int &x, int &y) {
            x = y = 0;
            for (const Leg &leg : legs) {
                const int part = std::min(travelled, leg.length);
                x += DX[leg.direction] * part;
                y += DY[leg.direction] * part;
                travelled -= part;
            }
        };
        if (cutCorners) {
            for (int travelled = speed;; travelled += speed) {
                int x = 0, y = 0;
                pointAt(std::min(travelled, total), x, y);
                MoveBy(x - handX, y - handY);
                handX = x;
                handY = y;
                if (travelled >= total) break;
            }
            return;
        }
        for (const Leg &leg : legs)
            for (int moved = 0; moved < leg.length; moved += speed) {
                const int part = std::min(speed, leg.length - moved);
                MoveBy(DX[leg.direction] * part, DY[leg.direction] * part);
            }
    }

    std::vector<std::pair<int, int>> RecordedMoves() const {
        std::vector<std::pair<int, int>> moves;
        for (int node = 0; node + 1 < gameRecord.nodeCount; ++node)
            moves.emplace_back(mailboxToCell[gameRecord.nodes[node].moveFrom],
                               mailboxToCell[gameRecord.nodes[node].moveTo]);
        return moves;
    }
};

TEST_F(DragPathTest, ThePieceEndsWhereTheHandTookItAtEverySpeed) {
    for (const PathCase &path : PATHS) {
        std::vector<std::pair<int, int>> expected;
        for (std::size_t k = 1; k < path.cells.size(); ++k) expected.emplace_back(path.cells[k - 1], path.cells[k]);
        const int end = path.cells.back();
        for (int continuous : {0, 1}) {
            for (int speed : SPEEDS) {
                for (bool cutCorners : {false, true}) {
                    if (cutCorners && TurnsBack(path.legs)) continue;
                    SCOPED_TRACE(std::string(path.name) + ", " + std::to_string(speed) + " px per event" +
                                 (cutCorners ? ", corners cut" : "") + ", continuous " + std::to_string(continuous));
                    settings.continuousMovement = continuous;
                    StartGame(*path.layout);
                    const int code = puzzle.startLayout[path.start];
                    PressCell(path.start);
                    ASSERT_EQ(drag.pickedCell, path.start);
                    Walk(path.legs, speed, cutCorners);
                    ReleaseHere();

                    EXPECT_EQ(puzzle.currentLayout[end], code);
                    if (end != path.start) { EXPECT_NE(puzzle.currentLayout[path.start], code); }
                    EXPECT_TRUE(BoardsAgree());
                    EXPECT_EQ(gameRecord.stepCount, StepsOf(path, continuous));
                    EXPECT_EQ(Text(ID_PLAY_STEPS), std::to_string(gameRecord.stepCount));
                    // A corner cut in one event may be taken the other way round, to the same end.
                    if (cutCorners) EXPECT_EQ(RecordedMoves().size(), expected.size());
                    else EXPECT_EQ(RecordedMoves(), expected);
                }
            }
        }
    }
}

// Each step of the classic layout's optimal solution made as one drag along its cells, at several
// speeds: the goal is reached with the solver's number of steps.
TEST_F(DragPathTest, TheOptimalSolutionDraggedStepByStepReachesTheGoal) {
    for (int push : {0, 1}) {
        const RuleFlags rules{1, push};
        ASSERT_EQ(SolveIntoRecord(CLASSIC_LAYOUT, rules), Solved);
        const int optimum = gameRecord.solutionLength;
        std::vector<std::vector<std::pair<int, int>>> steps;   // each step's moves, mailbox indices
        for (NodeRef node = gameRecord.firstNode; node != gameRecord.goalNode; node = gameRecord.nodes[node].next) {
            const SearchNode &n = gameRecord.nodes[node];
            if (steps.empty() || steps.back().back().second != n.moveFrom) steps.emplace_back();
            steps.back().emplace_back(n.moveFrom, n.moveTo);
        }
        ASSERT_EQ(static_cast<int>(steps.size()), optimum);
        for (int speed : {5, 30, 75, 150}) {
            SCOPED_TRACE("push " + std::to_string(push) + ", " + std::to_string(speed) + " px per event");
            settings.continuousMovement = 1;
            settings.pushOthers = push;
            boxes.clear();
            StartGame({"|@@|", "|@@|", "|--|", "|**|", "*..*"});
            int moves = 0;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                PressCell(mailboxToCell[steps[k].front().first]);
                std::vector<Leg> legs;
                for (const auto &move : steps[k])
                    legs.push_back({DirectionOfStep(move.second - move.first), CELL_SIZE});
                Walk(legs, speed, false);
                ReleaseHere();
                moves += static_cast<int>(steps[k].size());
                ASSERT_EQ(gameRecord.nodeCount, moves + 1) << "step " << k + 1;
                ASSERT_EQ(gameRecord.stepCount, static_cast<int>(k) + 1);
            }
            EXPECT_EQ(dialogState.uiMode, Solution);
            EXPECT_EQ(gameRecord.solutionLength, optimum);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Congratulations.");
        }
    }
}

}   // namespace
