// The aids fixture: key events through QTest, relative motion from the platform's pointer.
#include "aids_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "play/hint.h"
#include "app/main_dialog.h"
#include "play/keyboard_play.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"

namespace {

constexpr int HINT_WAIT_LIMIT_MS = 120000;   // far beyond any search of the tests

}  // namespace

// The key goes to the dialog widget itself, whichever control holds the focus.
void AidsTest::Key(int qtKey, int qtModifiers) {
    QTest::keyClick(DialogWidgetForTest(mainDialog), static_cast<Qt::Key>(qtKey),
                    static_cast<Qt::KeyboardModifiers>(qtModifiers));
    ProcessEvents();
}

void AidsTest::FocusBoard() {
    // Press and release share one point, so the click drags nothing.
    PressAt(BOARD_LEFT + 10, 10);
    ReleaseAt(BOARD_LEFT + 10, 10);
    ProcessEvents();
}

// Cells count row by row, four to a row: from 3 to 13 takes two Lefts (column 3 to 1), then three
// Downs (row 0 to 3). The guards end a loop whose key leaves the frame where it is, and the
// assertion then fails.
void AidsTest::FrameTo(int cell) {
    for (int guard = 0; guard < 20 && focusCell % 4 < cell % 4; ++guard) Key(Qt::Key_Right);
    for (int guard = 0; guard < 20 && focusCell % 4 > cell % 4; ++guard) Key(Qt::Key_Left);
    for (int guard = 0; guard < 20 && focusCell / 4 < cell / 4; ++guard) Key(Qt::Key_Down);
    for (int guard = 0; guard < 20 && focusCell / 4 > cell / 4; ++guard) Key(Qt::Key_Up);
    ASSERT_EQ(focusCell, cell);
}

void AidsTest::MoveBy(int dx, int dy) {
    QWidget *widget = DialogWidgetForTest(mainDialog);
    const Point now = PointerPositionForTest();
    const QPoint global(now.x + dx, now.y + dy);
    const QPoint local = widget->mapFromGlobal(global);
    // A move changes no button, hence NoButton; LeftButton is the one held during the drag.
    QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    ProcessEvents();
}

void AidsTest::HintAndWait() {
    Key(Qt::Key_H);
    // Each pass counts as 5 ms without being timed, so the limit is 24000 passes.
    for (int waited = 0; HintSearchRunning() && waited < HINT_WAIT_LIMIT_MS; waited += 5) ProcessEvents(5);
    ASSERT_FALSE(HintSearchRunning());
}

std::string AidsTest::SelectedReportLine() const {
    auto *edit = qobject_cast<QPlainTextEdit *>(ControlWidgetForTest(mainDialog, ID_REPORT));
    // The cast also gives null for a control of another class; the text then shows up in the
    // caller's comparison.
    if (!edit) return "<no report box>";
    return edit->textCursor().selectedText().toStdString();
}

void AidsTest::ReleaseHere() {
    const Point now = PointerPositionForTest();
    const QPoint local = DialogWidgetForTest(mainDialog)->mapFromGlobal(QPoint(now.x, now.y));
    // ReleaseAt counts from the view's corner: dialog x 120 with viewRect.left 20 becomes 100.
    ReleaseAt(local.x() - viewRect.left, local.y() - viewRect.top);
    ProcessEvents();
}
