// Nothing stale: every command that changes the rules, the layout or the mode against every view
// that follows from the old game (the hint's marks on the board, the report in the box, what Copy
// hands out).
#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "aids_fixture.h"
#include "platform/platform_test.h"
#include "platform/qt/qt_test_access.h"
#include "resources/dialog_template.h"
#include "view/view_layout.h"
#include "window/window_state.h"
#include "editor/editor.h"

namespace {

// The big piece one step above the goal: a drag down finishes the game.
const std::vector<std::string> ABOVE_GOAL = {"*...", "....", ".@@.", ".@@.", "...."};
constexpr int DRAG_DISTANCE = 45;   // past every release threshold, short of a crossing
const std::vector<std::string> NEW_LAYOUT = {"|@@|", "|@@|", "|..|", "|--|", "****"};

std::string PictureText(const std::vector<std::string> &rows) {
    std::string text;
    for (const std::string &row : rows) text += row + "\n";
    return text;
}

std::string openedFile;   // what the file dialog of the test chooses
int ChooseTheFile(int, const char *, char *path, int size) {
    std::snprintf(path, static_cast<std::size_t>(size), "%s", openedFile.c_str());
    return 1;
}

int CountPixels(const QImage &image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xFF000000u) == colour;
    return count;
}

class StaleViewTest : public AidsTest {
  protected:
    void SetUp() override {
        AidsTest::SetUp();
        openedFile = homeFolder + "/new.quib";
        std::ofstream(openedFile) << PictureText(NEW_LAYOUT);
        SetFileDialogHandler(ChooseTheFile);
    }
    void TearDown() override {
        SetFileDialogHandler(nullptr);
        AidsTest::TearDown();
    }

    int HintPixels() { return CountPixels(SurfaceImageForTest(setup.backBuffer)->copy(), ToQRgb(HINT_CORE_COLOR)); }

    struct Command {
        const char *name;
        std::function<void()> give;
        int inSolution;   // available with a finished game on show
    };
    std::vector<Command> Commands() {
        return {
            {"rule switch", [this] { Click(settings.continuousMovement ? ID_RULE1_NO : ID_RULE1_YES); }, 1},
            {"paste", [this] { PressPaste(); }, 1},
            {"open", [this] { Key(Qt::Key_O, Qt::ControlModifier); }, 0},
            {"drop", [this] { DropFile(openedFile); }, 1},
            {"Edit", [this] { Click(ID_EDIT); }, 1},
            {"Play", [this] { Click(ID_PLAY); }, 1},
        };
    }
};

TEST_F(StaleViewTest, NoCommandLeavesTheHintsMarksOnTheBoard) {
    for (const Command &command : Commands()) {
        SCOPED_TRACE(command.name);
        PutOnClipboard(PictureText(NEW_LAYOUT));
        DefineLayout(CLASSIC_LAYOUT);
        Click(ID_PLAY);
        HintAndWait();
        ASSERT_GT(HintPixels(), 0);
        command.give();
        EXPECT_EQ(hintMarks.hintPathLength, 0);
        EXPECT_EQ(HintPixels(), 0);
    }
}

TEST_F(StaleViewTest, NoCommandLeavesTheLastReportInTheBoxOrForCopy) {
    for (const Command &command : Commands()) {
        if (!command.inSolution) continue;
        SCOPED_TRACE(command.name);
        PutOnClipboard(PictureText(NEW_LAYOUT));
        StartGame(ABOVE_GOAL);
        DragCell(9, StepDown, DRAG_DISTANCE);
        ASSERT_EQ(dialogState.uiMode, Solution);
        ASSERT_NE(Text(ID_REPORT), "");
        command.give();
        EXPECT_EQ(Text(ID_REPORT), "");
        boxes.clear();
        PutOnClipboard("kept");
        Click(ID_COPY);
        EXPECT_EQ(ClipboardTextForTest(), "kept");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "There is no report to copy.");
    }
}

}   // namespace
