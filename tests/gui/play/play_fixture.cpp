// The play fixture: pictures to layouts, cell-level pointer helpers and hand-stepped timers.
#include "play_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "app/main_dialog.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"
#include "editor/editor.h"

namespace {

// Bounds the loops of FinishUndo and FinishStep, so an animation that never ends gives -1 instead
// of a hang.
constexpr int MAX_TICKS = 1000;   // far more than any step of the tests needs

}   // namespace

void PlayTest::StartGame(const std::vector<std::string> &rows) {
    DefineLayout(LayoutFromPicture(rows));
    Click(ID_PLAY);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_EQ(dialogState.uiMode, Play);
    ASSERT_EQ(puzzle.currentLayout, puzzle.startLayout);
}

void PlayTest::PressCell(int cell) {
    PressAt(CellCentreX(cell), CellCentreY(cell));
    ProcessEvents();
}

// The pointer stands off the piece's centre by the offset of the press where the platform cannot
// place it: the hand is taken to be the centre plus (dx, dy) either way.
void PlayTest::MoveFromCentre(int dx, int dy) {
    // Needs a press first, since the drag fields describe the held piece. They are read anew on
    // each call, so nothing is carried over from an earlier move.
    MoveTo(BOARD_LEFT + drag.pickCentreX - drag.pickOffsetX + dx, BOARD_TOP + drag.pickCentreY - drag.pickOffsetY + dy);
    ProcessEvents();
}

void PlayTest::ReleaseFromCentre(int dx, int dy) {
    ReleaseAt(BOARD_LEFT + drag.pickCentreX - drag.pickOffsetX + dx,
              BOARD_TOP + drag.pickCentreY - drag.pickOffsetY + dy);
    ProcessEvents();
}

void PlayTest::MoveBy(int dx, int dy) {
    QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
    const Point now = PointerPositionForTest();
    const QPoint global(now.x + dx, now.y + dy);
    const QPoint local = widget->mapFromGlobal(global);
    // A move event has no button of its own; the held left button goes in the buttons argument.
    QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    ProcessEvents();
}

void PlayTest::ReleaseHere() {
    const Point now = PointerPositionForTest();
    const QPoint local = DialogWidgetForTest(dialogState.mainDialog)->mapFromGlobal(QPoint(now.x, now.y));
    // The pointer is in widget coordinates here, and taking off the view's corner gives the view
    // coordinates ReleaseAt takes.
    ReleaseAt(local.x() - setup.viewRect.left, local.y() - setup.viewRect.top);
    ProcessEvents();
}

void PlayTest::DragCell(int cell, int direction, int distance) {
    PressCell(cell);
    // StepLeft with distance 40 gives (-40, 0).
    MoveFromCentre(DX[direction] * distance, DY[direction] * distance);
    ReleaseFromCentre(DX[direction] * distance, DY[direction] * distance);
}

int PlayTest::FinishUndo() {
    for (int ticks = 1; ticks <= MAX_TICKS; ++ticks) {
        Tick(TIMER_UNDO);
        // Checked after the tick, so the ending tick is counted and the result is 1 even if no
        // undo was running.
        if (!anim.undoAnimating) return ticks;
    }
    return -1;
}

int PlayTest::FinishStep() {
    for (int ticks = 1; ticks <= MAX_TICKS; ++ticks) {
        Tick(TIMER_STEP);
        // Counts like FinishUndo, but on the step timer and its own flag.
        if (!anim.stepAnimating) return ticks;
    }
    return -1;
}

void PlayTest::ExpectPieceFollowsPointer() {
    // With the pointer at BOARD_LEFT + 60 and an offset of 5, markerX must be 65.
    EXPECT_EQ(viewPointer.x - BOARD_LEFT + drag.pieceOffsetX, drag.markerX);
    EXPECT_EQ(viewPointer.y - BOARD_TOP + drag.pieceOffsetY, drag.markerY);
    // The OR is zero only when both offsets are zero.
    if (PointerCanBePlaced()) { EXPECT_EQ(drag.pieceOffsetX | drag.pieceOffsetY, 0); }
}

int PlayTest::BoardsAgree() {
    // Goes through cellToMailbox because workBoard is indexed by mailbox and currentLayout by
    // cell; the first difference gives 0.
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell)
        if (gameRecord.board.workBoard[cellToMailbox[cell]] != puzzle.currentLayout[cell]) return 0;
    return 1;
}
