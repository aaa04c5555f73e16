// RenderBoard: the whole view from scratch, each step over the previous ones, then shown.
#include "view/render.h"

#include "view/board_marks.h"
#include "view/board_speech.h"
#include "view/view_layout.h"

namespace {

// Covers the full 480 x 405 view, so nothing of the last picture survives where no later step
// draws, such as the palette strip after leaving Edit.
void DrawBackground() { FillRectangle(setup.backBuffer, 0, 0, VIEW_WIDTH, VIEW_HEIGHT, ButtonFaceColor()); }

void DrawLabels() {
    // The font lives for this call only; both loops draw with it, so it is deleted after the
    // second.
    FontHandle font = CreateFontHandle(LABEL_FACE, LABEL_HEIGHT, LABEL_WEIGHT, LABEL_FIXED_PITCH);
    for (int column = 0; column < BOARD_COLUMNS; ++column)
        DrawCharacter(setup.backBuffer, COLUMN_LABEL_LEFT + CELL_SIZE * column, COLUMN_LABEL_TOP,
                      static_cast<char>('A' + column), font, LABEL_COLOR);
    for (int row = 0; row < BOARD_ROWS; ++row)
        DrawCharacter(setup.backBuffer, ROW_LABEL_LEFT, ROW_LABEL_TOP + CELL_SIZE * row, static_cast<char>('1' + row),
                      font, LABEL_COLOR);
    DeleteFontHandle(font);
}

void DrawPalette() {
    for (const PalettePosition &entry : PALETTE_POSITIONS) DrawPiece(entry.kind, entry.x, entry.y);
}

void DrawBoard() {
    // Empty cells go down first across the whole board, since the goal region and then the pieces
    // overlie them.
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) DrawRegion(EMPTY_CELL_REGION, CellLeft(cell), CellTop(cell));
    DrawRegion(GOAL_REGION, GOAL_LEFT, GOAL_TOP);
    // Only an anchor draws; its image covers the piece's other cells.
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
        DrawPiece(AnchorKind(puzzle.currentLayout[cell]), CellLeft(cell), CellTop(cell));
}

}   // namespace

void DrawRegion(const SkinRegion &region, int x, int y) {
    CopyBlock(setup.backBuffer, x, y, region.width, region.height, setup.skinBitmap, region.x, region.y);
}

void DrawPiece(int kind, int x, int y) {
    // Kind 0, which covered and empty cells give, draws nothing, so callers pass AnchorKind's
    // result unchecked; the test also keeps the index within PIECE_REGIONS.
    if (kind < SmallPiece || kind > BigPiece) return;
    DrawRegion(PIECE_REGIONS[kind], x, y);
}

// x and y are the top left corner: on a small piece the offset 22 plus half of 30 gives 37, the
// cell's middle.
void DrawMarker(int x, int y) { FillRectangle(setup.backBuffer, x, y, MARKER_SIZE, MARKER_SIZE, MARKER_COLOR); }

void RenderBoard() {
    DrawBackground();
    DrawLabels();
    if (dialogState.uiMode == Edit) DrawPalette();
    DrawBoard();
    DrawOverlay();
    DrawBoardMarks();
    // Comes before the early return below, so the accessible cells are refreshed even while a
    // piece is held.
    TellBoardToScreenReader();
    // While a piece is held in Edit, the drag's timer tick shows the picture itself.
    if (dialogState.uiMode == Edit && editDrag.pickedCode != 0) return;
    InvalidateRectangle(dialogState.mainDialog, setup.viewRect);
    UpdateNow(dialogState.mainDialog);
}
