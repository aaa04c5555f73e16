// Layout builders and the Edit-mode fixture of the editor tests.
#include "editor_test_support.h"

#include "resources/dialog_template.h"

LayoutGrid LayoutOf(std::initializer_list<PlacedPiece> pieces) {
    LayoutGrid layout{};
    for (const PlacedPiece &piece : pieces) {
        int t = piece.anchor;
        layout[t] = piece.code;
        if (piece.code == VerticalTop) layout[t + 4] = VerticalBottom;
        if (piece.code == HorizontalLeft) layout[t + 1] = HorizontalRight;
        if (piece.code == BigTopLeft) {
            layout[t + 1] = BigTopRight;
            layout[t + 4] = BigBottomLeft;
            layout[t + 5] = BigBottomRight;
        }
    }
    return layout;
}

LayoutGrid FilledWithSmall(LayoutGrid layout, std::initializer_list<int> leaveEmpty) {
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        bool keep = false;
        for (int empty : leaveEmpty) keep = keep || empty == cell;
        if (layout[cell] == Empty && !keep) layout[cell] = Small;
    }
    return layout;
}

std::string Picture(const LayoutGrid &layout) {
    std::string text;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        int kind = layout[cell] / 10;
        text += (kind >= 0 && kind <= 4) ? KIND_SYMBOLS[kind] : "?";
        if (cell % 4 == 3) text += '\n';
    }
    return text;
}

int CellCentreX(int cell) { return BOARD_LEFT + CELL_SIZE * (cell % 4) + CELL_SIZE / 2; }
int CellCentreY(int cell) { return BOARD_TOP + CELL_SIZE * (cell / 4) + CELL_SIZE / 2; }

void EditorTest::EnterEdit(const LayoutGrid &layout) {
    startLayout = layout;
    Click(ID_EDIT);
    ASSERT_EQ(uiMode, Edit);
    ASSERT_EQ(currentLayout, layout);
}

void EditorTest::Drag(int fromX, int fromY, int toX, int toY) {
    PressAt(fromX, fromY);
    MoveTo(toX, toY);
    ReleaseAt(toX, toY);
    ProcessEvents();
}
