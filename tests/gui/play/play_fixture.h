// Fixture of the play GUI tests: layouts from pictures, drags in cell terms and by relative
// motion as a hand makes it, and the animation timers stepped by hand.
#pragma once

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "layout_picture.h"
#include "model/board.h"

// The pointer's motion for one pixel of each drag direction (ORDER StepDirection: up, down, left, right).
constexpr int DX[STEP_DIRECTION_COUNT] = {0, 0, -1, 1};
constexpr int DY[STEP_DIRECTION_COUNT] = {-1, 1, 0, 0};

class PlayTest : public GuiTest {
  protected:
    // Makes the picture the start layout and starts a game on it with the Play button.
    void StartGame(const std::vector<std::string> &rows);

    // Real pointer input, each followed by handling the events it causes (the pointer placed
    // by the drag sends a further movement).
    void PressCell(int cell);
    // Moves to the held piece's centre at the pick plus (dx, dy).
    void MoveFromCentre(int dx, int dy);
    void ReleaseFromCentre(int dx, int dy);
    // Relative pointer motion: (dx, dy) from where the pointer is now (where the drag last
    // placed it), as a mouse reports it.
    void MoveBy(int dx, int dy);
    // Releases the button where the pointer is now.
    void ReleaseHere();
    // Press on `cell`, drag `distance` px in `direction` (1 up .. 4 right), release there.
    void DragCell(int cell, int direction, int distance);

    // Ticks the timer until the animation flag is clear; returns the ticks used (-1: it did not end).
    int FinishUndo();
    int FinishStep();

    // The held piece is drawn where the pointer is, moved by the drag's offset to the piece (the
    // pointer itself where the platform places it).
    static void ExpectPieceFollowsPointer();

    // 1 when the playing cells of workBoard hold currentLayout.
    static int BoardsAgree();
};
