// Whole-file writes: a new file, a replaced one keeping its permissions, a symbolic link written
// through, and the paths that are refused or fail, which leave what was there as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/platform.h"
#include "platform/platform_test.h"
#include "temp_folder.h"

namespace {

// The length is passed along, so contents need no terminator. The result is 0 or an errno value.
int Write(const std::string &path, const std::string &contents) {
    return WriteFileAtomically(path.c_str(), contents.data(), contents.size());
}

// Follows symbolic links, as stat does. A path that cannot be examined gives 0, which matches
// neither mode expected below.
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
    // 0600 differs from the 0644 of a new file, so a replacement that took the default mode would
    // be noticed.
    chmod(path.c_str(), 0600);
    // The new contents are shorter than the old. Writing over the start of the file without
    // cutting it would leave "xew\n".
    EXPECT_EQ(Write(path, "x"), 0);
    EXPECT_EQ(folder.Read("a.quib"), "x");
    EXPECT_EQ(ModeOf(path), 0600u) << "a replaced file keeps its permissions";
    EXPECT_EQ(folder.EntryCount(), 1);

    folder.Write("target", "old");
    // The link's target is relative, so it is resolved from the folder of the link and not from
    // the working directory.
    ASSERT_EQ(symlink("target", folder.File("link").c_str()), 0);
    EXPECT_EQ(Write(folder.File("link"), "through"), 0);
    struct stat info;
    // lstat looks at the link itself. Had the write put a plain file in its place, S_ISLNK would
    // be false, although reading through the name would still give the new text.
    ASSERT_EQ(lstat(folder.File("link").c_str(), &info), 0);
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
        // A fresh folder for each case lets the entry count below reveal a leftover temporary
        // file.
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
            // The link names itself, so resolving it never ends and the system reports ELOOP.
            ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0);
        } else {
            folder.Write("layout", "old");
        }
        // Renaming a new file over this one would succeed, as that needs write permission on the
        // folder alone. EACCES therefore shows that the file's own mode is respected.
        if (what == "read-only") chmod(path.c_str(), 0444);
        FailFileWritesForTest(what == "disk full" ? ENOSPC : 0);
        EXPECT_EQ(Write(path, "new contents"), c.expected);
        // Switched off straight after the call so that no later write inherits the simulated
        // failure.
        FailFileWritesForTest(0);
        // These are the cases that put a plain file with the text "old" at this name; the others
        // have nothing to read back.
        if (what == "read-only" || what == "disk full" || what == "a file for a folder") {
            EXPECT_EQ(folder.Read("layout"), "old");
        }
        // One entry is what the case itself created. With "no folder" nothing was created, so
        // nothing may appear.
        EXPECT_EQ(folder.EntryCount(), what == "no folder" ? 0 : 1) << "a temporary file was left";
    }
    EXPECT_EQ(WriteFileAtomically(nullptr, "x", 1), EINVAL);
    // An empty path counts as a bad argument, not as the ENOENT that opening it would give.
    EXPECT_EQ(WriteFileAtomically("", "x", 1), EINVAL);
}

}   // namespace
