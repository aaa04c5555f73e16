// The board menu's fixture: real context-menu events on the dialog, file dialogs answered by the
// test, the clipboard filled as a user's copy would.
#include "menu_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/layout_analysis.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "window/texts.h"

// Both are static because AnswerFileDialog is a plain function with no fixture to read from. SetUp
// empties them, so no answer or record reaches the next test.
std::string MenuTest::chosenFile;
std::vector<MenuTest::AskedDialog> MenuTest::askedDialogs;

namespace {

constexpr auto ANALYSIS_BOUND = std::chrono::seconds(120);   // sanitizer builds are slow

// Each request is recorded before the answer is chosen, so a cancelled dialog appears in
// askedDialogs too.
int AnswerFileDialog(int save, const char *title, char *path, int size) {
    MenuTest::askedDialogs.push_back({save, ShiftJisToUtf8(title), FileDialogFolderForTest()});
    // The copy below includes the terminating null, so a name of exactly `size` bytes no longer
    // fits: with a size of 260, 259 bytes do. A longer name counts as a cancel and is not cut
    // short.
    if (MenuTest::chosenFile.empty() || static_cast<int>(MenuTest::chosenFile.size()) >= size) return 0;
    std::memcpy(path, MenuTest::chosenFile.c_str(), MenuTest::chosenFile.size() + 1);
    return 1;
}

}   // namespace

void MenuTest::SetUp() {
    // The process id keeps test processes that run side by side out of each other's folder.
    fileFolder = std::filesystem::temp_directory_path() / ("quib-menu-" + std::to_string(::getpid()));
    std::filesystem::create_directories(fileFolder);
    chosenFile.clear();
    askedDialogs.clear();
    SetFileDialogHandler(AnswerFileDialog);
    FailFileWritesForTest(0);
    GuiTest::SetUp();
}

void MenuTest::TearDown() {
    // A test may end with its menu still open; it is closed before the base class takes its part
    // down.
    if (QMenu *menu = PopupMenuForTest()) menu->close();
    GuiTest::TearDown();
    SetFileDialogHandler(nullptr);
    FailFileWritesForTest(0);
    // With an error code these calls report instead of throwing. The permissions come first,
    // because a folder without write permission cannot be emptied.
    std::error_code ignored;
    std::filesystem::permissions(fileFolder, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(fileFolder, ignored);
}

// Closes a menu left open first, so that the pointer returned can only come from this click. The
// point is given in the view's coordinates and shifted by viewRect's corner into the dialog's.
QMenu *MenuTest::RightClick(int viewX, int viewY) {
    if (QMenu *menu = PopupMenuForTest()) menu->close();
    ProcessEvents();
    QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
    const QPoint local(setup.viewRect.left + viewX, setup.viewRect.top + viewY);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
    ProcessEvents();
    return PopupMenuForTest();
}

bool MenuTest::Choose(int row) {
    QMenu *menu = RightClick(CellCentreX(10), CellCentreY(10));
    if (!menu) return false;
    // The wanted text is looked up at each call, as the row's text follows the language on show.
    const std::string wanted = ShiftJisToUtf8(RowText(row));
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || action->text().toStdString() != wanted) continue;
        action->trigger();
        // Triggering an action from code does not close its menu, so that is done here.
        menu->close();
        ProcessEvents();
        return true;
    }
    menu->close();
    return false;
}

bool MenuTest::WaitForAnalysis() {
    const auto deadline = std::chrono::steady_clock::now() + ANALYSIS_BOUND;
    while (AnalysisRunning() && std::chrono::steady_clock::now() < deadline) ProcessEvents(5);
    // Asked afresh, so an analysis that ends just at the deadline still counts as finished.
    return !AnalysisRunning();
}

void MenuTest::PasteLayoutPicture(const LayoutGrid &layout) {
    // The picture carries the present rules in its Rule line, so pasting it leaves them as they
    // are.
    PutOnClipboard(PictureOf(layout, settings.continuousMovement, settings.pushOthers));
    PressPaste();
}

void MenuTest::SetRules(int continuous, int push) {
    Click(continuous ? ID_RULE1_YES : ID_RULE1_NO);
    Click(push ? ID_RULE2_YES : ID_RULE2_NO);
}

std::string MenuTest::Hint() const { return Text(ID_HINT); }

std::string MenuTest::WriteFile(const std::string &name, const std::string &contents) const {
    const std::string path = (fileFolder / name).string();
    // The unnamed stream is destroyed at the end of this statement, so the contents are written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string MenuTest::ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<std::string> MenuTexts(QMenu *menu) {
    std::vector<std::string> texts;
    if (!menu) return texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator()) texts.push_back(action->text().toStdString());
    return texts;
}

std::string PictureOf(const LayoutGrid &layout, int continuous, int push) {
    std::string picture;
    AppendLayoutPicture(picture, layout, RuleFlags{continuous, push}, "\n");
    return picture;
}
