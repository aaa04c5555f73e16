// Edit-mode drops driven by real pointer events: where a lifted or new piece lands, when it
// returns, when it vanishes.
#include <ostream>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "window/window_state.h"

namespace {

// Checks where a piece ends up after one press, move and release in Edit mode. Each table row
// gives a starting layout, two pointer positions and the layout expected afterwards; one
// parameterised test loads the first, drags through the EditorTest fixture and compares. The rows
// share base layouts built once at start-up, and small helpers derive variants from copies of
// them. Over the board, a held piece is centred on the pointer and snaps to the nearest cells if
// they are free.
struct DropCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as googletest requires.
    const char *name;
    LayoutGrid before;
    // Positions are relative to the board view: the palette takes x below 180, and the 75-pixel
    // cells start at (180, 30).
    int pressX, pressY;
    int releaseX, releaseY;
    LayoutGrid after;
};

// Must stay above the layouts built from it, since constants in one file are initialised from top
// to bottom. The big piece covers 4 of 20 cells, so leaving two of the other 16 empty gives 14
// small pieces, 15 in all.
const LayoutGrid BIG_ONLY = LayoutOf({{BigTopLeft, B1}});
// 15 pieces, B5 and C5 empty.
const LayoutGrid FIFTEEN = FilledWithSmall(BIG_ONLY, {B5, C5});
// 14 pieces, B5, C5 and D5 empty.
const LayoutGrid FOURTEEN = FilledWithSmall(BIG_ONLY, {B5, C5, D5});
// The big piece at C4; columns A and B and the top three rows of C and D free.
const LayoutGrid BIG_ON_C4 = LayoutOf({{BigTopLeft, C4}});

// Pointer positions at which a held piece's centred image covers A1 exactly.
constexpr int SMALL_AT_A1_X = 180 + 37, SMALL_AT_A1_Y = 30 + 37;
// A vertical piece is 75 by 150 pixels, so its centre lies 37 (75 / 2 in whole pixels) right of
// its corner and 75 below it.
constexpr int VERTICAL_AT_A1_X = 180 + 37, VERTICAL_AT_A1_Y = 30 + 75;
constexpr int HORIZONTAL_AT_A1_X = 180 + 75, HORIZONTAL_AT_A1_Y = 30 + 37;

LayoutGrid Classic() { return CLASSIC_LAYOUT; }
LayoutGrid ClassicWithSmallAt(int cell) {
    LayoutGrid layout = CLASSIC_LAYOUT;
    layout[cell] = Small;
    return layout;
}
// Clears a single cell, which removes a whole piece only if it is small.
LayoutGrid ClassicWithout(int cell) {
    LayoutGrid layout = CLASSIC_LAYOUT;
    layout[cell] = Empty;
    return layout;
}
// Carries one cell's code, so it suits small pieces only. The source is cleared last, so from and
// to must differ or the piece is lost.
LayoutGrid Moved(LayoutGrid layout, int from, int to) {
    layout[to] = layout[from];
    layout[from] = Empty;
    return layout;
}

// Held at x 367, a horizontal piece has its left edge at 292, 112 pixels or 1.49 cells into the
// board, nearest to column B; at 400 it is 1.93 cells in, so it lands in column C. Rows work
// alike, then clamping applies: a vertical piece at y 380 has its top 3.67 cells down, nearest to
// row five, but needs two rows and lands on row four.
const std::vector<DropCase> DROP_CASES = {
    // Released where pressed: the centred image snaps back onto the piece's own cells.
    {"SmallPressedTopLeftStays", LayoutOf({{BigTopLeft, B1}, {Small, A5}}), 180, 330, 180, 330,
     LayoutOf({{BigTopLeft, B1}, {Small, A5}})},
    {"SmallPressedBottomRightStays", LayoutOf({{BigTopLeft, B1}, {Small, A5}}), 254, 404, 254, 404,
     LayoutOf({{BigTopLeft, B1}, {Small, A5}})},
    {"HorizontalLeftHalfShiftsLeft", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}}), 260, 217, 260, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, A3}})},
    {"HorizontalRightHalfShiftsRight", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}}), 400, 217, 400, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, C3}})},
    {"HorizontalJustLeftOfRightHalfStays", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}}), 367, 217, 367, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}})},
    {"HorizontalShiftBlockedStays", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}, {Small, A3}}), 260, 217, 260, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}, {Small, A3}})},
    {"HorizontalAtRightEdgeStays", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, C3}}), 470, 217, 470, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, C3}})},
    {"VerticalUpperHalfShiftsUp", LayoutOf({{BigTopLeft, B1}, {VerticalTop, A3}}), 217, 190, 217, 190,
     LayoutOf({{BigTopLeft, B1}, {VerticalTop, A2}})},
    {"VerticalLowerHalfShiftsDown", LayoutOf({{BigTopLeft, B1}, {VerticalTop, A3}}), 217, 320, 217, 320,
     LayoutOf({{BigTopLeft, B1}, {VerticalTop, A4}})},
    {"VerticalAtBottomEdgeStays", LayoutOf({{BigTopLeft, B1}, {VerticalTop, A4}}), 217, 395, 217, 395,
     LayoutOf({{BigTopLeft, B1}, {VerticalTop, A4}})},
    {"VerticalShiftBlockedStays", LayoutOf({{BigTopLeft, B1}, {VerticalTop, A3}, {Small, A2}}), 217, 190, 217, 190,
     LayoutOf({{BigTopLeft, B1}, {VerticalTop, A3}, {Small, A2}})},
    {"BigLowerRightShiftsDiagonally", BIG_ONLY, 400, 170, 400, 170, LayoutOf({{BigTopLeft, C2}})},
    {"BigUpperLeftShiftsDiagonally", LayoutOf({{BigTopLeft, B3}}), 260, 185, 260, 185, LayoutOf({{BigTopLeft, A2}})},
    {"BigUpperLeftAtTopEdgeShiftsLeft", BIG_ONLY, 260, 40, 260, 40, LayoutOf({{BigTopLeft, A1}})},
    {"BigAtRightEdgeStays", LayoutOf({{BigTopLeft, C1}}), 470, 40, 470, 40, LayoutOf({{BigTopLeft, C1}})},
    {"BigShiftBlockedStays", Classic(), 400, 170, 400, 170, Classic()},

    // Removal depends on the pointer alone.
    {"HorizontalAtX179IsRemoved", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}}), 330, 217, 179, 217, BIG_ONLY},
    {"HorizontalAtX180LandsInColumnA", LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, B3}}), 330, 217, 180, 217,
     LayoutOf({{BigTopLeft, B1}, {HorizontalLeft, A3}})},
    {"SmallOntoPaletteIsRemoved", Classic(), 217, 367, 100, 350, ClassicWithout(A5)},
    {"BigOntoPaletteReturns", Classic(), 330, 105, 100, 200, Classic()},

    // Clamping and the fit test.
    {"VerticalOnBottomRowClampedToRowFour", LayoutOf({{BigTopLeft, B1}, {VerticalTop, D1}}), 442, 105, 442, 380,
     LayoutOf({{BigTopLeft, B1}, {VerticalTop, D4}})},
    {"SmallOntoOccupiedCellReturns", Classic(), 217, 367, 292, 292, Classic()},
    {"HorizontalOverlappingOneCellReturns", Classic(), 330, 217, 255, 367, Classic()},
    {"HorizontalOntoFreeCellsMoves", Classic(), 330, 217, 330, 367,
     [] {
         LayoutGrid layout = CLASSIC_LAYOUT;
         // A horizontal piece has a code in each of its two cells, so both old cells are cleared
         // and both halves written.
         layout[B3] = layout[C3] = Empty;
         layout[B5] = HorizontalLeft;
         layout[C5] = HorizontalRight;
         return layout;
     }()},
    {"PaletteSmallOntoOccupiedVanishes", Classic(), 90, 350, 292, 292, Classic()},
    {"PaletteSmallOntoFreeCellLands", Classic(), 90, 350, 292, 367, ClassicWithSmallAt(B5)},

    // The palette bands by height.
    {"PaletteTopOfVerticalBand", BIG_ON_C4, 10, 30, VERTICAL_AT_A1_X, VERTICAL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {VerticalTop, A1}})},
    {"PaletteBottomOfVerticalBand", BIG_ON_C4, 179, 204, VERTICAL_AT_A1_X, VERTICAL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {VerticalTop, A1}})},
    {"PaletteTopOfHorizontalBand", BIG_ON_C4, 10, 205, HORIZONTAL_AT_A1_X, HORIZONTAL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {HorizontalLeft, A1}})},
    {"PaletteBottomOfHorizontalBand", BIG_ON_C4, 10, 304, HORIZONTAL_AT_A1_X, HORIZONTAL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {HorizontalLeft, A1}})},
    {"PaletteTopOfSmallBand", BIG_ON_C4, 10, 305, SMALL_AT_A1_X, SMALL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {Small, A1}})},
    {"PaletteBottomOfSmallBand", BIG_ON_C4, 0, 404, SMALL_AT_A1_X, SMALL_AT_A1_Y,
     LayoutOf({{BigTopLeft, C4}, {Small, A1}})},

    // Presses that hold nothing.
    {"PressOnEmptyCellChangesNothing", Classic(), 292, 367, 400, 100, Classic()},
    {"PressInLabelStripChangesNothing", Classic(), 300, 10, 300, 200, Classic()},

    // Never more pieces than a search node holds.
    {"SixteenthPieceVanishes", FIFTEEN, 90, 350, CellCentreX(B5), CellCentreY(B5), FIFTEEN},
    {"FifteenthPieceLands", FOURTEEN, 90, 350, CellCentreX(B5), CellCentreY(B5), FilledWithSmall(BIG_ONLY, {C5, D5})},
    {"FullLayoutPieceStillMoves", FIFTEEN, CellCentreX(A5), CellCentreY(A5), CellCentreX(B5), CellCentreY(B5),
     Moved(FIFTEEN, A5, B5)},
};

// Cases print as their names.
void PrintTo(const DropCase &drop, std::ostream *out) { *out << drop.name; }

// Uses WithParamInterface because the fixture already derives from ::testing::Test, which
// TestWithParam would bring in a second time.
class EditorDropTest : public EditorTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EditorDropTest, LandsWhereExpected) {
    const DropCase &drop = GetParam();
    EnterEdit(drop.before);
    Drag(drop.pressX, drop.pressY, drop.releaseX, drop.releaseY);
    // The picture makes a failure readable but shows only kinds; the comparison of codes below it
    // also catches cells of one kind that are paired into pieces differently.
    EXPECT_EQ(Picture(puzzle.currentLayout), Picture(drop.after));
    EXPECT_EQ(puzzle.currentLayout, drop.after);
    EXPECT_EQ(puzzle.startLayout, puzzle.currentLayout);
    // Nothing may stay held after the release, whether the piece landed, returned or vanished.
    EXPECT_EQ(editDrag.pickedCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, EditorDropTest, ::testing::ValuesIn(DROP_CASES),
                         [](const ::testing::TestParamInfo<DropCase> &info) { return std::string(info.param.name); });

}   // namespace
