// Play mode: a pressed piece is held and follows the pointer's motion along one axis for up to one
// cell, by the offset from the pointer to its centre (the pointer is never needed on the piece; a
// platform that can place it puts it on the centre, and confines it to the board). A hand that
// reaches the next cell's centre has crossed: the drag yields that move, ApplyMove makes it, and
// the drag goes on from the new cell, as often as one pointer event carries it. A turn onto the
// other axis past the half-way point makes the leg's move first; before it, the leg goes back. The
// release makes the last partial move or puts it back.
#include "play/drag.h"

#include "window/window_state.h"
#include "window/texts.h"
#include "window/ui_mode.h"
#include "window/window_view.h"
#include "model/piece_shapes.h"
#include "play/play_move.h"
#include "report/report.h"
#include "window/report_box.h"
#include "solver/moves.h"
#include "solver/solver.h"
#include "view/render.h"
#include "view/view_geometry.h"
#include "window/layout_on_show.h"

namespace {

constexpr int CROSSING = CELL_SIZE;   // a hand this far out along the drag axis has crossed
// A two-cell extent is shifted by this much before the release cell is computed, so that it
// commits at 34 px down or right and at 42 px up or left.
constexpr int LONG_PIECE_RELEASE_SHIFT = 34;
// Crossings and turns one pointer event can make: a jump across the whole board and back.
constexpr int MAX_CHANGES_PER_EVENT = 2 * (BOARD_COLUMNS + BOARD_ROWS);

// ORDER StepDirection: the unit vector of each direction in board pixels.
constexpr int UNIT_X[STEP_DIRECTION_COUNT] = {0, 0, -1, 1};
constexpr int UNIT_Y[STEP_DIRECTION_COUNT] = {-1, 1, 0, 0};

int IsVertical(int direction) { return direction == StepUp || direction == StepDown; }

// The pointer, board-relative.
int PointerOnBoardX() { return viewPointer.x - BOARD_LEFT; }
int PointerOnBoardY() { return viewPointer.y - BOARD_TOP; }

// Writes the codes of the piece with anchor code `anchorCode` at mailbox index m onto gameRecord.board.workBoard,
// or with `erase` empties its cells.
void WriteMailboxPiece(int anchorCode, int m, int erase) {
    const PieceShape &shape = ShapeOfAnchor(anchorCode);
    for (int p = 0; p < shape.partCount; ++p) {
        const PiecePart &part = shape.parts[p];
        gameRecord.board.workBoard[m + part.row * MAILBOX_COLUMNS + part.column] = erase ? Empty : part.code;
    }
}

// Where the platform can place the pointer, it goes onto the held piece's centre (board point
// bx, by), and the pointer then stands on the piece: no offset is left between them.
void PlacePointerOnPiece(int bx, int by) {
    if (!PointerCanBePlaced()) return;
    Point screen = ClientToScreen(setup.boardOrigin.x + bx, setup.boardOrigin.y + by);
    PlacePointer(screen.x, screen.y);
}

void ConfinePointerToBoard() {
    Point topLeft = ClientToScreen(setup.boardOrigin.x, setup.boardOrigin.y);
    Rect clip = {topLeft.x, topLeft.y, topLeft.x + BOARD_WIDTH, topLeft.y + BOARD_HEIGHT};
    ConfinePointer(&clip);
}

// The held piece is drawn with its centre at board point (bx, by): the marker goes there, and the
// pointer too where the platform can place it; the offset from the pointer to the piece follows.
void ShowPieceAt(int bx, int by) {
    drag.markerX = bx;
    drag.markerY = by;
    PlacePointerOnPiece(bx, by);
    const int pointerX = PointerCanBePlaced() ? bx : PointerOnBoardX();
    const int pointerY = PointerCanBePlaced() ? by : PointerOnBoardY();
    drag.pieceOffsetX = bx - pointerX;
    drag.pieceOffsetY = by - pointerY;
}

// Pieces of the list come off the layout on show (and gameRecord.board.workBoard) at their fromCell.
void LiftMovingPieces() {
    for (int i = 0; i < anim.movingPieceCount; ++i) {
        const MovingPiece &piece = anim.movingPieces[i];
        LiftPieceOnShow(piece.code, piece.fromCell);
        WriteMailboxPiece(piece.code, cellToMailbox[piece.fromCell], 1);
    }
}

// The player's game has reached the goal: it becomes the solution on show.
void AnnounceGoal() {
    gameRecord.solutionLength = gameRecord.stepCount;
    gameRecord.goalNode = gameRecord.currentNode;
    puzzle.lastResult = Solved;
    BuildReport(REPORT_PLAYER, puzzle.startLayout, RulesInForce(), puzzle.lastResult);
    SetUiMode(dialogState.mainDialog, Solution);
    ShowControlsFromState(dialogState.mainDialog);   // the counters stand before the box does
    ShowInformation(dialogState.mainDialog, MessageText(MESSAGE_CONGRATULATIONS));
}

// Holds the piece anchored at `anchor`: its allowed moves and centre, no direction.
void HoldPiece(int anchor) {
    drag.pickedCell = anchor;
    drag.pickedCode = puzzle.currentLayout[anchor];
    ComputeAllowedMoves();
    drag.dragDirection = STEP_NONE;
    drag.pickCentreX =
        anchor % BOARD_COLUMNS * CELL_SIZE + (PieceColumns(drag.pickedCode) == 2 ? HALF_PIECE : HALF_CELL);
    drag.pickCentreY = anchor / BOARD_COLUMNS * CELL_SIZE + (PieceRows(drag.pickedCode) == 2 ? HALF_PIECE : HALF_CELL);
}

// 1 when a release with the held piece's centre at board point (px, py) commits the move in
// `direction`. Only the drag axis decides, and only a release beyond the cell boundary on the
// side being dragged commits: drift across the axis or a jump backwards puts the pieces back.
int ReleaseCommits(int px, int py, int direction) {
    if (PieceRows(drag.pickedCode) == 2) py -= LONG_PIECE_RELEASE_SHIFT;
    if (PieceColumns(drag.pickedCode) == 2) px -= LONG_PIECE_RELEASE_SHIFT;
    int column = px / CELL_SIZE, row = py / CELL_SIZE;
    int pickedColumn = drag.pickedCell % BOARD_COLUMNS, pickedRow = drag.pickedCell / BOARD_COLUMNS;
    switch (direction) {
    case StepUp: return row < pickedRow;
    case StepDown: return row > pickedRow;
    case StepLeft: return column < pickedColumn;
    default: return column > pickedColumn;
    }
}

// The allowed direction with the largest displacement of the board point (hx, hy) from the held
// piece's centre, and that displacement; STEP_NONE and 0 when none is positive. Candidates go up,
// down, left, right, a later one winning only when strictly larger: a tie goes to the vertical.
StepDirection DominantDirection(int hx, int hy, int &d) {
    const int displacement[STEP_DIRECTION_COUNT] = {drag.pickCentreY - hy, hy - drag.pickCentreY, drag.pickCentreX - hx,
                                                    hx - drag.pickCentreX};
    StepDirection choice = STEP_NONE;
    d = 0;
    for (int direction = StepUp; direction < STEP_DIRECTION_COUNT; ++direction) {
        int shift = drag.allowedMoves[direction] ? displacement[direction] : 0;
        if (shift > d) {
            d = shift;
            choice = static_cast<StepDirection>(direction);
        }
    }
    return choice;
}

// 1 when the held piece, once the move being dragged is made, may move on in `direction`. The
// dragged pieces are off gameRecord.board.workBoard: they are put on their toCell for the test and taken off again.
int AllowedAfterMove(int direction) {
    for (int i = 0; i < anim.movingPieceCount; ++i)
        WriteMailboxPiece(anim.movingPieces[i].code, cellToMailbox[anim.movingPieces[i].toCell], 0);
    int target = drag.pickedCell + CELL_STEPS[drag.dragDirection];
    int allowed = MovePiece(gameRecord.board, drag.pickedCode, cellToMailbox[target], DIRECTION_STEPS[direction], 0);
    for (int i = 0; i < anim.movingPieceCount; ++i)
        WriteMailboxPiece(anim.movingPieces[i].code, cellToMailbox[anim.movingPieces[i].toCell], 1);
    return allowed;
}

// Takes the move in `direction` off the boards, so that the pieces follow the pointer.
void StartDirection(StepDirection direction) {
    drag.dragDirection = direction;
    BuildMovingPieces(cellToMailbox[drag.pickedCell], cellToMailbox[drag.pickedCell + CELL_STEPS[direction]],
                      drag.pickedCode);
    UndoCellMoves(gameRecord.board, 0);
    LiftMovingPieces();
}

void PutBack() {
    PlaceMovingPieces(AT_FROM_CELL, LAYOUT_AND_WORK_BOARD);
    drag.dragDirection = STEP_NONE;
}

// The move being dragged, put back on the boards whole and made by ApplyMove.
void MakeDraggedMove() {
    const PlayMove move{drag.pickedCell, drag.dragDirection};
    PutBack();
    ApplyMove(move);
}

// Makes the move being dragged and holds the piece again at its new cell. 0 when the move reached
// the goal: the piece then stays held on its cell, ignoring movement until the release.
int CommitMove() {
    const StepDirection direction = drag.dragDirection;
    const int target = drag.pickedCell + CELL_STEPS[direction];
    MakeDraggedMove();
    if (puzzle.lastResult != Solved) {
        HoldPiece(target);
        return 1;
    }
    anim.slideOffsetX = anim.slideOffsetY = 0;
    drag.driftX = drag.driftY = 0;
    drag.markerX = drag.pickCentreX + CELL_SIZE * UNIT_X[direction];
    drag.markerY = drag.pickCentreY + CELL_SIZE * UNIT_Y[direction];
    RenderBoard();
    return 0;
}

}   // namespace

void PickPiece() {
    // The undo animation uses the moving-piece list; a press meanwhile is ignored.
    // Without a record (a layout wider than a node) nothing can be played.
    if (puzzle.lastResult == Solved || anim.undoAnimating || gameRecord.nodeCount == 0) return;
    if (drag.dragDirection != STEP_NONE) PutBack();   // a second press without a release
    int bx = PointerOnBoardX(), by = PointerOnBoardY();
    if (bx < 0 || by < 0 || bx >= BOARD_WIDTH || by >= BOARD_HEIGHT) return;
    int cell = bx / CELL_SIZE + by / CELL_SIZE * BOARD_COLUMNS;
    if (puzzle.currentLayout[cell] == Empty) return;
    HoldPiece(AnchorOfCell(puzzle.currentLayout, cell));
    drag.driftX = drag.driftY = 0;
    ShowPieceAt(drag.pickCentreX, drag.pickCentreY);
    drag.pickOffsetX = drag.pieceOffsetX;
    drag.pickOffsetY = drag.pieceOffsetY;
    ConfinePointerToBoard();
}

void ComputeAllowedMoves() {
    gameRecord.board.activeRules = RulesInForce();
    int anchor = cellToMailbox[drag.pickedCell];
    for (int direction = StepUp; direction < STEP_DIRECTION_COUNT; ++direction)
        drag.allowedMoves[direction] =
            MovePiece(gameRecord.board, drag.pickedCode, anchor, DIRECTION_STEPS[direction], 0);
}

void DragPiece() {
    if (drag.pickedCode == 0 || puzzle.lastResult == Solved) return;
    // The hand, board-relative: the pointer moved by the offset to the piece, plus the drift across
    // the axis that snapping took away. A turn or a new direction uses the drift up; a crossing
    // drops what is left of it.
    int driftX = drag.driftX, driftY = drag.driftY;
    int hx = PointerOnBoardX() + drag.pieceOffsetX + driftX, hy = PointerOnBoardY() + drag.pieceOffsetY + driftY;
    int changed = 0, crossed = 0, d = 0;
    for (int change = 0; change < MAX_CHANGES_PER_EVENT; ++change) {
        if (drag.dragDirection == STEP_NONE) {
            StepDirection choice = DominantDirection(hx, hy, d);
            if (choice == STEP_NONE) break;
            StartDirection(choice);
            changed = 1;
            driftX = driftY = 0;
        }
        const int direction = drag.dragDirection, vertical = IsVertical(direction);
        const int along = (hx - drag.pickCentreX) * UNIT_X[direction] + (hy - drag.pickCentreY) * UNIT_Y[direction];
        if (along >= CROSSING) {   // the next cell's centre is reached
            if (!CommitMove()) return;
            crossed = changed = 1;
            hx -= driftX;
            hy -= driftY;
            driftX = driftY = 0;
            continue;
        }
        const int side = vertical ? hx - drag.pickCentreX : hy - drag.pickCentreY;
        const int sideShift = side < 0 ? -side : side;
        const int sideDirection = vertical ? (side < 0 ? StepLeft : StepRight) : (side < 0 ? StepUp : StepDown);
        const int pastHalfWay = along > 0 && ReleaseCommits(drag.pickCentreX + along * UNIT_X[direction],
                                                            drag.pickCentreY + along * UNIT_Y[direction], direction);
        if (pastHalfWay && sideShift > 0 && AllowedAfterMove(sideDirection)) {
            // Judged from the cell ahead: the hand turns there when it is further out across the
            // axis than it is short of that cell's centre (a tie goes to the vertical).
            const int shortOfCentre = CROSSING - along;
            if (sideShift > shortOfCentre || (sideShift == shortOfCentre && !vertical)) {
                if (!CommitMove()) return;
                crossed = changed = 1;
                driftX = driftY = 0;
                // The new leg starts on the new cell's centre line.
                if (vertical) hy = drag.pickCentreY;
                else hx = drag.pickCentreX;
                continue;
            }
            d = along;
            break;
        }
        StepDirection choice = DominantDirection(hx, hy, d);
        if (choice == direction) break;
        // Another direction, or none, wins from the cell the leg started on: the leg goes back.
        PutBack();
        changed = 1;
        if (choice != STEP_NONE && IsVertical(choice) != vertical) {
            // A turn: the new leg starts on this cell's centre line.
            if (vertical) hy = drag.pickCentreY;
            else hx = drag.pickCentreX;
        }
    }

    if (drag.dragDirection != STEP_NONE) {
        // Snap onto the axis; the hand's offset from there is kept.
        const int direction = drag.dragDirection;
        const int sx = drag.pickCentreX + d * UNIT_X[direction], sy = drag.pickCentreY + d * UNIT_Y[direction];
        anim.slideOffsetX = d * UNIT_X[direction];
        anim.slideOffsetY = d * UNIT_Y[direction];
        drag.driftX = hx - sx;
        drag.driftY = hy - sy;
        ShowPieceAt(sx, sy);
        RenderBoard();
        return;
    }
    anim.slideOffsetX = anim.slideOffsetY = 0;
    drag.driftX = drag.driftY = 0;
    if (crossed) {
        // The piece rests on the cell reached: the pointer goes onto its centre.
        ShowPieceAt(drag.pickCentreX, drag.pickCentreY);
        RenderBoard();
    } else if (changed) {
        // The pieces are back in place; the hand stays where the pointer put it.
        drag.markerX = PointerOnBoardX() + drag.pieceOffsetX;
        drag.markerY = PointerOnBoardY() + drag.pieceOffsetY;
        RenderBoard();
    }
}

void DropPiece() {
    ConfinePointer(nullptr);
    if (anim.undoAnimating) return;   // the press was ignored; the animation must not be disturbed
    if (drag.dragDirection != STEP_NONE) {
        const int hx = PointerOnBoardX() + drag.pieceOffsetX, hy = PointerOnBoardY() + drag.pieceOffsetY;
        if (ReleaseCommits(hx, hy, drag.dragDirection)) MakeDraggedMove();
        else PutBack();
    }
    drag = DragState{};
    anim.slideOffsetX = anim.slideOffsetY = 0;
    RenderBoard();
    if (LayoutIsSolved(puzzle.currentLayout)) AnnounceGoal();
}

void CancelDrag() {
    ConfinePointer(nullptr);
    drag = DragState{};   // both layouts are reloaded from startLayout right after
    anim.movingPieceCount = 0;
}

void BuildMovingPieces(int from, int to, int code) {
    gameRecord.board.movedCount = 0;
    MovePiece(gameRecord.board, code, from, to - from, 1);
    anim.movingPieceCount = 0;
    for (int k = 0; k < gameRecord.board.movedCount && anim.movingPieceCount < MAX_PIECES; ++k) {
        int moved = gameRecord.board.workBoard[gameRecord.board.movedTo[k]];
        if (!IsAnchorCode(moved)) continue;
        anim.movingPieces[anim.movingPieceCount++] = {mailboxToCell[gameRecord.board.movedFrom[k]],
                                                      mailboxToCell[gameRecord.board.movedTo[k]], moved};
    }
}

void PlaceMovingPieces(MoveEnd end, BoardsToWrite boards) {
    for (int i = 0; i < anim.movingPieceCount; ++i) {
        const MovingPiece &piece = anim.movingPieces[i];
        int cell = end == AT_TO_CELL ? piece.toCell : piece.fromCell;
        PlacePieceOnShow(piece.code, cell);
        if (boards == LAYOUT_AND_WORK_BOARD) WriteMailboxPiece(piece.code, cellToMailbox[cell], 0);
    }
    if (boards == LAYOUT_AND_WORK_BOARD) anim.movingPieceCount = 0;
}
