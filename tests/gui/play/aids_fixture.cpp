// The aids fixture: key events through QTest, the board's focus, the hint and the report box.
#include "aids_fixture.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "play/hint.h"
#include "app/main_dialog.h"
#include "play/keyboard_play.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "editor/editor.h"

namespace {

constexpr int HINT_WAIT_LIMIT_MS = 300000;   // far beyond any search of the tests, sanitizers included

}   // namespace

void AidsTest::StartClassic(int continuous, int push) {
    settings.continuousMovement = continuous;
    settings.pushOthers = push;
    DefineLayout(CLASSIC_LAYOUT);
    Click(ID_PLAY);
    // A failed ASSERT returns from this helper only, so the calling test runs on unless it checks
    // for fatal failures itself.
    ASSERT_EQ(dialogState.uiMode, Play);
}

void AidsTest::Key(int qtKey, int qtModifiers) {
    QTest::keyClick(DialogWidgetForTest(dialogState.mainDialog), static_cast<Qt::Key>(qtKey),
                    static_cast<Qt::KeyboardModifiers>(qtModifiers));
    // keyClick delivers the key at once; this pass handles whatever the key press left queued
    // before the caller looks at the state.
    ProcessEvents();
}

void AidsTest::FocusBoard() {
    // The board's pixels start at y 30, so a press at y 10 picks no piece.
    PressAt(BOARD_LEFT + 10, 10);
    ReleaseAt(BOARD_LEFT + 10, 10);
    ProcessEvents();
}

// Cells count row by row, four to a row: from 1 to 14 the column goes 1 to 2, then the row 0 to 3.
// The guards end a loop whose frame is stuck, leaving the assertion to report it.
void AidsTest::FrameTo(int cell) {
    for (int guard = 0; guard < 20 && keyFocus.focusCell % 4 < cell % 4; ++guard) Key(Qt::Key_Right);
    for (int guard = 0; guard < 20 && keyFocus.focusCell % 4 > cell % 4; ++guard) Key(Qt::Key_Left);
    for (int guard = 0; guard < 20 && keyFocus.focusCell / 4 < cell / 4; ++guard) Key(Qt::Key_Down);
    for (int guard = 0; guard < 20 && keyFocus.focusCell / 4 > cell / 4; ++guard) Key(Qt::Key_Up);
    ASSERT_EQ(keyFocus.focusCell, cell);
}

void AidsTest::HintAndWait() {
    Key(Qt::Key_H);
    WaitForHint();
}

void AidsTest::WaitForHint() {
    // The limit counts 5 per pass, not measured time.
    for (int waited = 0; HintSearchRunning() && waited < HINT_WAIT_LIMIT_MS; waited += 5) ProcessEvents(5);
    ASSERT_FALSE(HintSearchRunning());
}

std::string AidsTest::SelectedReportLine() const {
    auto *edit = qobject_cast<QPlainTextEdit *>(ControlWidgetForTest(dialogState.mainDialog, ID_REPORT));
    // The cast gives null for any other widget type.
    if (!edit) return "<no report box>";
    return edit->textCursor().selectedText().toStdString();
}

QRgb ViewPixel(int x, int y) { return SurfaceImageForTest(setup.backBuffer)->pixel(x, y) | 0xFF000000u; }
