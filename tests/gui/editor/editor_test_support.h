// Layouts for the editor tests, written piece by piece, and the Edit-mode fixture.
#pragma once

#include <initializer_list>
#include <string>

#include "gui_fixture.h"

// LayoutGrid cells by square name.
enum Square : int { A1, B1, C1, D1, A2, B2, C2, D2, A3, B3, C3, D3, A4, B4, C4, D4, A5, B5, C5, D5 };

struct PlacedPiece {
    int code;     // anchor code 10, 20, 30 or 40
    int anchor;   // LayoutGrid cell of the anchor
};

// A layout holding exactly these pieces.
LayoutGrid LayoutOf(std::initializer_list<PlacedPiece> pieces);
// `layout` with a small piece on every empty cell except those listed.
LayoutGrid FilledWithSmall(LayoutGrid layout, std::initializer_list<int> leaveEmpty);
// Row by row, one character per cell by kind (". * | - @"), for readable failure messages.
std::string Picture(const LayoutGrid &layout);

class EditorTest : public GuiTest {
  protected:
    // Starts Edit mode on `layout` (the Edit command copies startLayout onto the board).
    void EnterEdit(const LayoutGrid &layout);
    // Press, one move (so that the drag is redrawn) and release.
    void Drag(int fromX, int fromY, int toX, int toY);
};
