// Saving and opening layouts through the menu: what a saved file holds, that opening it gives back
// the layout and its rules, and that a save that cannot be made leaves the old file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "layout_picture.h"
#include "menu_fixture.h"
#include "platform/platform_test.h"
#include "resources/dialog_template.h"
#include "window/texts.h"

namespace {

// Without a Rule line: each test adds the one that fits the rules it set.
const char CLASSIC_PICTURE[] = "|@@|\n|@@|\n|--|\n|**|\n*..*\n";

// The folder's entries, to see that no temporary file is left behind.
std::size_t EntriesIn(const std::filesystem::path &folder) {
    // Subfolders are not entered, so a folder counts as one entry however much it holds.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

TEST_F(MenuTest, SaveThenOpenGivesTheSameLayoutAndRules) {
    // The opposite of the Yes,No that a save without SetRules writes further down, so rules taken
    // from the file cannot be mistaken for rules that were there anyway.
    SetRules(0, 1);
    Click(ID_EDIT);
    chosenFile = (fileFolder / "classic.quib").string();
    ASSERT_TRUE(Choose(ROW_MENU_SAVE));
    EXPECT_EQ(ReadFile(chosenFile), std::string(CLASSIC_PICTURE) + "Rule: No,Yes\n");
    EXPECT_TRUE(boxes.empty());

    // Other rules and another layout; then the file opens as `quib FILE` would, with its rules.
    SetRules(1, 0);
    Click(ID_CLEAR_UNDO);
    // If the layout were still the classic one, the checks after the opening would pass even if
    // nothing had been opened.
    ASSERT_NE(puzzle.startLayout, CLASSIC_LAYOUT);
    ASSERT_TRUE(Choose(ROW_MENU_OPEN));
    EXPECT_EQ(dialogState.uiMode, Play);
    EXPECT_EQ(puzzle.startLayout, CLASSIC_LAYOUT);
    EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    // The variables and the radio buttons are checked separately, as either could be updated
    // without the other.
    EXPECT_EQ(settings.continuousMovement, 0);
    EXPECT_EQ(settings.pushOthers, 1);
    EXPECT_EQ(Checked(ID_RULE1_NO), 1);
    EXPECT_EQ(Checked(ID_RULE2_YES), 1);
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(askedDialogs.size(), 2u);
    EXPECT_EQ(askedDialogs[0].save, 1);
    EXPECT_EQ(askedDialogs[1].save, 0);
}

// A file dialog starts in the folder of the file last chosen in one, saved or opened.
TEST_F(MenuTest, FileDialogsStartInTheFolderUsedLast) {
    const std::filesystem::path first = fileFolder / "first", second = fileFolder / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    chosenFile = (first / "a.quib").string();
    ASSERT_TRUE(Choose(ROW_MENU_SAVE));
    // The name has a folder in it, which must exist by now: the stream creates a file but no
    // folder.
    WriteFile("second/b.quib", CLASSIC_PICTURE);
    chosenFile = (second / "b.quib").string();
    ASSERT_TRUE(Choose(ROW_MENU_OPEN));
    chosenFile = (first / "c.quib").string();
    ASSERT_TRUE(Choose(ROW_MENU_SAVE));
    ASSERT_EQ(askedDialogs.size(), 3u);
    // The folder is recorded when a dialog is asked for, before it is answered. So the second
    // dialog shows the folder of the first file chosen, and the third that of the second. The
    // first dialog's folder depends on what came before and is not checked.
    EXPECT_EQ(askedDialogs[1].folder, first.string());
    EXPECT_EQ(askedDialogs[2].folder, second.string());
}

TEST_F(MenuTest, SaveInPlayWritesThePositionOnShowAndReplacesTheOldFile) {
    PressAt(CellCentreX(13), CellCentreY(13));
    MoveTo(CellCentreX(17), CellCentreY(17));
    ReleaseAt(CellCentreX(17), CellCentreY(17));
    ASSERT_EQ(gameRecord.stepCount, 1);
    // The old text is longer than the new, so writing over it without cutting the file would leave
    // its end behind.
    chosenFile = WriteFile("old.quib", "old contents, longer than the new file will be, so that a rest would show\n");
    ASSERT_TRUE(Choose(ROW_MENU_SAVE));
    EXPECT_EQ(ReadFile(chosenFile), "|@@|\n|@@|\n|--|\n|.*|\n**.*\nRule: Yes,No\n");
    EXPECT_EQ(gameRecord.stepCount, 1) << "the game goes on";
    // Only old.quib may remain, under the name it had before.
    EXPECT_EQ(EntriesIn(fileFolder), 1u);
}

TEST_F(MenuTest, SaveThroughASymbolicLinkWritesTheFileItLeadsTo) {
    const std::string real = WriteFile("real.quib", "old\n");
    const std::filesystem::path link = fileFolder / "link.quib";
    std::filesystem::create_symlink(real, link);
    chosenFile = link.string();
    ASSERT_TRUE(Choose(ROW_MENU_SAVE));
    // A save that put a new file in the place of the name given would turn the link into a plain
    // file and leave real.quib with its old contents. The two checks rule out both.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(real), std::string(CLASSIC_PICTURE) + "Rule: Yes,No\n");
}

TEST_F(MenuTest, ASaveThatFailsLeavesTheOldFileAndSaysSo) {
    const std::string old = "an old file\n";
    struct Case {
        const char *what;
        int japanese;
        int injectedErrno;   // 0: none
        int readOnly;
        int folder;
        const char *reason;   // strerror's text
    };
    // The first two cases fail because of what lies at the path, the last two because of the
    // injected error. The second and fourth run in Japanese, so that both forms of the message are
    // seen.
    const Case cases[] = {
        {"read-only file", 0, 0, 1, 0, std::strerror(EACCES)},
        {"a folder", 1, 0, 0, 1, std::strerror(EISDIR)},
        {"disk full", 0, ENOSPC, 0, 0, std::strerror(ENOSPC)},
        {"disk full, Japanese", 1, ENOSPC, 0, 0, std::strerror(ENOSPC)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (Checked(ID_JAPANESE) != c.japanese) Click(ID_JAPANESE);
        // Each case starts from an empty folder, so that the one entry counted at the end is the
        // case's own file or folder.
        std::filesystem::remove_all(fileFolder);
        std::filesystem::create_directories(fileFolder);
        if (c.folder) {
            chosenFile = (fileFolder / "layouts.quib").string();
            std::filesystem::create_directory(chosenFile);
            // The file inside shows whether the folder was emptied or replaced.
            WriteFile("layouts.quib/inside", old);
        } else {
            chosenFile = WriteFile("layouts.quib", old);
        }
        // This does not hinder the clearing of the folder later: removing a file takes write
        // permission on its folder, not on the file.
        if (c.readOnly) chmod(chosenFile.c_str(), 0444);
        // The error is set just before the save and lifted right after it, so that it touches no
        // other write.
        FailFileWritesForTest(c.injectedErrno);
        boxes.clear();
        ASSERT_TRUE(Choose(ROW_MENU_SAVE));
        FailFileWritesForTest(0);
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::is_directory(chosenFile));
            EXPECT_EQ(ReadFile(chosenFile + "/inside"), old);
        } else {
            EXPECT_EQ(ReadFile(chosenFile), old);
        }
        EXPECT_EQ(EntriesIn(fileFolder), 1u) << "a temporary file was left";
        ASSERT_EQ(boxes.size(), 1u);
        // The path comes first in Japanese and in the middle in English, so the sentence is put
        // together in two ways around the same reason.
        EXPECT_EQ(boxes[0].text,
                  (c.japanese ? chosenFile + "を保存できません: " : "Cannot save " + chosenFile + ": ") + c.reason +
                      (c.japanese ? "。そこにあったファイルはそのままです。" : ". The file there is as it was."));
        EXPECT_EQ(dialogState.uiMode, Play);
        EXPECT_EQ(puzzle.currentLayout, CLASSIC_LAYOUT);
    }
}

TEST_F(MenuTest, OpenNamesAFileThatHoldsNoLayout) {
    chosenFile = WriteFile("bad.quib", "Hello\n");
    ASSERT_TRUE(Choose(ROW_MENU_OPEN));
    // The box names the file chosen, and the board keeps the layout it had.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, chosenFile + ": line 1, column 1: unknown symbol 'H', expected one of\n. * | - @");
    EXPECT_EQ(puzzle.startLayout, CLASSIC_LAYOUT);
    // With no name to give, the handler answers 0. The item is still found and chosen, so Choose
    // returns true, but no box may follow.
    chosenFile.clear();   // a cancelled dialog
    boxes.clear();
    ASSERT_TRUE(Choose(ROW_MENU_OPEN));
    EXPECT_TRUE(boxes.empty());
}

}   // namespace
