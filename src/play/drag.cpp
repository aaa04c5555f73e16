// Play mode: a pressed piece is held with the pointer pulled onto its centre and confined to the
// board; it follows the pointer along one axis for up to one cell, and each full cell crossed is
// committed to the move record. The release commits the last partial move or puts it back.
#include "play/drag.h"


#include "window/window_state.h"
#include "window/counters.h"
#include "window/ui_mode.h"
#include "window/texts.h"
#include "model/piece_shapes.h"
#include "play/move_record.h"
#include "report/report.h"
#include "window/report_box.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"

namespace {

constexpr int MAX_SLIDE = CELL_SIZE;            // a slide shows at most one cell
constexpr int COMMIT_DISTANCE = CELL_SIZE + 1;  // 76 px or more from the centre commits a crossing
constexpr int CLAMP_FROM = CELL_SIZE + 2;       // a direction starting further out starts at MAX_SLIDE
// A two-cell extent is shifted by this much before the release cell is computed, so that it
// commits at 34 px down or right and at 42 px up or left.
constexpr int LONG_PIECE_RELEASE_SHIFT = 34;

// Writes the codes of the piece with anchor code `anchorCode` at mailbox index m onto workBoard,
// or with `erase` empties its cells.
void WriteMailboxPiece(int anchorCode, int m, int erase) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    for (int p = 0; p < shape.partCount; ++p) {
        const PiecePart &part = shape.parts[p];
        workBoard[m + part.row * MAILBOX_COLUMNS + part.column] = erase ? Empty : part.code;
    }
}

// Places the pointer on a board-relative point (the board's client origin plus the point).
void PlacePointerOnBoard(int bx, int by) {
    Point screen = ClientToScreen(boardOrigin.x + bx, boardOrigin.y + by);
    PlacePointer(screen.x, screen.y);
}

void ConfinePointerToBoard() {
    Point topLeft = ClientToScreen(boardOrigin.x, boardOrigin.y);
    Rect clip = {topLeft.x, topLeft.y, topLeft.x + BOARD_WIDTH, topLeft.y + BOARD_HEIGHT};
    ConfinePointer(&clip);
}

// Pieces of the list come off currentLayout (and workBoard) at their fromCell.
void LiftMovingPieces() {
    for (int i = 0; i < movingPieceCount; ++i) {
        const MovingPiece &piece = movingPieces[i];
        ErasePiece(currentLayout, piece.code, piece.fromCell);
        WriteMailboxPiece(piece.code, cellToMailbox[piece.fromCell], 1);
    }
}

// The player's game has reached the goal: it becomes the solution on show.
void AnnounceGoal() {
    solutionLength = stepCount;
    goalNode = currentNode;
    lastResult = Solved;
    BuildReport(REPORT_PLAYER);
    ShowStepOfCounter(mainDialog, stepCount, solutionLength);
    SetUiMode(mainDialog, Solution);
    ShowInformation(mainDialog, MessageText(MESSAGE_CONGRATULATIONS));
}

}  // namespace

void PickPiece() {
    // The undo animation uses the moving-piece list; a press meanwhile is ignored.
    // Without a record (a layout wider than a node) nothing can be played.
    if (lastResult == Solved || undoAnimating || nodeCount == 0) return;
    if (dragDirection != DIR_NONE) {   // a second press without a release: put the slide back
        PlaceMovingPieces(0, 1);
        dragDirection = DIR_NONE;
    }
    int bx = pointerX - BOARD_LEFT, by = pointerY - BOARD_TOP;
    if (bx < 0 || by < 0 || bx >= BOARD_WIDTH || by >= BOARD_HEIGHT) return;
    int cell = bx / CELL_SIZE + by / CELL_SIZE * BOARD_COLUMNS;
    int code = currentLayout[cell];
    if (code == Empty) return;
    int anchor = AnchorOfCell(currentLayout, cell);
    pickedCell = anchor;
    pickedCode = currentLayout[anchor];
    ComputeAllowedMoves();
    dragDirection = DIR_NONE;
    grabOffsetX = PieceColumns(pickedCode) == 2 ? HALF_PIECE : HALF_CELL;
    grabOffsetY = PieceRows(pickedCode) == 2 ? HALF_PIECE : HALF_CELL;
    pickCentreX = pointerX = anchor % BOARD_COLUMNS * CELL_SIZE + grabOffsetX;
    pickCentreY = pointerY = anchor / BOARD_COLUMNS * CELL_SIZE + grabOffsetY;
    PlacePointerOnBoard(pointerX, pointerY);
    ConfinePointerToBoard();
}

void ComputeAllowedMoves() {
    activeRules = RuleFlags{continuousMovement, pushOthers};
    int anchor = cellToMailbox[pickedCell];
    for (int direction = DIR_UP; direction <= DIR_RIGHT; ++direction)
        allowedMoves[direction - 1] = MovePiece(pickedCode, anchor, MAILBOX_STEP[direction], 0);
}

void DragPiece() {
    if (pickedCode == 0 || lastResult == Solved) return;
    int px = pointerX - BOARD_LEFT, py = pointerY - BOARD_TOP;
    pointerX = px;
    pointerY = py;

    int displacement[DIRECTION_COUNT - 1] = {pickCentreY - py, py - pickCentreY, pickCentreX - px, px - pickCentreX};
    int choice = DIR_NONE, d = 0;
    for (int direction = DIR_UP; direction <= DIR_RIGHT; ++direction) {
        int shift = allowedMoves[direction - 1] ? displacement[direction - 1] : 0;
        if (shift > d) {   // strictly larger: a tie goes to the earlier (vertical) direction
            d = shift;
            choice = direction;
        }
    }

    if (dragDirection != DIR_NONE && dragDirection != choice) {
        PlaceMovingPieces(0, 1);
        dragDirection = DIR_NONE;
        // Show the pieces back in place even when the pointer now rests on the centre.
        if (d == 0) RenderBoard();
    }
    if (d == 0) return;
    // A direction that starts now starts at most one cell out. One already under way commits at
    // any displacement past the cell, however far a fast hand got in one event; the re-pick then
    // looks 76 px out, which lies on the moved piece.
    if (dragDirection == DIR_NONE && d >= CLAMP_FROM) d = MAX_SLIDE;
    if (dragDirection != DIR_NONE && d > COMMIT_DISTANCE) d = COMMIT_DISTANCE;

    int vertical = choice == DIR_UP || choice == DIR_DOWN;
    int sign = (choice == DIR_UP || choice == DIR_LEFT) ? -1 : 1;
    pointerX = vertical ? pickCentreX : pickCentreX + sign * d;
    pointerY = vertical ? pickCentreY + sign * d : pickCentreY;
    slideOffsetX = vertical ? 0 : sign * d;
    slideOffsetY = vertical ? sign * d : 0;
    int target = pickedCell + CELL_STEP[choice];

    if (dragDirection == DIR_NONE) {
        dragDirection = choice;
        BuildMovingPieces(cellToMailbox[pickedCell], cellToMailbox[target], pickedCode);
        UndoCellMoves(0);
        LiftMovingPieces();
        RenderBoard();
        PlacePointerOnBoard(pointerX, pointerY);
    } else if (d == COMMIT_DISTANCE) {
        PlaceMovingPieces(1, 1);
        RecordMove(pickedCell, target);
        pointerX += BOARD_LEFT;
        pointerY += BOARD_TOP;
        if (lastResult == Solved) {
            // The crossing reached the goal: the piece stays held but ignores movement until
            // the release announces the goal.
            dragDirection = DIR_NONE;
            slideOffsetX = slideOffsetY = 0;
            RenderBoard();
            return;
        }
        PickPiece();
    } else {
        RenderBoard();
        PlacePointerOnBoard(pointerX, pointerY);
    }
}

void DropPiece() {
    ConfinePointer(nullptr);
    if (undoAnimating) return;   // the press was ignored; the animation must not be disturbed
    if (dragDirection != DIR_NONE) {
        int px = pointerX - BOARD_LEFT, py = pointerY - BOARD_TOP;
        if (PieceRows(pickedCode) == 2) py -= LONG_PIECE_RELEASE_SHIFT;
        if (PieceColumns(pickedCode) == 2) px -= LONG_PIECE_RELEASE_SHIFT;
        // Only the drag axis decides, and only a release beyond the cell boundary on the side
        // being dragged commits: drift across the axis or a jump backwards puts the pieces back.
        int column = px / CELL_SIZE, row = py / CELL_SIZE;
        int pickedColumn = pickedCell % BOARD_COLUMNS, pickedRow = pickedCell / BOARD_COLUMNS;
        int beyond = 0;
        switch (dragDirection) {
            case DIR_UP: beyond = row < pickedRow; break;
            case DIR_DOWN: beyond = row > pickedRow; break;
            case DIR_LEFT: beyond = column < pickedColumn; break;
            default: beyond = column > pickedColumn; break;
        }
        if (beyond) {
            PlaceMovingPieces(1, 1);
            RecordMove(pickedCell, pickedCell + CELL_STEP[dragDirection]);
        } else {
            PlaceMovingPieces(0, 1);
        }
    }
    dragDirection = DIR_NONE;
    pickedCode = 0;
    slideOffsetX = slideOffsetY = 0;
    RenderBoard();
    if (LayoutIsSolved(currentLayout)) AnnounceGoal();
}

void BuildMovingPieces(int from, int to, int code) {
    movedCount = 0;
    MovePiece(code, from, to - from, 1);
    movingPieceCount = 0;
    for (int k = 0; k < movedCount && movingPieceCount < MAX_PIECES; ++k) {
        int moved = workBoard[movedTo[k]];
        if (!IsAnchorCode(moved)) continue;
        movingPieces[movingPieceCount++] = {mailboxToCell[movedFrom[k]], mailboxToCell[movedTo[k]], moved};
    }
}

void PlaceMovingPieces(int end, int withWorkBoard) {
    for (int i = 0; i < movingPieceCount; ++i) {
        const MovingPiece &piece = movingPieces[i];
        int cell = end ? piece.toCell : piece.fromCell;
        WritePiece(currentLayout, piece.code, cell);
        if (withWorkBoard) WriteMailboxPiece(piece.code, cellToMailbox[cell], 0);
    }
    if (withWorkBoard) movingPieceCount = 0;
}
