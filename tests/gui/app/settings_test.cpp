// The settings file: defaults without it, the values it brings in, damaged files, the file
// written at close, the out-of-memory start that writes nothing, and the warning when the file
// cannot be saved.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "app/solver_run.h"
#include "window/texts.h"
#include "app_fixture.h"
#include "model/search_node.h"
#include "platform/platform_test.h"
#include "resources/dialog_template.h"

namespace {

class SettingsTest : public AppTest {
  protected:
    // The dialog must not open in SetUp, because the settings are read at the start and the test
    // has yet to write them.
    SettingsTest() { openOnSetUp = false; }

    void ExpectDefaults() {
        EXPECT_EQ(settings.language, 0);
        EXPECT_EQ(settings.continuousMovement, 1);
        EXPECT_EQ(settings.pushOthers, 0);
        EXPECT_EQ(Caption(), "Trandel Solver");
        EXPECT_EQ(Text(ID_MENU_GROUP), "Menu");
        EXPECT_FALSE(Checked(ID_JAPANESE));
        EXPECT_FALSE(Checked(ID_RULE1_NO));
        EXPECT_TRUE(Checked(ID_RULE1_YES));
        EXPECT_TRUE(Checked(ID_RULE2_NO));
        EXPECT_FALSE(Checked(ID_RULE2_YES));
    }

    // Takes the values as text, since the file is compared as written: "10" and "10x" would be the
    // same number but not the same line.
    void ExpectWritten(const char *lang, const char *rule1, const char *rule2) {
        std::string file = ReadSettingsFile();
        EXPECT_EQ(IniValue(file, "QUIB", "Lang"), lang);
        EXPECT_EQ(IniValue(file, "QUIB", "Rule1"), rule1);
        EXPECT_EQ(IniValue(file, "QUIB", "Rule2"), rule2);
    }
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndCloseWritesThem) {
    // Makes sure the defaults come from a missing file and not from one that happens to hold the
    // same values.
    ASSERT_FALSE(std::filesystem::exists(SettingsFilePath()));
    OpenDialog();
    ExpectDefaults();
    CloseDialog();
    ExpectWritten("0", "1", "0");
}

TEST_F(SettingsTest, ValuesFromTheFile) {
    struct Case {
        const char *contents;
        int lang, rule1, rule2;
        const char *written[3];
    };
    const Case cases[] = {
        {"[QUIB]\nLang=1\nRule1=0\nRule2=1\n", 1, 0, 1, {"1", "0", "1"}},
        {"[QUIB]\r\nRule2=7\r\n", 0, 1, 7, {"0", "1", "7"}},   // any nonzero is Yes, kept as it is
        {"[QUIB]\nRule1=10x\n", 0, 10, 0, {"0", "10", "0"}},   // two characters count
        {"[QUIB]\nRule1=123\n", 0, 12, 0, {"0", "12", "0"}},
        {"[QUIB]\nRule1=abc\nRule2= -1\n", 0, 0, -1, {"0", "0", "-1"}},   // no digits: 0
        {"[QUIB]\nLang=2\n", 2, 1, 0, {"2", "1", "0"}},                   // counts as Japanese, kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contents);
        WriteSettingsFile(c.contents);
        OpenDialog();
        EXPECT_EQ(settings.language, c.lang);
        EXPECT_EQ(settings.continuousMovement, c.rule1);
        EXPECT_EQ(settings.pushOthers, c.rule2);
        EXPECT_EQ(Checked(ID_RULE1_YES), c.rule1 != 0);
        EXPECT_EQ(Checked(ID_RULE1_NO), c.rule1 == 0);
        EXPECT_EQ(Checked(ID_RULE2_YES), c.rule2 != 0);
        EXPECT_EQ(Checked(ID_RULE2_NO), c.rule2 == 0);
        EXPECT_EQ(Checked(ID_JAPANESE), c.lang != 0);
        CloseDialog();
        ExpectWritten(c.written[0], c.written[1], c.written[2]);
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, JapaneseFromTheFileStartsInJapanese) {
    WriteSettingsFile("[QUIB]\nLang=1\n");
    OpenDialog();
    EXPECT_TRUE(Checked(ID_JAPANESE));
    EXPECT_EQ(Caption(), "Trandelソルバー");
    EXPECT_EQ(Text(ID_MENU_GROUP), "メニュー");
    EXPECT_EQ(Text(ID_HINT), "マウスをドラッグして駒を動かして下さい");
    EXPECT_EQ(Text(ID_CLEAR_UNDO), "1手戻す");
}

// Damaged files give the defaults; the sections the program does not own survive the close.
TEST_F(SettingsTest, DamagedFilesGiveTheDefaultsAndKeepOtherSections) {
    std::string garbage;
    // Because 97 is odd, 256 steps run through all 256 byte values, zero and the line ends
    // included. The bytes are the same on every run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 97 + 13) % 256);
    std::string longLine(100000, 'x');
    const std::string keep = "[Other]\nkeep=yes\n";
    // The last three rows do hold values other than the defaults, but not under the exact section
    // and key: they stand in [Other], in a section whose name only begins like QUIB or differs in
    // more than case, or under a key that only begins with Lang.
    const std::string cases[] = {
        keep + garbage + "\n",
        keep + longLine + "\nLang=1\n[QUIB" + longLine + "]\nRule1=0\n",
        keep + "Lang=1\nRule1=0\n[quib-other]\nRule2=1\n",
        keep + "[QUIB]\nLang" + longLine + "=1\n",
    };
    for (const std::string &contents : cases) {
        // Some rows are over 100000 characters long, so the trace shows only the beginning.
        SCOPED_TRACE(contents.substr(0, 40));
        WriteSettingsFile(contents);
        OpenDialog();
        ExpectDefaults();
        CloseDialog();
        std::string file = ReadSettingsFile();
        EXPECT_EQ(IniValue(file, "Other", "keep"), "yes");
        ExpectWritten("0", "1", "0");
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, ASettingsPathTooLongIsSkipped) {
    std::string deep = homeFolder + "/" + std::string(200, 'd') + "/" + std::string(100, 'e');
    setenv("XDG_CONFIG_HOME", deep.c_str(), 1);
    OpenDialog();
    ExpectDefaults();
    EXPECT_EQ(setup.settingsPath[0], '\0');
    CloseDialog();
    EXPECT_FALSE(std::filesystem::exists(deep + "/vorelin/vorelin_quib.ini"));
}

TEST_F(SettingsTest, OutOfMemoryEndsTheStartWithoutSavingAnything) {
    struct Case {
        int allowed;
        const char *settings;
        const char *title;
    };
    const Case cases[] = {
        {0, "", "Trandel Solver"},                    // the pool itself
        {1, "", "Trandel Solver"},                    // the first level list
        {2, "[QUIB]\nLang=1\n", "Trandelソルバー"},   // the second; the title in Japanese
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.allowed);
        if (c.settings[0]) WriteSettingsFile(c.settings);
        std::string before = ReadSettingsFile();
        FailAllocationsAfter(c.allowed);
        OpenDialog();
        FailAllocationsAfter(-1);
        EXPECT_TRUE(DialogHasEnded(dialogState.mainDialog));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Out of memory.");
        EXPECT_EQ(boxes[0].title, c.title);
        EXPECT_EQ(boxes[0].icon, BOX_NO_ICON);
        EXPECT_FALSE(SolverRunHasMemory());
        EXPECT_EQ(ReadSettingsFile(), before);
        if (!c.settings[0]) { EXPECT_FALSE(std::filesystem::exists(SettingsFilePath())); }
        TearDown();
        SetUp();
    }
}

}   // namespace

namespace {

// Settings that cannot be saved at close: one warning box, in the window's language, naming the
// file and the reason; the file as it was. A folder where the file should be (refused also to
// root), a lock that another process holds, a full disk.
TEST_F(SettingsTest, SettingsThatCannotBeSavedAreReportedOnceAtClose) {
    struct Case {
        const char *what;
        bool japanese;
        const char *reason;   // what the box says after the file's name
    };
    const Case cases[] = {
        {"folder", false, ": Is a directory."},
        {"locked", false, ": another program holds its lock."},
        {"locked", true, ": 他のプログラムがロックしています。"},
        {"disk full", true, ": No space left on device。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        const std::string before = "[QUIB]\nLang=0\n";
        if (what == "folder") std::filesystem::create_directories(SettingsFilePath());
        else WriteSettingsFile(before);
        int holder = -1;   // another open file of the lock: flock takes it as another process's
        if (what == "locked") {
            holder = open((SettingsFilePath() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
            ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        OpenDialog();
        if (c.japanese) Click(ID_JAPANESE);
        FailFileWritesForTest(what == "disk full" ? ENOSPC : 0);
        CloseDialog();
        FailFileWritesForTest(0);
        if (holder >= 0) close(holder);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].icon, BOX_WARNING);
        EXPECT_EQ(boxes[0].title, c.japanese ? "Trandelソルバー" : "Trandel Solver");
        EXPECT_EQ(boxes[0].text, std::string(c.japanese ? "" : "The settings could not be saved to ") +
                                     SettingsFilePath() + (c.japanese ? "に設定を保存できません" : "") + c.reason);
        if (what == "folder") {
            EXPECT_TRUE(std::filesystem::is_directory(SettingsFilePath()));
        } else {
            EXPECT_EQ(ReadSettingsFile(), before);
        }
        TearDown();
        SetUp();
    }
}

}   // namespace
