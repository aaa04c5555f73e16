// The application-data folder, folders, file existence, the executable's folder, memory.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "platform/platform.h"
#include "platform/platform_test.h"
#include "temp_folder.h"

namespace {

// Runs the platform calls against real folders and the real process environment. The folder tests
// make a TempFolder first, then an Environment pointing HOME and XDG_CONFIG_HOME into it, and ask
// IsFolder, which follows links, whether the returned path exists as a folder. The environment and
// the allocation counter are shared by the whole process, so a test that changes them has to put
// them back before the next one runs.
bool IsFolder(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Sets HOME and XDG_CONFIG_HOME for one test and puts the old values back.
class Environment {
  public:
    // Both old values are saved before either variable is changed. A null argument means unset,
    // which differs from an empty string.
    Environment(const char *home, const char *config) {
        Save("HOME", oldHome_, hadHome_);
        Save("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
        Set("HOME", home);
        Set("XDG_CONFIG_HOME", config);
    }
    ~Environment() {
        Set("HOME", hadHome_ ? oldHome_.c_str() : nullptr);
        Set("XDG_CONFIG_HOME", hadConfig_ ? oldConfig_.c_str() : nullptr);
    }

  private:
    // The value is copied because a later setenv may invalidate the pointer from getenv. The flag
    // tells an unset variable from an empty one, since both leave an empty string here.
    static void Save(const char *name, std::string &value, bool &had) {
        const char *now = getenv(name);
        had = now != nullptr;
        value = now ? now : "";
    }
    static void Set(const char *name, const char *value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::string oldHome_, oldConfig_;
    bool hadHome_, hadConfig_;
};

TEST(AppDataFolder, UsesAnAbsoluteXdgConfigHomeAndCreatesIt) {
    TempFolder folder;
    std::string config = folder.File("conf/nested");
    // Declared after the folder, so it is destroyed first and the variables are restored while the
    // folder still exists.
    Environment environment(folder.Path().c_str(), config.c_str());
    char buffer[260];
    ASSERT_EQ(GetAppDataFolder(buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), config);
    EXPECT_TRUE(IsFolder(config));
}

TEST(AppDataFolder, FallsBackToHomeConfig) {
    TempFolder folder;
    // Unset, empty and relative values all have to lead to .config under HOME. The cast gives the
    // list one element type, which a bare nullptr beside string literals would not.
    for (const char *config : {static_cast<const char *>(nullptr), "", "relative/path"}) {
        Environment environment(folder.Path().c_str(), config);
        char buffer[260];
        ASSERT_EQ(GetAppDataFolder(buffer, sizeof buffer), 1);
        EXPECT_EQ(std::string(buffer), folder.File(".config"));
        EXPECT_TRUE(IsFolder(folder.File(".config")));
    }
}

TEST(AppDataFolder, FailsWhenItDoesNotFitOrThereIsNoHome) {
    TempFolder folder;
    {
        Environment environment(folder.Path().c_str(), nullptr);
        // "/.config" alone needs nine bytes with its terminator, so no HOME is short enough to
        // fit.
        char small[8];
        EXPECT_EQ(GetAppDataFolder(small, sizeof small), 0);
    }
    {
        Environment environment(nullptr, nullptr);
        char buffer[260];
        EXPECT_EQ(GetAppDataFolder(buffer, sizeof buffer), 0);
    }
}

TEST(Files, FoldersAndFiles) {
    TempFolder folder;
    std::string sub = folder.File("sub");
    EXPECT_EQ(CreateFolder(sub.c_str()), 1);
    EXPECT_EQ(CreateFolder(sub.c_str()), 1);   // already there
    // The parent "a" does not exist, and CreateFolder makes one level at a time.
    EXPECT_EQ(CreateFolder(folder.File("a/b").c_str()), 0);
    EXPECT_EQ(FileExists(sub.c_str()), 0);   // a folder is not a file
    folder.Write("f", "x");
    EXPECT_EQ(FileExists(folder.File("f").c_str()), 1);
    EXPECT_EQ(FileExists(folder.File("g").c_str()), 0);
}

TEST(Files, ExecutableFolderHoldsThisTest) {
    char buffer[4096];
    ASSERT_EQ(GetExecutableFolder(buffer, sizeof buffer), 1);
    EXPECT_EQ(FileExists((std::string(buffer) + "/platform_file_tests").c_str()), 1);
    // Two bytes hold one character and the terminator, too little for this folder.
    char small[2];
    EXPECT_EQ(GetExecutableFolder(small, sizeof small), 0);
}

TEST(Memory, FailsFromTheRequestAfterTheCount) {
    // With a count of 2 the first two requests succeed and the third returns null; -1 below
    // switches the failures off again.
    FailAllocationsAfter(2);
    void *first = AllocateMemory(16);
    void *second = AllocateMemory(16);
    void *third = AllocateMemory(16);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    FailAllocationsAfter(-1);
    void *fourth = AllocateMemory(16);
    EXPECT_NE(fourth, nullptr);
    FreeMemory(first);
    FreeMemory(second);
    FreeMemory(fourth);
}

}   // namespace

namespace {

TEST(PlatformStart, RefusesWhenNoDisplayCanBeOpened) {
    // This program has no application object, so a successful start would create one.
    const char *oldPlatform = getenv("QT_QPA_PLATFORM");
    // Copied before the loop overwrites the variable.
    std::string savedPlatform = oldPlatform ? oldPlatform : "";
    const char *oldDisplay = getenv("DISPLAY");
    std::string savedDisplay = oldDisplay ? oldDisplay : "";
    unsetenv("WAYLAND_DISPLAY");
    char name[] = "quib";
    char *argv[] = {name, nullptr};
    // Each platform name is tried with no DISPLAY and then with a dead one, so DISPLAY is removed
    // again at the start of each pass.
    for (const char *platform : {"xcb", ""}) {
        setenv("QT_QPA_PLATFORM", platform, 1);
        unsetenv("DISPLAY");
        EXPECT_EQ(PlatformStart(1, argv), 0) << "no DISPLAY, platform '" << platform << "'";
        setenv("DISPLAY", ":9876", 1);   // a local display with no server behind it
        EXPECT_EQ(PlatformStart(1, argv), 0) << "dead DISPLAY, platform '" << platform << "'";
    }
    if (oldPlatform) setenv("QT_QPA_PLATFORM", savedPlatform.c_str(), 1);
    else unsetenv("QT_QPA_PLATFORM");
    if (oldDisplay) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
}

}   // namespace
