// Layout builders and the Edit-mode fixture of the editor tests.
#include "editor_test_support.h"

#include "model/piece_shapes.h"
#include "resources/dialog_template.h"
#include "editor/editor.h"

// Builds layouts from short piece lists, draws them as text and drives Edit mode with clicks and
// pointer events. The builders return new layouts, so a caller's constants stay unchanged. A test
// calls EnterEdit first, then Drag to change the board it set up.
LayoutGrid LayoutOf(std::initializer_list<PlacedPiece> pieces) {
    LayoutGrid layout{};
    for (const PlacedPiece &piece : pieces) WritePiece(layout, piece.code, piece.anchor);
    return layout;
}

LayoutGrid FilledWithSmall(LayoutGrid layout, std::initializer_list<int> leaveEmpty) {
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        bool keep = false;
        for (int empty : leaveEmpty) keep = keep || empty == cell;
        // Only empty cells are filled, so the cells of larger pieces keep their codes.
        if (layout[cell] == Empty && !keep) layout[cell] = Small;
    }
    return layout;
}

std::string Picture(const LayoutGrid &layout) {
    std::string text;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        text += KindSymbol(layout[cell]);
        if (cell % BOARD_COLUMNS == BOARD_COLUMNS - 1) text += '\n';
    }
    return text;
}

void EditorTest::EnterEdit(const LayoutGrid &layout) {
    DefineLayout(layout);
    Click(ID_EDIT);
    ASSERT_EQ(dialogState.uiMode, Edit);
    ASSERT_EQ(puzzle.currentLayout, layout);
}

void EditorTest::Drag(int fromX, int fromY, int toX, int toY) {
    PressAt(fromX, fromY);
    MoveTo(toX, toY);
    ReleaseAt(toX, toY);
    ProcessEvents();
}
