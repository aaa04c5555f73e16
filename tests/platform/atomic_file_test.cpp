// Whole-file writes: a new file, a replaced one keeping its permissions, a symbolic link written
// through, the paths that are refused or fail, which leave what was there as it was, and the
// temporary files of killed writers removed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/platform_test.h"
#include "temp_folder.h"

namespace {

// Exercises WriteFileAtomically on real files in a fresh temporary folder, checking the returned
// errno, the contents and what else remains in the folder. The entry count shows whether a
// temporary file was left behind. Failures come from real file system conditions, except the full
// disk, which is switched on by a test hook and must be switched off again.
int Write(const std::string &path, const std::string &contents) {
    return WriteFileAtomically(path.c_str(), contents.data(), contents.size());
}

// Follows symbolic links, and gives 0 when the path cannot be examined, which none of the modes
// expected here equals.
mode_t ModeOf(const std::string &path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(WriteFileAtomically, WritesNewFilesAndReplacesOldOnesWhole) {
    TempFolder folder;
    const std::string path = folder.File("a.quib");
    EXPECT_EQ(Write(path, "new\n"), 0);
    EXPECT_EQ(folder.Read("a.quib"), "new\n");
    EXPECT_EQ(ModeOf(path), 0644u);
    // 0600 differs from the 0644 of a new file, so a replacement that did not carry the old mode
    // over would show.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(Write(path, "x"), 0);
    EXPECT_EQ(folder.Read("a.quib"), "x");
    EXPECT_EQ(ModeOf(path), 0600u) << "a replaced file keeps its permissions";
    EXPECT_EQ(folder.EntryCount(), 1);

    folder.Write("target", "old");
    // The link's text is relative and so is meant from the link's own folder, not from the current
    // one.
    ASSERT_EQ(symlink("target", folder.File("link").c_str()), 0);
    EXPECT_EQ(Write(folder.File("link"), "through"), 0);
    struct stat info;
    ASSERT_EQ(lstat(folder.File("link").c_str(), &info), 0);
    // Renaming a new file onto the link's path would have turned the link into a regular file.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(folder.Read("target"), "through");
}

TEST(WriteFileAtomically, RefusedOrFailedWritesLeaveTheOldFile) {
    struct Case {
        const char *what;
        int expected;   // the errno returned
    };
    const Case cases[] = {{"read-only", EACCES},     {"folder", EISDIR},    {"fifo", EINVAL},
                          {"disk full", ENOSPC},     {"no folder", ENOENT}, {"a file for a folder", ENOTDIR},
                          {"a loop of links", ELOOP}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::string path = folder.File("layout");
        const std::string what = c.what;
        if (what == "folder") {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        } else if (what == "fifo") {
            ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        } else if (what == "no folder") {
            path = folder.File("missing/layout");
        } else if (what == "a file for a folder") {
            folder.Write("layout", "old");
            path = folder.File("layout/inside");
        } else if (what == "a loop of links") {
            // The link points to itself, so resolving it never ends at a file.
            ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0);
        } else {
            folder.Write("layout", "old");
        }
        // A rename needs write permission on the folder, not on the file it replaces, so the
        // refusal has to come from looking at the file's own mode.
        if (what == "read-only") chmod(path.c_str(), 0444);
        FailFileWritesForTest(what == "disk full" ? ENOSPC : 0);
        EXPECT_EQ(Write(path, "new contents"), c.expected);
        // Reset at once, before anything else is checked, so that the next case does not inherit
        // the failure.
        FailFileWritesForTest(0);
        // The other cases have no regular file at this path whose contents could be compared.
        if (what == "read-only" || what == "disk full" || what == "a file for a folder") {
            EXPECT_EQ(folder.Read("layout"), "old");
        }
        // In the "no folder" case the count of 0 also shows that the missing folder was not
        // created.
        EXPECT_EQ(folder.EntryCount(), what == "no folder" ? 0 : 1) << "a temporary file was left";
    }
    EXPECT_EQ(WriteFileAtomically(nullptr, "x", 1), EINVAL);
    EXPECT_EQ(WriteFileAtomically("", "x", 1), EINVAL);
}

// What writers killed before their rename left beside the file goes with the next write: only
// names of the form <name>.<pid>.<n>.new whose process no longer runs.
TEST(WriteFileAtomically, RemovesTheTemporaryFilesOfDeadWriters) {
    TempFolder folder;
    const pid_t dead = fork();
    // _exit ends the child without running the exit handlers or flushing the output buffers it
    // copied from the test program.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Waiting also reaps the child. Until then it would be a zombie, which still counts as an
    // existing process when its id is probed.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string deadName = "s.ini." + std::to_string(dead) + ".0.new";
    // Each name breaks one condition for removal: the process still runs, the id is not a number,
    // the counter is missing, the file belongs to another name, or it is a lock and not a
    // temporary file. For process 4321 the name to be removed would be s.ini.4321.0.new.
    const std::string kept[] = {"s.ini." + std::to_string(getppid()) + ".0.new",   // a running writer
                                "s.ini.x.0.new", "s.ini." + std::to_string(dead) + ".new",
                                "t.ini." + std::to_string(dead) + ".0.new", "s.ini.lock"};
    folder.Write(deadName, "half");
    for (const std::string &name : kept) folder.Write(name, "");
    ASSERT_EQ(Write(folder.File("s.ini"), "whole"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File(deadName)));
    for (const std::string &name : kept) EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    EXPECT_EQ(folder.Read("s.ini"), "whole");
}

}   // namespace
