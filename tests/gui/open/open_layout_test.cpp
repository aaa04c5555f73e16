// Layouts from outside the editor: the file named on the command line, a picture pasted with
// Ctrl+V, a file dropped on the window. Real key and drop events; the board checked pixel for pixel.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "app/open_layout.h"
#include "window/texts.h"
#include "layout_picture.h"
#include "model/board.h"
#include "model/piece_shapes.h"
#include "platform/qt/qt_test_access.h"
#include "play/move_record.h"
#include "window/window_state.h"
#include "resources/dialog_template.h"
#include "resources/skin_layout.h"
#include "solver/solver.h"
#include "view_test_support.h"
#include "editor/editor.h"

namespace {

// 14 steps with continuous movement and no pushing (the settings' defaults).
const std::vector<std::string> FOURTEEN_STEPS = {"*@@*", "*@@*", "|--|", "|..|", "*..*"};
// A saved report as a whole, with CR LF line ends. The lines after the Rule line are not part of
// the layout, and the reader has to pass over them without a fault.
const char FOURTEEN_STEPS_REPORT[] =
    "*@@*\r\n*@@*\r\n|--|\r\n|..|\r\n*..*\r\nRule: Yes,No\r\nOptimal: 14 Steps.\r\nSolution:\r\n  1: B4 C4\r\n";
// Nine steps.
const std::vector<std::string> NINE_STEPS = {".|@@", ".|@@", "**--", "*..*", "*..*"};
// One big and fifteen small pieces: the sixteenth piece is the third symbol of the last line.
const char SIXTEEN_PIECES[] = "@@**\n@@**\n****\n****\n***.\n";
const char SIXTEEN_PIECES_MESSAGE[] = "line 5, column 3: more than 15 pieces";
const char GARBAGE[] = "Hello,\nwo rld\n";
// The list of symbols on a line of its own: a box never breaks it.
const char GARBAGE_MESSAGE[] = "line 1, column 1: unknown symbol 'H', expected one of\n. * | - @";

// Writes the cell codes as rows of numbers, so that a failed comparison prints two boards that can
// be read side by side. The line breaks after cells 3, 7, 11 and so on, where the column is 3.
std::string LayoutText(const LayoutGrid &layout) {
    std::string text;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) text += std::to_string(layout[cell]) + (cell % 4 == 3 ? "\n" : " ");
    return text;
}

// Gives the tests a folder of their own, a drop made of real Qt events, and checks of the whole
// state that a newly opened layout must leave behind.
class OpenLayoutTest : public GuiTest {
  protected:
    void SetUp() override {
        // The process id keeps the folders of tests that run at the same time apart.
        fileFolder = std::filesystem::temp_directory_path() / ("quib-open-" + std::to_string(::getpid()));
        std::filesystem::create_directories(fileFolder);
        GuiTest::SetUp();
    }
    void TearDown() override {
        if (dialogState.uiMode == Solving) {   // a run left by a failed check must not outlive the dialog
            // While a search runs, the Solver button cancels it; the wait then lets the run come
            // to its end before the dialog goes.
            Click(ID_SOLVE);
            WaitWhileSolving();
        }
        GuiTest::TearDown();
        // The tests pass a pointer into a string of their own body, which is gone by now. Clearing
        // the argument also keeps the next test from starting with this file.
        SetLayoutFileArgument(nullptr);
        std::filesystem::remove_all(fileFolder);
    }

    std::string WriteFile(const std::string &name, const std::string &contents) {
        std::string path = (fileFolder / name).string();
        // The stream has no name and so closes at the end of the statement; the file is complete
        // when a test drops or opens it.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    // A drag that offers `actions` and proposes the one `modifiers` choose (Shift: a move), as a
    // file manager does; whether the window accepted it on entering, and as which action.
    Qt::DropAction DropFileOffering(const std::string &path, Qt::DropActions actions, Qt::KeyboardModifiers modifiers,
                                    bool &entered) {
        QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
        QMimeData mime;
        // A file manager hands over files as URLs, so the path is turned into a file URL and not
        // offered as text.
        mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPointF at(setup.viewRect.left + 300, setup.viewRect.top + 200);
        // The enter event takes whole pixels and the drop event below a QPointF; both name the
        // same point in the view.
        QDragEnterEvent enter(at.toPoint(), actions, &mime, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &enter);
        entered = enter.isAccepted();
        // A refusal on entering is not a failure here, as some tests want one. But if the window
        // accepts, it must be as a copy, whatever action was proposed.
        EXPECT_TRUE(!entered || enter.dropAction() == Qt::CopyAction) << "entered as " << enter.dropAction();
        // The drop is sent even when the window refused the drag on entering, so the drop has to
        // be refused on its own account too.
        QDropEvent drop(at, actions, &mime, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &drop);
        ProcessEvents();
        // A drop that was not accepted still carries a proposed action; it is reported as
        // IgnoreAction, so that callers compare a single value.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

    // The rule switches as the radios and the settings' variables show them.
    void ExpectRules(int continuous, int push) {
        EXPECT_EQ(settings.continuousMovement, continuous);
        EXPECT_EQ(settings.pushOthers, push);
        // Both buttons of each pair are checked, so a pair with both set or neither set fails as
        // well.
        EXPECT_EQ(Checked(continuous ? ID_RULE1_YES : ID_RULE1_NO), 1);
        EXPECT_EQ(Checked(continuous ? ID_RULE1_NO : ID_RULE1_YES), 0);
        EXPECT_EQ(Checked(push ? ID_RULE2_YES : ID_RULE2_NO), 1);
        EXPECT_EQ(Checked(push ? ID_RULE2_NO : ID_RULE2_YES), 0);
    }

    // A new game on `layout`: Play mode with the Play radio checked, both layouts, the record
    // restarted, every piece drawn from the skin where the layout has it.
    void ExpectNewGameOn(const LayoutGrid &layout) {
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(Checked(ID_PLAY), 1);
        // The button's text is compared in the language on show, since the table row follows it.
        EXPECT_EQ(Text(ID_PLAY), ShiftJisToUtf8(RowText(ROW_PLAY)));
        EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(layout));
        EXPECT_EQ(LayoutText(puzzle.currentLayout), LayoutText(layout));
        // A restarted record has no steps but one node, so the two counts differ by one.
        EXPECT_EQ(gameRecord.stepCount, 0);
        EXPECT_EQ(gameRecord.nodeCount, 1);
        EXPECT_EQ(Text(ID_PLAY_STEPS), "0");
        // The focus frame, where the board holds the focus, lies over the piece or cell there.
        const int framed = keyFocus.boardFocused ? AnchorOfCell(layout, keyFocus.focusCell) : -1;
        // Works through the board cell by cell and compares the pixels of each piece once, at its
        // anchor cell. Cells whose picture is covered by something else are left out.
        for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
            const int code = layout[cell];
            // The tens of a piece's code choose its region in the skin; an empty cell has a region
            // of its own.
            const SkinRegion region = code == Empty ? EMPTY_CELL_REGION : PIECE_REGIONS[code / 10];
            if (code != Empty && code != Small && code != VerticalTop && code != HorizontalLeft && code != BigTopLeft)
                continue;   // drawn with its anchor
            const int row = cell / BOARD_COLUMNS, column = cell % BOARD_COLUMNS;
            // With four columns these are cells 13, 14, 17 and 18. A piece standing there is still
            // compared; only the empty ones are passed over.
            if (code == Empty && row >= 3 && column >= 1 && column <= 2) continue;   // the goal shows there
            // The frame is drawn over the piece, so its pixels would not match the skin. When the
            // board has no focus, `framed` is -1 and no cell is skipped.
            if (cell == framed) continue;
            // Cell 13, for example, is row 3 and column 1: one cell size right of the board's left
            // edge and three below its top.
            EXPECT_TRUE(AreaShowsRegion(BOARD_LEFT + column * CELL_SIZE, BOARD_TOP + row * CELL_SIZE, region))
                << "cell " << cell;
        }
    }

    std::filesystem::path fileFolder;
};

// ---- The command line's file -------------------------------------------------------------------

class StartWithFileTest : public OpenLayoutTest {
  protected:
    void SetUp() override {
        // Keeps the base class from opening the dialog. The file argument is read at the start, so
        // a test must first set it, and the settings file if it needs one, and then call
        // OpenDialog itself.
        openOnSetUp = false;
        OpenLayoutTest::SetUp();
    }
};

TEST_F(StartWithFileTest, ASavedReportIsTheStartLayoutAndTheSolverSolvesIt) {
    // The blank line before the report checks that leading blank lines are skipped.
    const std::string path = WriteFile("fourteen.txt", std::string("\r\n") + FOURTEEN_STEPS_REPORT);
    // `path` stays alive until the end of the test, so the pointer holds good while the dialog
    // opens.
    SetLayoutFileArgument(path.c_str());
    OpenDialog();
    EXPECT_TRUE(boxes.empty());
    ExpectNewGameOn(LayoutFromPicture(FOURTEEN_STEPS));

    Click(ID_SOLVE);
    ASSERT_TRUE(WaitWhileSolving());
    EXPECT_EQ(puzzle.lastResult, Solved);
    // The same 14 that the report gives as its optimum, now found by the solver from the layout
    // that was read.
    EXPECT_EQ(gameRecord.solutionLength, 14);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Solved. Optimal 14 Steps.");

    // The solution on show, one step in: a pasted picture starts a new game there too.
    Click(ID_STEP_FORWARD);
    // Makes sure that the paste meets a solution on show, not Play mode.
    ASSERT_EQ(dialogState.uiMode, Solution);
    // The box about the solved puzzle is taken away, so that any box found below comes from the
    // paste.
    boxes.clear();
    PutOnClipboard(".|@@\n.|@@\n**--\n*..*\n*..*\n");
    PressPaste();
    EXPECT_TRUE(boxes.empty());
    ExpectNewGameOn(LayoutFromPicture(NINE_STEPS));
}

// One way a file named at the start can be faulty, with the one box it must lead to. `settings` is
// the text of the settings file, and empty where the defaults are to hold.
struct FaultCase {
    const char *name;
    const char *file;       // in the test's folder
    const char *contents;   // null: no such file; "/": a folder
    const char *settings;
    const char *message;   // "%p": the path as given
};

// The message with the path put in for "%p".
std::string WithPath(std::string message, const std::string &path) {
    // Only the first "%p" is replaced. In "Cannot open %p: not a plain file" it is found at
    // position 12 and its two characters give way to the path; a message without it comes back
    // unchanged.
    const std::size_t at = message.find("%p");
    if (at != std::string::npos) message.replace(at, 2, path);
    return message;
}

// GoogleTest calls this to print a parameter. Without it the struct would appear as raw bytes,
// mostly pointers that differ from run to run.
void PrintTo(const FaultCase &c, std::ostream *out) { *out << c.name; }

// Built on StartWithFileTest, so the dialog stays closed until the body has prepared the file, the
// settings and the argument.
class StartWithBadFileTest : public StartWithFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StartWithBadFileTest, TheFaultIsShownThenTheClassicLayout) {
    const FaultCase &c = GetParam();
    const std::string path = (fileFolder / c.file).string();
    // Three kinds of contents: null creates nothing, "/" makes a folder, and any other text, the
    // empty one included, is written to a file.
    if (c.contents && std::string(c.contents) == "/") std::filesystem::create_directories(path);
    else if (c.contents) WriteFile(c.file, c.contents);
    // Written before the dialog opens, because the box shown at the start must already be in the
    // language the settings ask for.
    WriteSettingsFile(c.settings);
    SetLayoutFileArgument(path.c_str());
    OpenDialog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, WithPath(c.message, path));
    // Only the Japanese case has any settings text, so a first character other than the
    // terminating null stands for Japanese here.
    EXPECT_EQ(boxes[0].title, c.settings[0] ? "Trandelソルバー" : "Trandel Solver");
    EXPECT_EQ(boxes[0].icon, BOX_WARNING);
    // After the fault the program goes on as if no file had been named, with a game on the classic
    // layout.
    ExpectNewGameOn(CLASSIC_LAYOUT);
}

// Columns count characters from 1, not bytes: in "|@é|" the é takes two bytes but is column 3. In
// "Rule: Yes,Perhaps" the second answer starts at column 11, after six characters up to the blank,
// three for Yes and the comma. The case names become part of the test names, where GoogleTest
// allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, StartWithBadFileTest,
    ::testing::Values(FaultCase{"Missing", "absent.txt", nullptr, "", "Cannot open %p: No such file or directory"},
                      FaultCase{"Folder", "folder", "/", "", "Cannot open %p: not a plain file"},
                      FaultCase{"Empty", "empty.txt", "", "",
                                "%p: line 1, column 1: no layout: 5 lines of 4 symbols expected"},
                      FaultCase{"BadSymbol", "bad.txt", "|@@|\n|@@|\n|--|\n|*x|\n*..*\n", "",
                                "%p: line 4, column 3: unknown symbol 'x', expected one of\n. * | - @"},
                      FaultCase{"Japanese", "short.txt", "|@@|\n|@@|\n", "[QUIB]\nLang=1\n",
                                "%p: 3行目 1列目: the layout ends after 2 of 5 lines"},
                      FaultCase{"Character", "e.txt", "|@@|\n|@\xC3\xA9|\n", "",
                                "%p: line 2, column 3: unknown symbol U+00E9, expected one of\n. * | - @"},
                      FaultCase{"BadRuleLine", "rule.txt", "|@@|/|@@|/|--|/|**|/*..*\nRule: Yes,Perhaps\n", "",
                                "%p: line 2, column 11: a Rule line is 'Rule: X,Y' with Yes or No for X and Y"}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// ---- Paste -------------------------------------------------------------------------------------

using PasteTest = OpenLayoutTest;

// Each case starts from a different state, pastes, and expects the same complete new game. The
// Play button is then pressed to see that the pasted layout is also what a restart goes back to.
TEST_F(PasteTest, AValidPictureStartsANewGameFromEditOrPlay) {
    struct Case {
        const char *name;
        int fromEdit;   // 1: pasted in Edit mode; 0: in Play with a step made
        std::string text;
        std::vector<std::string> picture;
    };
    // One text is a whole report, the other only a picture between blank lines, one of which holds
    // spaces; both have CR LF line ends.
    const Case cases[] = {
        {"whole report in Edit", 1, FOURTEEN_STEPS_REPORT, FOURTEEN_STEPS},
        {"bare picture with CR LF and blank lines, in Play", 0,
         "\r\n  \r\n.|@@\r\n.|@@\r\n**--\r\n*..*\r\n*..*\r\n\r\n", NINE_STEPS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fromEdit) {
            Click(ID_EDIT);
            ASSERT_EQ(dialogState.uiMode, Edit);
        } else {
            Click(ID_PLAY);
            // Column 3, row 4, with 30 pixels added to land inside the cell. The piece goes to
            // column 2, which is empty in the classic layout, so there is a step for the paste to
            // wipe out.
            PressAt(BOARD_LEFT + 3 * CELL_SIZE + 30, BOARD_TOP + 4 * CELL_SIZE + 30);   // D5 one cell left
            MoveTo(BOARD_LEFT + 2 * CELL_SIZE + 30, BOARD_TOP + 4 * CELL_SIZE + 30);
            ReleaseAt(BOARD_LEFT + 2 * CELL_SIZE + 30, BOARD_TOP + 4 * CELL_SIZE + 30);
            ASSERT_EQ(gameRecord.stepCount, 1);
        }
        PutOnClipboard(c.text);
        // The key reaches the window wherever the focus is: here the report box holds it.
        PressPaste(ControlWidgetForTest(dialogState.mainDialog, ID_REPORT));
        // If a box did appear, its text is printed with the failure.
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
        ExpectNewGameOn(LayoutFromPicture(c.picture));
        Click(ID_PLAY);
        ExpectNewGameOn(LayoutFromPicture(c.picture));   // the Play button restarts from it
        boxes.clear();
    }
}

// Every text here must give exactly one warning and leave mode and layouts alone. The cases cover
// text that is no picture, too many pieces, nothing but blanks, symbols outside ASCII, the
// reader's bound and a faulty Rule line.
TEST_F(PasteTest, AnythingElseIsShownAndChangesNothing) {
    struct Case {
        const char *name;
        std::string text;
        bool japanese;
        std::string message;
    };
    const Case cases[] = {
        {"garbage", GARBAGE, false, std::string("Clipboard: ") + GARBAGE_MESSAGE},
        {"sixteen pieces", SIXTEEN_PIECES, false, std::string("Clipboard: ") + SIXTEEN_PIECES_MESSAGE},
        {"blanks only", " \r\n\n\t\n", false, "The clipboard holds no layout."},
        {"empty", "", false, "The clipboard holds no layout."},
        {"empty, Japanese", "", true, "クリップボードに配置がありません。"},
        {"sixteen pieces, Japanese", SIXTEEN_PIECES, true, "クリップボード: 5行目 3列目: more than 15 pieces"},
        {"full-width bar, as typed", "|@@|\n|@@|\n\xEF\xBD\x9C--|\n", false,
         "Clipboard: line 3, column 1: unknown symbol \"｜\" (U+FF5C), expected one of\n. * | - @"},
        {"e acute, which the box cannot show", "|@@|/|@\xC3\xA9|/|--|/|**|/*..*", false,
         "Clipboard: line 1, column 8: unknown symbol U+00E9, expected one of\n. * | - @ or /"},
        {"blank lines beyond the bound before a picture", std::string(70000, '\n') + FOURTEEN_STEPS_REPORT, false,
         "Clipboard: line 65537, column 1: more than 64 KiB of blank lines before the layout"},
        {"blank lines far beyond the bound", std::string(300000, '\n') + FOURTEEN_STEPS_REPORT, false,
         "Clipboard: line 65537, column 1: more than 64 KiB of blank lines before the layout"},
        {"bad Rule line", "|@@|/|@@|/|--|/|**|/*..*\nRule: Yes\n", false,
         "Clipboard: line 2, column 10: a Rule line is 'Rule: X,Y' with Yes or No for X and Y"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Checked gives an int, so it is compared with 1 before it meets the bool.
        if (c.japanese != (Checked(ID_JAPANESE) == 1)) Click(ID_JAPANESE);
        // A paste that is taken switches to Play, so starting in Edit lets the mode check below
        // notice one.
        Click(ID_EDIT);
        PutOnClipboard(c.text);
        // Each round must show a box of its own, not one left from the round before.
        boxes.clear();
        PressPaste();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].title, c.japanese ? "Trandelソルバー" : "Trandel Solver");
        EXPECT_EQ(boxes[0].icon, BOX_WARNING);
        EXPECT_EQ(dialogState.uiMode, Edit);
        EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(CLASSIC_LAYOUT));
        EXPECT_EQ(LayoutText(puzzle.currentLayout), LayoutText(CLASSIC_LAYOUT));
    }
}

TEST_F(PasteTest, OtherKeysAndModifiersDoNothing) {
    // A valid report, so that a key wrongly taken for a paste would change the start layout.
    PutOnClipboard(FOURTEEN_STEPS_REPORT);
    QWidget *widget = DialogWidgetForTest(dialogState.mainDialog);
    // V alone, Ctrl+Shift+V and Ctrl+C: the paste needs V with Ctrl and no further modifier.
    QTest::keyClick(widget, Qt::Key_V);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(CLASSIC_LAYOUT));
}

// While solving the search reads startLayout: neither a paste nor a drop may reach it.
TEST_F(PasteTest, IgnoredWhileSolving) {
    // The search has to be still running when the paste and the drop arrive; with a layout solved
    // at once the test would check the wrong state.
    DefineLayout(LayoutFromPicture({".*@@", ".*@@", "--.*", "*.**", "*.--"}));   // searches for seconds
    // A copy, taken before the search starts, to compare with both during the run and after it.
    const LayoutGrid searched = puzzle.startLayout;
    const std::string path = WriteFile("nine.txt", ".|@@\n.|@@\n**--\n*..*\n*..*\n");
    Click(ID_SOLVE);
    ASSERT_EQ(dialogState.uiMode, Solving);
    PutOnClipboard(FOURTEEN_STEPS_REPORT);
    PressPaste();
    // Both the clipboard and the file hold valid layouts, so only the running search can be the
    // reason that nothing changes.
    DropFile(path);
    EXPECT_EQ(dialogState.uiMode, Solving);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(searched));
    Click(ID_SOLVE);   // Cancel
    ASSERT_TRUE(WaitWhileSolving());
    // Checked again after the cancel: the paste and the drop must have been dropped for good, not
    // put off until the search was over.
    EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(searched));
}

// ---- Drop --------------------------------------------------------------------------------------

using DropTest = OpenLayoutTest;

TEST_F(DropTest, ADroppedFileStartsANewGameOrIsShown) {
    // Starts with a blank line and ends with a Rule line that repeats the default rules, so the
    // layout is all that changes.
    DropFile(WriteFile("nine.txt", "\n.|@@\n.|@@\n**--\n*..*\n*..*\nRule: Yes,No\n"));
    EXPECT_TRUE(boxes.empty());
    ExpectNewGameOn(LayoutFromPicture(NINE_STEPS));

    // Leaves Play, so that a faulty file which still started a game would be noticed by the mode.
    Click(ID_EDIT);
    DropFile(WriteFile("sixteen.txt", SIXTEEN_PIECES));
    ASSERT_EQ(boxes.size(), 1u);
    // A fault in a dropped file names its path, where a fault in a paste names the clipboard.
    EXPECT_EQ(boxes[0].text, (fileFolder / "sixteen.txt").string() + ": " + SIXTEEN_PIECES_MESSAGE);
    EXPECT_EQ(boxes[0].icon, BOX_WARNING);
    EXPECT_EQ(dialogState.uiMode, Edit);
    // The layout of the first drop stays, not the classic one: a refused file does not reset the
    // board either.
    EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(LayoutFromPicture(NINE_STEPS)));
}

TEST_F(DropTest, SomethingOtherThanAFileIsRefusedAtTheDoor) {
    QMimeData mime;
    // Plain text without a URL. The window has to refuse it on entering, so no drop event is sent.
    mime.setText("|@@|");
    QDragEnterEvent enter(QPoint(setup.viewRect.left + 300, setup.viewRect.top + 200), Qt::CopyAction, &mime,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(DialogWidgetForTest(dialogState.mainDialog), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// ---- Rules, one-line codes, names --------------------------------------------------------------

TEST_F(StartWithFileTest, ASavedReportsRulesComeWithItToTheSettings) {
    // The settings say Yes,No and the file No,Yes, so the rules found afterwards show which of the
    // two won.
    WriteSettingsFile("[QUIB]\nRule1=1\nRule2=0\n");
    const std::string path = WriteFile("pushing.txt", "|@@|/|@@|/|--|/|**|/*..*\nRule: No,Yes\nOptimal: 76 Steps.\n");
    SetLayoutFileArgument(path.c_str());
    OpenDialog();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    ExpectNewGameOn(CLASSIC_LAYOUT);
    // The rules are in force as soon as the dialog is open, before anything is written back.
    ExpectRules(0, 1);
    // The settings file is read only after the dialog has closed, when the rules must have been
    // written to it.
    CloseDialog();
    // This local name hides the program's `settings` variable for the rest of the test.
    const std::string settings = ReadSettingsFile();
    EXPECT_NE(settings.find("Rule1=0"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Rule2=1"), std::string::npos) << settings;
}

TEST_F(OpenLayoutTest, APastedOrDroppedRuleLineSetsTheRulesAndNoneKeepsThem) {
    // Pastes and drops, pictures and one-line codes, each with a Rule line and without one. The
    // first code has blanks around its slashes, which the reader must accept.
    struct Case {
        const char *name;
        bool drop;
        std::string text;
        int continuous, push;   // the rules afterwards, from Yes,No before
    } cases[] = {
        {"pasted one-line code with its rules", false, "|@@| / |@@| / |--| / |**| / *..*\r\nRule: No,Yes\r\n", 0, 1},
        {"pasted picture without rules", false, ".|@@\n.|@@\n**--\n*..*\n*..*\n", 1, 0},
        {"dropped report with its rules", true, "\n*@@*\r\n*@@*\r\n|--|\r\n|..|\r\n*..*\r\nRule: Yes,Yes\r\n", 1, 1},
        {"dropped one-line code without rules", true, "*@@*/*@@*/|--|/|..|/*..*\nOptimal: 14 Steps.\n", 1, 0},
    };
    // Each round sets the rules back to Yes,No through the radio buttons. Without that, the second
    // case would find the No,Yes of the first and could not show that a text without a Rule line
    // keeps the rules.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Click(ID_RULE1_YES);
        Click(ID_RULE2_NO);
        boxes.clear();
        if (c.drop) {
            // The same file name is used for each drop; opening the stream empties the file first,
            // so nothing of an earlier case remains.
            DropFile(WriteFile("dropped.txt", c.text));
        } else {
            PutOnClipboard(c.text);
            PressPaste();
        }
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
        EXPECT_EQ(dialogState.uiMode, Play);
        ExpectRules(c.continuous, c.push);
    }
}

TEST_F(DropTest, ADropIsTakenAsACopyOnly) {
    const std::string path = WriteFile("nine.txt", ".|@@\n.|@@\n**--\n*..*\n*..*\n");
    bool entered = false;
    // A file manager offering all three and proposing a move (Shift held): a copy.
    EXPECT_EQ(DropFileOffering(path, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::ShiftModifier, entered),
              Qt::CopyAction);
    // The window must accept on entering as well, and DropFileOffering has already checked that it
    // did so as a copy.
    EXPECT_TRUE(entered);
    ExpectNewGameOn(LayoutFromPicture(NINE_STEPS));
    // One that offers no copy is refused.
    Click(ID_EDIT);
    // None of the three offers contains a copy. The single actions are wrapped in DropActions
    // because all entries of the list need the same type, and joining two actions gives that type
    // already.
    for (const Qt::DropActions actions :
         {Qt::DropActions(Qt::MoveAction), Qt::DropActions(Qt::LinkAction), Qt::MoveAction | Qt::LinkAction}) {
        // The file holds a layout with too many pieces, so reading it would bring up a box. That
        // no box appears shows the file was refused by its offer and not looked into.
        EXPECT_EQ(DropFileOffering(WriteFile("sixteen.txt", SIXTEEN_PIECES), actions, Qt::NoModifier, entered),
                  Qt::IgnoreAction);
        EXPECT_FALSE(entered);
    }
    EXPECT_TRUE(boxes.empty());
    // A drop that was taken would have left Edit, which was chosen before the loop.
    EXPECT_EQ(dialogState.uiMode, Edit);
}

TEST_F(DropTest, AFileNameIsShownWholeOnOneLine) {
    // The name holds a real line break and an escape character, both legal in a file name here,
    // followed by a character outside ASCII that must come through unharmed.
    const std::string name = std::string("two\nlines\x1b[31m ") + "\xE8\xA1\xA8.txt";   // ends in 表: Shift-JIS has it
    const std::string path = WriteFile(name, SIXTEEN_PIECES);
    DropFile(path);
    ASSERT_EQ(boxes.size(), 1u);
    // The line break and the escape character each become one question mark, while the rest of the
    // sequence, "[31m", is ordinary text and stays. Only the shown name changes; the file was
    // opened under its real one.
    const std::string shown = (fileFolder / "two?lines?[31m 表.txt").string();
    EXPECT_EQ(boxes[0].text, shown + ": " + SIXTEEN_PIECES_MESSAGE);
    EXPECT_EQ(boxes[0].icon, BOX_WARNING);
}

TEST_F(DropTest, HugeOrEndlessFilesAreRefusedAtOnce) {
    // Sixteen megabytes of blank lines: judged on the reader's bound, never read to the end.
    const std::string blank = WriteFile("blank.txt", std::string(16 << 20, '\n') + ".|@@\n.|@@\n**--\n*..*\n*..*\n");
    const std::string fifo = (fileFolder / "fifo").string();
    // Opening a named pipe for reading waits until someone writes to it, and here no one does. The
    // kind of file therefore has to be settled without such an open, or the window would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A file far beyond the reader's bound, a pipe without a writer, and a device that never ends.
    // The last two are turned away for what they are, the first for its contents.
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {blank, blank + ": line 65537, column 1: more than 64 KiB of blank lines before the layout"},
        {fifo, "Cannot open " + fifo + ": not a plain file"},
        {"/dev/zero", "Cannot open /dev/zero: not a plain file"},
    };
    // A case that waited or read on without end would stop the test here, so coming through the
    // loop is part of what is checked.
    for (const Case &c : cases) {
        boxes.clear();
        DropFile(c.path);
        ASSERT_EQ(boxes.size(), 1u) << c.path;
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(LayoutText(puzzle.startLayout), LayoutText(CLASSIC_LAYOUT));
    }
}

}   // namespace
