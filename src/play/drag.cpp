// Play mode: a pressed piece is held with the pointer pulled onto its centre and confined to the
// board; it follows the pointer along one axis for up to one cell. A pointer that reaches the next
// cell's centre has crossed: that move is committed to the move record and the drag goes on from
// the new cell, as often as one pointer event carries it. A turn onto the other axis past the
// half-way point commits the leg first; before it, the leg goes back. The release commits the
// last partial move or puts it back.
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

constexpr int CROSSING = CELL_SIZE;   // a pointer this far out along the drag axis has crossed
// A two-cell extent is shifted by this much before the release cell is computed, so that it
// commits at 34 px down or right and at 42 px up or left.
constexpr int LONG_PIECE_RELEASE_SHIFT = 34;
// Crossings and turns one pointer event can make: a jump across the whole board and back.
constexpr int MAX_CHANGES_PER_EVENT = 2 * (BOARD_COLUMNS + BOARD_ROWS);

// ORDER Direction: the unit vector of each direction in board pixels.
constexpr int UNIT_X[DIRECTION_COUNT] = {0, 0, 0, -1, 1};
constexpr int UNIT_Y[DIRECTION_COUNT] = {0, -1, 1, 0, 0};

int IsVertical(int direction) { return direction == DIR_UP || direction == DIR_DOWN; }

// Writes the codes of the piece with anchor code `anchorCode` at mailbox index m onto workBoard,
// or with `erase` empties its cells.
void WriteMailboxPiece(int anchorCode, int m, int erase) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    for (int p = 0; p < shape.partCount; ++p) {
        const PiecePart &part = shape.parts[p];
        gameRecord.board.workBoard[m + part.row * MAILBOX_COLUMNS + part.column] = erase ? Empty : part.code;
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
    gameRecord.solutionLength = gameRecord.stepCount;
    gameRecord.goalNode = gameRecord.currentNode;
    lastResult = Solved;
    BuildReport(REPORT_PLAYER);
    ShowStepOfCounter(mainDialog, gameRecord.stepCount, gameRecord.solutionLength);
    SetUiMode(mainDialog, Solution);
    ShowInformation(mainDialog, MessageText(MESSAGE_CONGRATULATIONS));
}

// Holds the piece anchored at `anchor`: its allowed moves, grab offsets and centre, no direction.
void HoldPiece(int anchor) {
    pickedCell = anchor;
    pickedCode = currentLayout[anchor];
    ComputeAllowedMoves();
    dragDirection = DIR_NONE;
    grabOffsetX = PieceColumns(pickedCode) == 2 ? HALF_PIECE : HALF_CELL;
    grabOffsetY = PieceRows(pickedCode) == 2 ? HALF_PIECE : HALF_CELL;
    pickCentreX = anchor % BOARD_COLUMNS * CELL_SIZE + grabOffsetX;
    pickCentreY = anchor / BOARD_COLUMNS * CELL_SIZE + grabOffsetY;
}

// 1 when a release with the held piece's centre at board point (px, py) commits the move in
// `direction`. Only the drag axis decides, and only a release beyond the cell boundary on the
// side being dragged commits: drift across the axis or a jump backwards puts the pieces back.
int ReleaseCommits(int px, int py, int direction) {
    if (PieceRows(pickedCode) == 2) py -= LONG_PIECE_RELEASE_SHIFT;
    if (PieceColumns(pickedCode) == 2) px -= LONG_PIECE_RELEASE_SHIFT;
    int column = px / CELL_SIZE, row = py / CELL_SIZE;
    int pickedColumn = pickedCell % BOARD_COLUMNS, pickedRow = pickedCell / BOARD_COLUMNS;
    switch (direction) {
    case DIR_UP: return row < pickedRow;
    case DIR_DOWN: return row > pickedRow;
    case DIR_LEFT: return column < pickedColumn;
    default: return column > pickedColumn;
    }
}

// The allowed direction with the largest displacement of the board point (hx, hy) from the held
// piece's centre, and that displacement; DIR_NONE and 0 when none is positive. Candidates go up,
// down, left, right, a later one winning only when strictly larger: a tie goes to the vertical.
int DominantDirection(int hx, int hy, int &d) {
    const int displacement[DIRECTION_COUNT - 1] = {pickCentreY - hy, hy - pickCentreY, pickCentreX - hx,
                                                   hx - pickCentreX};
    int choice = DIR_NONE;
    d = 0;
    for (int direction = DIR_UP; direction <= DIR_RIGHT; ++direction) {
        int shift = allowedMoves[direction - 1] ? displacement[direction - 1] : 0;
        if (shift > d) {
            d = shift;
            choice = direction;
        }
    }
    return choice;
}

// 1 when the held piece, once the move being dragged is made, may move on in `direction`. The
// dragged pieces are off workBoard: they are put on their toCell for the test and taken off again.
int AllowedAfterMove(int direction) {
    for (int i = 0; i < movingPieceCount; ++i)
        WriteMailboxPiece(movingPieces[i].code, cellToMailbox[movingPieces[i].toCell], 0);
    int target = pickedCell + CELL_STEP[dragDirection];
    int allowed = MovePiece(gameRecord.board, pickedCode, cellToMailbox[target], MAILBOX_STEP[direction], 0);
    for (int i = 0; i < movingPieceCount; ++i)
        WriteMailboxPiece(movingPieces[i].code, cellToMailbox[movingPieces[i].toCell], 1);
    return allowed;
}

// Takes the move in `direction` off the boards, so that the pieces follow the pointer.
void StartDirection(int direction) {
    dragDirection = direction;
    BuildMovingPieces(cellToMailbox[pickedCell], cellToMailbox[pickedCell + CELL_STEP[direction]], pickedCode);
    UndoCellMoves(gameRecord.board, 0);
    LiftMovingPieces();
}

void PutBack() {
    PlaceMovingPieces(0, 1);
    dragDirection = DIR_NONE;
}

// Commits the move being dragged and holds the piece again at its new cell. 0 when the move
// reached the goal: the piece then stays held on its cell, ignoring movement until the release.
int CommitMove() {
    const int direction = dragDirection, target = pickedCell + CELL_STEP[direction];
    PlaceMovingPieces(1, 1);
    RecordMove(pickedCell, target);
    dragDirection = DIR_NONE;
    if (lastResult != Solved) {
        HoldPiece(target);
        return 1;
    }
    pointerX = pickCentreX + CELL_SIZE * UNIT_X[direction];
    pointerY = pickCentreY + CELL_SIZE * UNIT_Y[direction];
    slideOffsetX = slideOffsetY = 0;
    handOffsetX = handOffsetY = 0;
    RenderBoard();
    return 0;
}

}   // namespace

void PickPiece() {
    // The undo animation uses the moving-piece list; a press meanwhile is ignored.
    // Without a record (a layout wider than a node) nothing can be played.
    if (lastResult == Solved || undoAnimating || gameRecord.nodeCount == 0) return;
    if (dragDirection != DIR_NONE) PutBack();   // a second press without a release
    int bx = pointerX - BOARD_LEFT, by = pointerY - BOARD_TOP;
    if (bx < 0 || by < 0 || bx >= BOARD_WIDTH || by >= BOARD_HEIGHT) return;
    int cell = bx / CELL_SIZE + by / CELL_SIZE * BOARD_COLUMNS;
    if (currentLayout[cell] == Empty) return;
    HoldPiece(AnchorOfCell(currentLayout, cell));
    pointerX = pickCentreX;
    pointerY = pickCentreY;
    handOffsetX = handOffsetY = 0;
    PlacePointerOnBoard(pointerX, pointerY);
    ConfinePointerToBoard();
}

void ComputeAllowedMoves() {
    gameRecord.board.activeRules = RulesInForce();
    int anchor = cellToMailbox[pickedCell];
    for (int direction = DIR_UP; direction <= DIR_RIGHT; ++direction)
        allowedMoves[direction - 1] = MovePiece(gameRecord.board, pickedCode, anchor, MAILBOX_STEP[direction], 0);
}

void DragPiece() {
    if (pickedCode == 0 || lastResult == Solved) return;
    pointerX -= BOARD_LEFT;
    pointerY -= BOARD_TOP;
    // The hand, board-relative: the pointer plus the drift across the axis that snapping took
    // away. A turn or a new direction uses the drift up; a crossing drops what is left of it.
    int driftX = handOffsetX, driftY = handOffsetY;
    int hx = pointerX + driftX, hy = pointerY + driftY;
    int changed = 0, crossed = 0, d = 0;
    for (int change = 0; change < MAX_CHANGES_PER_EVENT; ++change) {
        if (dragDirection == DIR_NONE) {
            int choice = DominantDirection(hx, hy, d);
            if (choice == DIR_NONE) break;
            StartDirection(choice);
            changed = 1;
            driftX = driftY = 0;
        }
        const int direction = dragDirection, vertical = IsVertical(direction);
        const int along = (hx - pickCentreX) * UNIT_X[direction] + (hy - pickCentreY) * UNIT_Y[direction];
        if (along >= CROSSING) {   // the next cell's centre is reached
            if (!CommitMove()) return;
            crossed = changed = 1;
            hx -= driftX;
            hy -= driftY;
            driftX = driftY = 0;
            continue;
        }
        const int side = vertical ? hx - pickCentreX : hy - pickCentreY;
        const int sideShift = side < 0 ? -side : side;
        const int sideDirection = vertical ? (side < 0 ? DIR_LEFT : DIR_RIGHT) : (side < 0 ? DIR_UP : DIR_DOWN);
        const int pastHalfWay = along > 0 && ReleaseCommits(pickCentreX + along * UNIT_X[direction],
                                                            pickCentreY + along * UNIT_Y[direction], direction);
        if (pastHalfWay && sideShift > 0 && AllowedAfterMove(sideDirection)) {
            // Judged from the cell ahead: the hand turns there when it is further out across the
            // axis than it is short of that cell's centre (a tie goes to the vertical).
            const int shortOfCentre = CROSSING - along;
            if (sideShift > shortOfCentre || (sideShift == shortOfCentre && !vertical)) {
                if (!CommitMove()) return;
                crossed = changed = 1;
                driftX = driftY = 0;
                // The new leg starts on the new cell's centre line.
                if (vertical) hy = pickCentreY;
                else hx = pickCentreX;
                continue;
            }
            d = along;
            break;
        }
        int choice = DominantDirection(hx, hy, d);
        if (choice == direction) break;
        // Another direction, or none, wins from the cell the leg started on: the leg goes back.
        PutBack();
        changed = 1;
        if (choice != DIR_NONE && IsVertical(choice) != vertical) {
            // A turn: the new leg starts on this cell's centre line.
            if (vertical) hy = pickCentreY;
            else hx = pickCentreX;
        }
    }

    if (dragDirection != DIR_NONE) {
        // Snap onto the axis; the hand's offset from there is kept.
        const int direction = dragDirection;
        pointerX = pickCentreX + d * UNIT_X[direction];
        pointerY = pickCentreY + d * UNIT_Y[direction];
        slideOffsetX = d * UNIT_X[direction];
        slideOffsetY = d * UNIT_Y[direction];
        handOffsetX = hx - pointerX;
        handOffsetY = hy - pointerY;
        RenderBoard();
        PlacePointerOnBoard(pointerX, pointerY);
        return;
    }
    slideOffsetX = slideOffsetY = 0;
    handOffsetX = handOffsetY = 0;
    if (crossed) {
        // The piece rests on the cell reached: the pointer goes onto its centre.
        pointerX = pickCentreX;
        pointerY = pickCentreY;
        RenderBoard();
        PlacePointerOnBoard(pointerX, pointerY);
    } else if (changed) {
        // The pieces are back in place; the pointer stays where the hand put it.
        RenderBoard();
    }
}

void DropPiece() {
    ConfinePointer(nullptr);
    if (undoAnimating) return;   // the press was ignored; the animation must not be disturbed
    if (dragDirection != DIR_NONE) {
        if (ReleaseCommits(pointerX - BOARD_LEFT, pointerY - BOARD_TOP, dragDirection)) {
            PlaceMovingPieces(1, 1);
            RecordMove(pickedCell, pickedCell + CELL_STEP[dragDirection]);
        } else {
            PlaceMovingPieces(0, 1);
        }
    }
    dragDirection = DIR_NONE;
    pickedCode = 0;
    slideOffsetX = slideOffsetY = 0;
    handOffsetX = handOffsetY = 0;
    RenderBoard();
    if (LayoutIsSolved(currentLayout)) AnnounceGoal();
}

void BuildMovingPieces(int from, int to, int code) {
    gameRecord.board.movedCount = 0;
    MovePiece(gameRecord.board, code, from, to - from, 1);
    movingPieceCount = 0;
    for (int k = 0; k < gameRecord.board.movedCount && movingPieceCount < MAX_PIECES; ++k) {
        int moved = gameRecord.board.workBoard[gameRecord.board.movedTo[k]];
        if (!IsAnchorCode(moved)) continue;
        movingPieces[movingPieceCount++] = {mailboxToCell[gameRecord.board.movedFrom[k]],
                                            mailboxToCell[gameRecord.board.movedTo[k]], moved};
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
