// The GUI test fixture: opens the real dialog offscreen and sends real input to it.
#include "gui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/main_dialog.h"
#include "platform/platform_test.h"
#include "window/window_state.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "solver/search_context.h"
#include "solver/solver.h"

namespace {

constexpr auto SOLVE_WAIT_BOUND = std::chrono::seconds(300);
constexpr int SOLVE_WAIT_SLICE_MS = 10;

// Borrowed pointer to the running test's boxes, set from SetUp to TearDown and null otherwise; the
// message box handler is a plain function and can't reach the fixture itself.
std::vector<RecordedBox> *recordedBoxes = nullptr;
DialogHandle openDialog = nullptr;
// Kept between SendMouse calls so that a move after a press still reports the left button as down,
// which makes it a drag.
Qt::MouseButtons heldButtons = Qt::NoButton;

void RecordBox(const char *text, const char *title, int icon) {
    if (recordedBoxes) recordedBoxes->push_back({ShiftJisToUtf8(text), ShiftJisToUtf8(title), icon});
}

QWidget *Dialog() { return DialogWidgetForTest(openDialog); }

// Takes view coordinates and adds the corner of setup.viewRect to get dialog ones. The held
// buttons are updated before the event is built, since Qt expects a press to include its own
// button in the held set and a release to leave it out. Returns void because ASSERT_NE needs that.
void SendMouse(QEvent::Type type, int viewX, int viewY, Qt::MouseButton button) {
    QWidget *widget = Dialog();
    ASSERT_NE(widget, nullptr);
    QPoint local(setup.viewRect.left + viewX, setup.viewRect.top + viewY);
    QPoint global = widget->mapToGlobal(local);
    if (type == QEvent::MouseButtonPress) heldButtons |= button;
    if (type == QEvent::MouseButtonRelease) heldButtons &= ~Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(global), button, heldButtons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}   // namespace

std::string ShiftJisToUtf8(const char *bytes) {
    QStringDecoder decode("Shift_JIS");
    QString text = decode(QByteArray(bytes));
    return text.toStdString();
}

void PutOnClipboard(const std::string &text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

// Color has red in its lowest byte, then green, then blue: 0x0000FF gives qRgb(255, 0, 0).
QRgb ToQRgb(Color color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// Gives each test its own home folder. The environment has to point there before the dialog opens,
// so that the paths used by the settings helpers lie inside it; mkdtemp fills in the X's in place,
// hence the writable array.
void GuiTest::SetUp() {
    char pattern[] = "/tmp/quib-gui-XXXXXX";
    char *made = mkdtemp(pattern);
    ASSERT_NE(made, nullptr);
    homeFolder = made;
    setenv("HOME", homeFolder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (homeFolder + "/.config").c_str(), 1);
    boxes.clear();
    recordedBoxes = &boxes;
    SetMessageBoxHandler(RecordBox);
    FailAllocationsAfter(-1);
    heldButtons = Qt::NoButton;
    // With openOnSetUp false the test calls OpenDialog itself and can put a settings file in place
    // first.
    if (openOnSetUp) OpenDialog();
}

void GuiTest::TearDown() {
    if (openDialog) {
        // A test that already went through CloseDialog leaves an ended dialog, which needs no
        // second close request but still has to be destroyed. The box handler stays installed
        // until that is done, so a box raised while closing is recorded.
        if (!DialogHasEnded(openDialog)) RequestCloseForTest(openDialog);
        DestroyDialogForTest(openDialog);
        openDialog = nullptr;
    }
    SetMessageBoxHandler(nullptr);
    recordedBoxes = nullptr;
    // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(homeFolder, ignored);
}

void GuiTest::OpenDialog() {
    openDialog = OpenDialogForTest(MAIN_DIALOG_TEMPLATE, MainDialogProc);
    ASSERT_NE(openDialog, nullptr);
    ProcessEvents();
}

// Ends the dialog but keeps its handle, so controls are still addressed through it and TearDown
// destroys it.
void GuiTest::CloseDialog() {
    ASSERT_NE(openDialog, nullptr);
    RequestCloseForTest(openDialog);
    ProcessEvents();
    EXPECT_TRUE(DialogHasEnded(openDialog));
}

std::string GuiTest::SettingsFilePath() const { return homeFolder + "/.config/vorelin/vorelin_quib.ini"; }

void GuiTest::WriteSettingsFile(const std::string &contents) {
    std::filesystem::create_directories(homeFolder + "/.config/vorelin");
    // The temporary stream closes at the end of this statement, so the contents are written out
    // before the function returns. An earlier file is replaced.
    std::ofstream(SettingsFilePath(), std::ios::binary) << contents;
}

// Gives an empty string if the file doesn't exist.
std::string GuiTest::ReadSettingsFile() const {
    std::ifstream in(SettingsFilePath(), std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void GuiTest::Click(int controlId) {
    QWidget *control = ControlWidgetForTest(openDialog, controlId);
    ASSERT_NE(control, nullptr) << "control " << controlId;
    QTest::mouseClick(control, Qt::LeftButton);
    ProcessEvents();
}

void GuiTest::PressAt(int viewX, int viewY) { SendMouse(QEvent::MouseButtonPress, viewX, viewY, Qt::LeftButton); }
// A move changes no button, so it passes NoButton; whether it is a drag shows only in the held
// buttons.
void GuiTest::MoveTo(int viewX, int viewY) { SendMouse(QEvent::MouseMove, viewX, viewY, Qt::NoButton); }
void GuiTest::ReleaseAt(int viewX, int viewY) { SendMouse(QEvent::MouseButtonRelease, viewX, viewY, Qt::LeftButton); }

void GuiTest::KeyPress(int qtKey) {
    QTest::keyClick(Dialog(), static_cast<Qt::Key>(qtKey));
    ProcessEvents();
}

// Sends the timer message directly, so a test can step time without waiting for a real timer.
void GuiTest::Tick(int timerId) { SendToDialog(openDialog, MSG_TIMER, static_cast<std::uintptr_t>(timerId), 0); }

void GuiTest::ProcessEvents(int milliseconds) { ProcessEventsForTest(milliseconds); }

bool GuiTest::WaitWhileSolving() {
    const auto deadline = std::chrono::steady_clock::now() + SOLVE_WAIT_BOUND;
    while (dialogState.uiMode == Solving && std::chrono::steady_clock::now() < deadline)
        ProcessEvents(SOLVE_WAIT_SLICE_MS);
    return dialogState.uiMode != Solving;
}

// Plays both halves of a drop: the drop event is sent only if the enter event was accepted, as Qt
// does for a real drag. Both events point to the same mime data, which must outlive them.
void GuiTest::DropFile(const std::string &path) {
    QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPointF at(setup.viewRect.left + 300, setup.viewRect.top + 200);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the window refuses a file";
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    ProcessEvents();
}

void GuiTest::PressPaste(QWidget *target) {
    if (target) target->setFocus();   // the board view gives up the focus (and its frame)
    QTest::keyClick(target ? target : DialogWidgetForTest(dialogState.mainDialog), Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
}

// With four columns, cell 9 lies in column 9 % 4 = 1 and row 9 / 4 = 2, so its centre is one cell
// and a half from the board's left edge and two and a half from its top.
int CellCentreX(int cell) { return BOARD_LEFT + CELL_SIZE * (cell % BOARD_COLUMNS) + HALF_CELL; }
int CellCentreY(int cell) { return BOARD_TOP + CELL_SIZE * (cell / BOARD_COLUMNS) + HALF_CELL; }

// Looks a mailbox difference up in DIRECTION_STEPS and returns its index there, or STEP_NONE if no
// direction has that step.
int DirectionOfStep(int step) {
    for (int direction = StepUp; direction < STEP_DIRECTION_COUNT; ++direction)
        if (DIRECTION_STEPS[direction] == step) return direction;
    return STEP_NONE;
}

std::string GuiTest::Text(int controlId) const { return ControlTextUtf8(openDialog, controlId); }
int GuiTest::Enabled(int controlId) const { return IsControlEnabled(openDialog, controlId); }
int GuiTest::Checked(int controlId) const { return GetCheck(openDialog, controlId); }
std::string GuiTest::Caption() const { return WindowCaptionUtf8(openDialog); }

int SolveIntoRecord(const LayoutGrid &layout, const RuleFlags &rules) {
    // Static, so one context serves every call; a solved path is taken over into gameRecord before
    // the next call searches with it again.
    static SearchContext search;   // the tests' searches, outside the window's
    if (!AllocateSolverMemory(search, nullptr, nullptr)) return Overflow;
    const SolveResult result = RunSearch(search, layout, rules);
    // Overflow also stands for a path that couldn't be taken over, just as for failed allocation
    // above. For results other than Solved, TakeSolutionPath isn't called, so callers must check
    // for Solved before reading the path.
    if (result == Solved && !TakeSolutionPath(gameRecord, search)) return Overflow;
    return result;
}
