// Reading and writing settings files: names without regard to case, trimmed values, bounded
// buffers, damaged files, other content kept, atomic replacement.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/platform.h"
#include "result_within.h"
#include "temp_folder.h"

namespace {

// Exercises the settings reader and writer on real files in a fresh TempFolder per test or table
// row, comparing returned values and whole file contents. Most lookups go through Read, which
// fills its buffer with '#' so that a missing terminator shows, and checks that the returned count
// equals the length of the text. Writes are judged by the bytes left in the file, by its mode, and
// by the number of folder entries, which reveals stray temporary files. A successful write leaves
// two entries, the settings file and its lock file.
std::string Read(const std::string &path, const char *section, const char *key, const char *fallback, int size = 64) {
    std::string buffer(static_cast<std::size_t>(size), '#');
    int count = ReadIniString(path.c_str(), section, key, fallback, buffer.data(), size);
    EXPECT_EQ(static_cast<std::size_t>(count), std::string(buffer.c_str()).size());
    return buffer.c_str();
}

// One lookup: the file's bytes, the names asked for and the value expected. The default passed is
// "dflt", so that text as the expected value means the key was not found.
struct ReadCase {
    const char *contents;   // null: no file
    const char *section;
    const char *key;
    const char *expected;
};

TEST(IniRead, FindsKeysAndFallsBackToTheDefault) {
    const ReadCase cases[] = {
        {nullptr, "QUIB", "Lang", "dflt"},               // no file
        {"[OTHER]\nLang=1\n", "QUIB", "Lang", "dflt"},   // no section
        {"[QUIB]\nRule1=1\n", "QUIB", "Lang", "dflt"},   // no key
        {"[QUIB]\nLang=1\n", "QUIB", "Lang", "1"},
        {"[quib]\nLANG=1\n", "QUIB", "lang", "1"},                         // names ignore case
        {"  [ QUIB ]  \r\n  Lang  =  7 x  \r\n", "QUIB", "Lang", "7 x"},   // blanks trimmed
        {"[QUIB]\nLang=\n", "QUIB", "Lang", ""},                           // empty value is a value
        {"[A]\nLang=1\n[QUIB]\nLang=2\n[A]\nLang=3\n", "QUIB", "Lang", "2"},
        {"[QUIB]\nLang=1\nLang=2\n", "QUIB", "Lang", "1"},   // the first key counts
        {"[QUIB]\rLang=5\r", "QUIB", "Lang", "5"},           // old Mac line ends
        {"[QUIB]\nLang=9", "QUIB", "Lang", "9"},             // no final line end
        {"Lang=4\n[QUIB]\n", "QUIB", "Lang", "dflt"},        // key before any section
    };
    for (const ReadCase &c : cases) {
        // A new folder for each row, so the row with no file cannot see the one written before it.
        TempFolder folder;
        if (c.contents) folder.Write("s.ini", c.contents);
        EXPECT_EQ(Read(folder.File("s.ini"), c.section, c.key, "dflt"), c.expected)
            << (c.contents ? c.contents : "(no file)");
    }
}

TEST(IniRead, CopiesAtMostSizeMinusOneBytes) {
    TempFolder folder;
    folder.Write("s.ini", "[QUIB]\nRule1=10x\n");
    // Size 3 leaves room for two characters and the terminator, so "10x" comes back as "10". Size
    // 1 leaves room for the terminator alone.
    EXPECT_EQ(Read(folder.File("s.ini"), "QUIB", "Rule1", "1", 3), "10");
    EXPECT_EQ(Read(folder.File("s.ini"), "QUIB", "Rule1", "1", 1), "");
    // The default is cut to the buffer in the same way as a stored value.
    EXPECT_EQ(Read(folder.File("s.ini"), "QUIB", "Missing", "12345", 3), "12");
}

TEST(IniRead, SurvivesGarbageAndVeryLongLines) {
    TempFolder folder;
    std::string garbage;
    // 7919 % 256 is 239, an odd number, so any 256 steps in a row produce each byte value once,
    // zero bytes and line ends included. The product stays below 800 million and fits an int.
    for (int i = 0; i < 100000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    folder.Write("garbage.ini", garbage);
    EXPECT_EQ(Read(folder.File("garbage.ini"), "QUIB", "Lang", "0"), "0");

    // The key after the five-megabyte line must still be found, so a long line may neither end the
    // search nor be split into several lines.
    std::string longLine = "[QUIB]\nJunk=" + std::string(5 * 1024 * 1024, 'x') + "\nLang=1\n";
    folder.Write("long.ini", longLine);
    EXPECT_EQ(Read(folder.File("long.ini"), "QUIB", "Lang", "0"), "1");
    EXPECT_EQ(Read(folder.File("long.ini"), "QUIB", "Junk", "0", 5), "xxxx");

    // \000 takes three octal digits, so the '2' is a character of its own and the text is 16 bytes
    // long. The length is passed because a plain C string would end at the zero byte. The value
    // read stops there too: "1", not "12".
    folder.Write("zero.ini", std::string("[QUIB]\nLang=1\0002\n", 16));
    EXPECT_EQ(Read(folder.File("zero.ini"), "QUIB", "Lang", "0"), "1");
}

// One write: the file's bytes before it, the names and value written, and the exact bytes expected
// after it.
struct WriteCase {
    const char *before;   // null: no file
    const char *section;
    const char *key;
    const char *value;
    const char *after;
};

TEST(IniWrite, ReplacesOrAddsTheKeyAndKeepsEverythingElse) {
    // The rows fix where text goes. A new key follows the section's last key, ahead of the blank
    // line: Rule2 lands right after Lang=1. A new section goes at the end, using the file's own
    // line ends, and an unfinished last line is ended first. A replaced key takes the caller's
    // spelling, while the section header keeps its own.
    const WriteCase cases[] = {
        {nullptr, "QUIB", "Lang", "0", "[QUIB]\nLang=0\n"},
        {"", "QUIB", "Lang", "0", "[QUIB]\nLang=0\n"},
        {"[QUIB]\nLang=1\nRule1=1\n", "QUIB", "Lang", "0", "[QUIB]\nLang=0\nRule1=1\n"},
        {"[quib]\nlang = 1\n", "QUIB", "Lang", "0", "[quib]\nLang=0\n"},
        {"[QUIB]\nLang=1\n\n[X]\na=b\n", "QUIB", "Rule2", "7", "[QUIB]\nLang=1\nRule2=7\n\n[X]\na=b\n"},
        {"; note\r\n[X]\r\na=b\r\n", "QUIB", "Lang", "1", "; note\r\n[X]\r\na=b\r\n[QUIB]\r\nLang=1\r\n"},
        {"[X]\na=b", "QUIB", "Lang", "1", "[X]\na=b\n[QUIB]\nLang=1\n"},
        {"[QUIB]", "QUIB", "Lang", "1", "[QUIB]\nLang=1\n"},
        {"[QUIB]\nLang=1", "QUIB", "Lang", "2", "[QUIB]\nLang=2\n"},
        {"\x01\xff garbage\n[QUIB]\nLang=1\n\xfe\n", "QUIB", "Lang", "0", "\x01\xff garbage\n[QUIB]\nLang=0\n\xfe\n"},
    };
    for (const WriteCase &c : cases) {
        TempFolder folder;
        if (c.before) folder.Write("s.ini", c.before);
        EXPECT_EQ(WriteIniString(folder.File("s.ini").c_str(), c.section, c.key, c.value), 1);
        EXPECT_EQ(folder.Read("s.ini"), c.after) << (c.before ? c.before : "(no file)");
        EXPECT_EQ(folder.EntryCount(), 2) << "a temporary file was left behind";
        EXPECT_EQ(access(folder.File("s.ini.lock").c_str(), F_OK), 0) << "the lock file beside it";
    }
}

TEST(IniWrite, WrittenValuesReadBack) {
    TempFolder folder;
    std::string path = folder.File("s.ini");
    ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "1"), 1);
    ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Rule1", "0"), 1);
    // Writes Lang a second time with Rule1 after it, so both the replaced value and the untouched
    // neighbour are checked.
    ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "0"), 1);
    EXPECT_EQ(Read(path, "QUIB", "Lang", "x"), "0");
    EXPECT_EQ(Read(path, "QUIB", "Rule1", "x"), "0");
}

TEST(IniWrite, RefusesWhatCannotBeWrittenSafely) {
    TempFolder folder;
    // Mode 0500 allows entering the folder but not creating files in it.
    ASSERT_EQ(mkdir(folder.File("locked").c_str(), 0500), 0);
    std::string locked = folder.File("locked") + "/s.ini";
    // Root is not bound by folder permissions, so the check is skipped for it.
    if (geteuid() != 0) { EXPECT_EQ(WriteIniString(locked.c_str(), "QUIB", "Lang", "0"), 0); }
    std::string missing = folder.File("no/such/folder/s.ini");
    EXPECT_EQ(WriteIniString(missing.c_str(), "QUIB", "Lang", "0"), 0);

    std::string path = folder.File("s.ini");
    folder.Write("s.ini", "[QUIB]\nLang=1\n");
    // A line break in the value would add a second key, ']' would end the section name early, and
    // '=' would split the key. Each has to be refused with the file unchanged.
    EXPECT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "0\nInjected=1"), 0);
    EXPECT_EQ(WriteIniString(path.c_str(), "QU]IB", "Lang", "0"), 0);
    EXPECT_EQ(WriteIniString(path.c_str(), "QUIB", "La=ng", "0"), 0);
    EXPECT_EQ(folder.Read("s.ini"), "[QUIB]\nLang=1\n");
}

TEST(IniWrite, KeepsTheFilePermissions) {
    TempFolder folder;
    folder.Write("s.ini", "[QUIB]\nLang=1\n");
    std::string path = folder.File("s.ini");
    // 0600 differs from what a usual umask gives a new file, so a replacement that did not take
    // over the old mode would show.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "0"), 1);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(IniWrite, ANewFileTakesItsModeFromTheUmask) {
    TempFolder folder;
    // umask can be read only by setting it, so this call fetches the old mask for the last line to
    // restore.
    const mode_t before = umask(0);
    for (const mode_t mask : {mode_t{077}, mode_t{027}, mode_t{022}, mode_t{0}}) {
        umask(mask);
        // The mask makes the name unique, so each pass creates a new file. It is printed in
        // decimal: 077 gives "new63.ini".
        const std::string path = folder.File("new" + std::to_string(mask) + ".ini");
        ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "0"), 1);
        struct stat info;
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // For example, mask 027 turns 0666 into 0640. The & 0777 drops the file type bits from
        // st_mode.
        EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << "umask " << std::oct << mask;
        // An existing file keeps its mode, whatever the umask.
        umask(0);
        ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "1"), 1);
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask) << "umask " << std::oct << mask;
    }
    umask(before);
}

// Two processes write their own keys into one file at the same time: none is lost.
TEST(IniWrite, ConcurrentWritersKeepEachOthersKeys) {
    TempFolder folder;
    const std::string path = folder.File("shared.ini");
    constexpr int KEYS = 60;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        // The first child writes keys A0 to A59 and the second B0 to B59. The names do not
        // overlap, so a missing key means one writer replaced the file with a copy lacking the
        // other's change.
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            int failed = 0;
            for (int k = 0; k < KEYS; ++k) {
                std::string key(1, static_cast<char>('A' + w));
                key += std::to_string(k);
                failed += WriteIniString(path.c_str(), "QUIB", key.c_str(), std::to_string(k * 7).c_str()) != 1;
            }
            // _exit ends the child here without running destructors or exit handlers. Returning
            // would let it carry on with the parent's test.
            _exit(failed == 0 ? 0 : 1);
        }
    }
    // Both children must have finished before the file is read, or keys not written yet would
    // count as lost.
    for (const pid_t writer : writers) {
        int status = -1;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    int lost = 0;
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < KEYS; ++k) {
            const std::string key = std::string(1, static_cast<char>('A' + w)) + std::to_string(k);
            // The default "lost" can never equal a number, so a missing key and a wrong value both
            // count.
            lost += Read(path, "QUIB", key.c_str(), "lost") != std::to_string(k * 7);
        }
    EXPECT_EQ(lost, 0) << "keys lost of " << 2 * KEYS;
    EXPECT_EQ(folder.EntryCount(), 2) << "the file and its lock file, nothing left over";
}

// lstat does not follow links, so this is true for the FIFO itself and false for a link to it.
bool IsFifo(const std::string &path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

TEST(IniFiles, AFifoIsNeitherWaitedForNorReplaced) {
    TempFolder folder;
    const std::string fifo = folder.File("fifo.ini"), link = folder.File("link.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("fifo.ini", link.c_str()), 0);
    for (const std::string &path : {fifo, link}) {
        // Opening a FIFO for reading normally blocks until a writer appears, so the call runs
        // under a time limit and HUNG marks one that did not return. The lambda's true arrives as
        // 1.
        const int readDefault = ResultWithin([&] {
            char value[8];
            ReadIniString(path.c_str(), "QUIB", "Lang", "d", value, sizeof value);
            return std::string(value) == "d";
        });
        EXPECT_EQ(readDefault, 1) << path << (readDefault == HUNG ? ": hung" : "");
        const int written = ResultWithin([&] { return WriteIniString(path.c_str(), "QUIB", "Lang", "1"); });
        EXPECT_EQ(written, 0) << path << (written == HUNG ? ": hung" : "");
        EXPECT_TRUE(IsFifo(fifo));
    }
    // The FIFO and the link are the two entries, so the refused writes leave no lock file either.
    EXPECT_EQ(folder.EntryCount(), 2) << "a temporary file was left behind";
}

TEST(IniFiles, WritingThroughASymbolicLinkKeepsTheLink) {
    TempFolder folder;
    ASSERT_EQ(mkdir(folder.File("real").c_str(), 0700), 0);
    folder.Write("real/s.ini", "[QUIB]\nLang=1\n");
    struct Link {
        const char *name;
        std::string target;
    } links[] = {
        {"relative.ini", "real/s.ini"},
        {"absolute.ini", folder.File("real/s.ini")},
        {"chain.ini", "relative.ini"},
    };
    for (const Link &link : links) ASSERT_EQ(symlink(link.target.c_str(), folder.File(link.name).c_str()), 0);
    // The file starts with Lang=1 and the links write 2, 3 and 4 in turn, so a write that went
    // elsewhere cannot pass on an earlier value.
    int value = 2;
    for (const Link &link : links) {
        const std::string path = folder.File(link.name), text = std::to_string(value++);
        ASSERT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", text.c_str()), 1) << link.name;
        struct stat info;
        // stat would follow the link and report the target; lstat shows whether the link itself is
        // still there.
        ASSERT_EQ(lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link.name << " was replaced";
        EXPECT_EQ(folder.Read("real/s.ini"), "[QUIB]\nLang=" + text + "\n") << link.name;
        EXPECT_EQ(Read(path, "QUIB", "Lang", "x"), text);
    }
    // A link to a file not made yet: the file is made where the link points.
    ASSERT_EQ(symlink("real/new.ini", folder.File("dangling.ini").c_str()), 0);
    ASSERT_EQ(WriteIniString(folder.File("dangling.ini").c_str(), "QUIB", "Lang", "0"), 1);
    EXPECT_EQ(folder.Read("real/new.ini"), "[QUIB]\nLang=0\n");
}

TEST(IniFiles, AReadOnlyFileIsLeftAsItIs) {
    TempFolder folder;
    folder.Write("s.ini", "[QUIB]\nLang=1\n");
    const std::string path = folder.File("s.ini");
    // Renaming a new file over this one needs write permission on the folder alone, so the writer
    // has to respect the file's own mode for this to be refused.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(WriteIniString(path.c_str(), "QUIB", "Lang", "0"), 0);
    EXPECT_EQ(folder.Read("s.ini"), "[QUIB]\nLang=1\n");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    EXPECT_EQ(Read(path, "QUIB", "Lang", "x"), "1") << "still readable";
    // Just the settings file: the refusal leaves neither a lock file nor a temporary one.
    EXPECT_EQ(folder.EntryCount(), 1);
    chmod(path.c_str(), 0644);
}

}   // namespace
