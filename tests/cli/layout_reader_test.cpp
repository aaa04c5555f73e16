// The layout picture reader: good pictures in their accepted forms, and a table of bad ones with
// the line and column the message must name.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "report/layout_reader.h"

namespace {

// Runs the reader on a string as if it were an open file. The size is passed explicitly, so a zero
// byte inside the text reaches the reader like the others. The const_cast is needed because
// fmemopen takes a plain char pointer; mode "rb" does no writing. A return of -1 means that the
// stream itself could not be opened.
int Read(const std::string &text, LayoutGrid &layout, LayoutError &error, PictureRules *rules = nullptr) {
    std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    if (in == nullptr) return -1;
    const int result = ReadLayoutPicture(in, layout, error, rules);
    std::fclose(in);
    return result;
}

const char *const CLASSIC_PICTURE = "|@@|\n|@@|\n|--|\n|**|\n*..*\n";

}   // namespace

TEST(LayoutReader, AcceptedFormsOfTheClassicPicture) {
    const std::string forms[] = {
        CLASSIC_PICTURE,
        "\n\n  \n|@@|\n|@@|\n|--|\n|**|\n*..*\n",     // leading blank lines
        "|@@|\r\n|@@|\r\n|--|\r\n|**|\r\n*..*\r\n",   // CR LF
        "|@@|\n|@@|\n|--|\n|**|\n*..*",               // no final line end
        "|@@|  \n|@@|\t\n|--|\n|**|\n*..*\n",         // trailing blanks
        "|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: Yes,No\nOptimal: 81 Steps.\nSolution:\n  1: B4 B5\n",   // a saved report
    };
    for (const std::string &text : forms) {
        // A fresh zeroed grid for each form, so that a layout left by the form before cannot
        // satisfy the comparison.
        LayoutGrid layout{};
        LayoutError error{};
        ASSERT_EQ(Read(text, layout, error), 1) << text << error.message;
        EXPECT_EQ(layout, CLASSIC_LAYOUT) << text;
    }
}

TEST(LayoutReader, TwoVerticalPiecesInOneColumnAndTwoHorizontalsInOneRow) {
    LayoutGrid layout{};
    LayoutError error{};
    ASSERT_EQ(Read("|@@.\n|@@.\n|...\n|...\n----\n", layout, error), 1) << error.message;
    // Rows of four cells, top to bottom. The four bars in column 1 pair up from the top: 20 over
    // 21 in rows 1 and 2, then again in rows 3 and 4. The four dashes of the last row pair from
    // the left as 30, 31, 30, 31. The big piece is 40 to 43, row by row.
    const LayoutGrid expected = {20, 40, 41, 0, 21, 42, 43, 0, 20, 0, 0, 0, 21, 0, 0, 0, 30, 31, 30, 31};
    EXPECT_EQ(layout, expected);
}

TEST(LayoutReader, BadPicturesNameLineAndColumn) {
    struct Case {
        const char *what;
        std::string text;
        // Both count from 1. With sixteen pieces the fault is the first piece too many: the top
        // four rows hold the big piece and 12 small ones, the last row adds numbers 14 and 15, and
        // after the dot the star in column 4 is the sixteenth.
        std::size_t line, column;
        const char *words;   // part of the message
    } cases[] = {
        {"unknown symbol", "|@@|\n|@@|\n|-x|\n|**|\n*..*\n", 3, 3, "unknown symbol 'x'"},
        {"short line", "|@@|\n|@@|\n|--|\n|**\n*..*\n", 4, 4, "3 symbols"},
        {"long line", "|@@|\n|@@|\n|--|\n|**|.\n*..*\n", 4, 5, "more than 4"},
        {"blank line inside", "|@@|\n|@@|\n\n|**|\n*..*\n", 3, 1, "0 symbols"},
        {"lone | at the bottom", "|@@|\n|@@|\n|--|\n|**|\n*.|*\n", 5, 3, "lone '|'"},
        {"odd run of |", ".@@.\n.@@.\n|...\n|...\n|...\n", 5, 1, "lone '|'"},
        {"lone -", "|@@|\n|@@|\n|-*|\n|**|\n*..*\n", 3, 2, "lone '-'"},
        {"odd run of -", ".@@.\n.@@.\n---.\n....\n....\n", 3, 3, "lone '-'"},
        {"broken @ block", "|@@|\n|@.|\n|--|\n|**|\n*..*\n", 1, 2, "broken '@'"},
        {"@ in the last row", "|..|\n|..|\n|--|\n|**|\n*@@*\n", 5, 2, "broken '@'"},
        {"stray @", "|@@|\n|@@|\n|--@\n|**|\n*..*\n", 3, 4, "broken '@'"},
        {"no big piece", "\n|..|\n|..|\n|--|\n|**|\n*..*\n", 2, 1, "no big piece"},
        {"two big pieces", "@@@@\n@@@@\n....\n....\n....\n", 1, 3, "second big piece"},
        {"sixteen pieces", "*@@*\n*@@*\n****\n****\n**.*\n", 5, 4, "more than 15 pieces"},
        {"four lines", "|@@|\n|@@|\n|--|\n|**|\n", 5, 1, "after 4 of 5 lines"},
        {"empty input", "", 1, 1, "no layout"},
        {"leading space", " |@@|\n|@@|\n|--|\n|**|\n*..*\n", 1, 1, "unexpected space"},
        {"tab inside", "|@@|\n|@\t@|\n|--|\n|**|\n*..*\n", 2, 3, "unexpected tab"},
        {"zero byte", std::string("|@@|\n|@@|\n|-\0-|\n", 13), 3, 3, "unknown symbol U+0000"},
        {"blanks beyond the bound", "|@@|\n|@@|" + std::string(MAX_LINE_CHARS, ' ') + "\n", 2, MAX_LINE_CHARS + 1,
         "longer than"},
        {"Rule line with a bad value", std::string(CLASSIC_PICTURE) + "Rule: Yes,Maybe\n", 6, 11, "Rule: X,Y"},
        {"Rule line without a comma", std::string(CLASSIC_PICTURE) + "Rule: Yes No\n", 6, 10, "Rule: X,Y"},
        {"Rule line with more", std::string(CLASSIC_PICTURE) + "Rule: No,No,Yes\n", 6, 12, "after the rules"},
        {"only blank lines", "\n\n\n", 4, 1, "no layout"},
        {"blank lines beyond the bound", std::string(MAX_LEADING_BLANKS + 1, '\n') + CLASSIC_PICTURE,
         MAX_LEADING_BLANKS + 1, 1, "more than 64 KiB of blank lines"},
        {"one-line code of four rows", "|@@|/|@@|/|--|/|**|\n", 1, 20, "4 of 5 rows"},
        {"one-line code of six rows", "|@@|/|@@|/|--|/|**|/*..*/....\n", 1, 25, "more than 5 rows"},
        {"one-line row of three", "|@@|/|@@|/|--|/|**/*..*\n", 1, 19, "row 4 has 3 symbols"},
        {"one-line row of five", "|@@|/|@@|/|--|/|**|./*..*\n", 1, 20, "row 4 has more than 4 symbols"},
        {"one-line rows without a slash", "|@@| |@@|/|--|/|**|/*..*\n", 1, 6, "'/' expected"},
        {"one-line unknown symbol", "|@@|/|@x|/|--|/|**|/*..*\n", 1, 8, "unknown symbol 'x'"},
        {"one-line lone |", "|@@|/|@@|/|--|/|**|/*.|*\n", 1, 23, "lone '|'"},
        {"one-line bad Rule line", "|@@|/|@@|/|--|/|**|/*..*\nRule: Yes\n", 2, 10, "Rule: X,Y"},
    };
    for (const Case &c : cases) {
        LayoutGrid layout = CLASSIC_LAYOUT;
        LayoutError error{};
        PictureRules rules{};
        EXPECT_EQ(Read(c.text, layout, error, &rules), LAYOUT_BAD) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.column, c.column) << c.what;
        // Compares just a part of the message, so the wording around it can change without
        // breaking the table.
        EXPECT_NE(error.message.find(c.words), std::string::npos) << c.what << ": " << error.message;
        // The message must stay on one line even when the faulty input is made of line ends.
        EXPECT_EQ(error.message.find('\n'), std::string::npos) << c.what;
    }
}

TEST(LayoutReader, TheLineAfterThePictureSetsTheRulesWhenItIsARuleLine) {
    struct Case {
        std::string after;   // what follows the picture
        // 1 when a Rule line was read, 0 when not. A line that does not start with "Rule:" in this
        // exact case is ignored, while one that does but has bad values makes the whole read fail,
        // as the table of bad pictures shows.
        int found;
        RuleFlags rules;
    } cases[] = {
        {"Rule: Yes,Yes\nOptimal: 58 Steps.\n", 1, {1, 1}},
        {"Rule: No,No\r\n", 1, {0, 0}},
        {"Rule:No,Yes  ", 1, {0, 1}},
        {"", 0, {}},
        {"\nRule: Yes,Yes\n", 0, {}},   // only the line right after the picture counts
        {"Optimal: 81 Steps.\n", 0, {}},
        {"rule: yes,yes\n", 0, {}},
    };
    for (const Case &c : cases) {
        LayoutGrid layout{};
        LayoutError error{};
        // Starts from values no read gives, so the reader has to store found = 0 itself when there
        // is no Rule line.
        PictureRules rules = {-1, {-1, -1}};
        ASSERT_EQ(Read(CLASSIC_PICTURE + c.after, layout, error, &rules), LAYOUT_READ) << c.after << error.message;
        EXPECT_EQ(layout, CLASSIC_LAYOUT);
        EXPECT_EQ(rules.found, c.found) << c.after;
        // The flags are compared after a found Rule line; without one the test asks nothing of
        // them.
        if (c.found) {
            EXPECT_EQ(rules.rules.continuousMovement, c.rules.continuousMovement) << c.after;
            EXPECT_EQ(rules.rules.pushOthers, c.rules.pushOthers) << c.after;
        }
    }
}

namespace {

// A stream of `length` bytes of `fill` repeated and then `tail`, made on demand, so that inputs of
// gigabytes cost nothing. It refuses (a read error) to hand out more than `budget` bytes, and
// sets `stopAt`'s flag once `stopAt` bytes are out, as Ctrl-C would.
struct Generated {
    std::uint64_t length;
    // Must not be empty while length is above zero, since its size is the divisor that picks the
    // next byte.
    std::string fill;
    std::string tail;
    std::uint64_t budget;
    std::uint64_t stopAt = UINT64_MAX;
    std::atomic<int> *stop = nullptr;
    // Position in the stream, kept across calls. The tests read it afterwards to see how much was
    // taken, which includes what the stream buffered ahead of the reader.
    std::uint64_t given = 0;
};

// Read callback of the stream: returns the number of bytes stored, 0 at the end, or -1 with errno
// set for an error.
ssize_t GenerateBytes(void *cookie, char *buffer, size_t size) {
    auto &g = *static_cast<Generated *>(cookie);
    // Tested once at the start of a call, so a call that begins just below the budget still fills
    // its buffer.
    if (g.given >= g.budget) {
        errno = EIO;
        return -1;
    }
    size_t n = 0;
    // Stops at a full buffer or at the end of fill and tail. Once both are used up n stays 0,
    // which stdio takes as the end of the file.
    for (; n < size && g.given < g.length + g.tail.size(); ++n, ++g.given)
        buffer[n] = g.given < g.length ? g.fill[g.given % g.fill.size()] : g.tail[g.given - g.length];
    // Set after the block is made, so the reader still receives these bytes and can notice the
    // flag only afterwards.
    if (g.stop != nullptr && g.given >= g.stopAt) g.stop->store(1);
    return static_cast<ssize_t>(n);
}

// The stream keeps a pointer to g, so g must outlive it. There is no close callback, so fclose
// leaves g alone and its count can be checked afterwards.
std::FILE *OpenGenerated(Generated &g) {
    cookie_io_functions_t io = {GenerateBytes, nullptr, nullptr, nullptr};
    return fopencookie(&g, "rb", io);
}

constexpr std::uint64_t BUDGET = 1 << 20;   // far more than any picture needs

}   // namespace

TEST(LayoutReader, AnOverlongLineIsRefusedAtOnceWhateverItsLength) {
    // A first line of 2^32 + 4 and 2^31 dots: a counter of 32 bits would wrap or overflow.
    for (const std::uint64_t dots : {(1ull << 32) + 4, 1ull << 31, 1000ull * 1000 * 1000}) {
        // Cut to 32 bits, 2^32 + 4 is 4, a good row of dots, and the tail completes a valid
        // picture; a wrapped counter would accept it. All three lengths exceed BUDGET, so reading
        // to the end of the line would give a read error instead of LAYOUT_BAD.
        Generated g = {dots, ".", "\n|@@.\n|@@.\n|...\n|...\n", BUDGET};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << dots;
        std::fclose(in);
        EXPECT_EQ(error.line, 1u);
        EXPECT_EQ(error.column, 5u);
        EXPECT_NE(error.message.find("more than 4 symbols"), std::string::npos) << error.message;
        EXPECT_LT(g.given, BUDGET) << "the whole line was read";
    }
}

TEST(LayoutReader, TheStopFlagEndsAnEndlessRead) {
    // Set by the stream's own callback on this thread, so the moment of the stop depends on bytes
    // handed out and not on timing.
    std::atomic<int> stop{0};
    // Blank lines, stopped well within their bound, as Ctrl-C on a slow pipe would.
    Generated g = {UINT64_MAX / 2, "\n", "", 64 * BUDGET, MAX_LEADING_BLANKS / 8, &stop};
    std::FILE *in = OpenGenerated(g);
    ASSERT_NE(in, nullptr);
    LayoutGrid layout{};
    LayoutError error{};
    EXPECT_EQ(ReadLayoutPicture(in, layout, error, nullptr, &stop), LAYOUT_INTERRUPTED);
    std::fclose(in);
    // The flag is set at an eighth of the bound; the limit of a quarter leaves room for the block
    // that was being buffered then.
    EXPECT_LT(g.given, MAX_LEADING_BLANKS / 4) << "read on long after the stop";
}

TEST(LayoutReader, AReadErrorIsNotABadLayout) {
    Generated g = {UINT64_MAX / 2, "\n", "", MAX_LEADING_BLANKS / 8};   // fails within the blank lines
    std::FILE *in = OpenGenerated(g);
    ASSERT_NE(in, nullptr);
    LayoutGrid layout{};
    LayoutError error{};
    EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_READ_FAILED);
    // The reader must leave errno as the failed read set it. Checked before fclose, which may
    // change it.
    EXPECT_EQ(errno, EIO);
    std::fclose(in);
}

TEST(LayoutReader, EndlessBlankLinesEndByThemselves) {
    // Blank lines of every kind without end, no stop flag: refused once their bound is passed.
    for (const char *blank : {"\n", " \n", "\r\n", "\t \r\n"}) {
        // The budget lies well past the reader's bound, so a reader that ignored the bound would
        // end in a read error rather than hang the test.
        Generated g = {UINT64_MAX / 2, blank, "", 4 * MAX_LAYOUT_READ};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << blank;
        std::fclose(in);
        EXPECT_NE(error.message.find("more than 64 KiB of blank lines"), std::string::npos) << error.message;
        // The line is not checked because it depends on the kind of blank: the bound counts bytes,
        // so lines of two bytes reach it after half as many lines as bare line ends.
        EXPECT_EQ(error.column, 1u);
        EXPECT_LE(g.given, MAX_LAYOUT_READ + BUFSIZ) << "read beyond the reader's bound (and the stream's buffer)";
    }
    // Within the bound, blank lines before a picture still do not matter.
    LayoutGrid layout{};
    LayoutError error{};
    // Exactly the bound is accepted; the table of bad pictures has the case with one blank line
    // more.
    ASSERT_EQ(Read(std::string(MAX_LEADING_BLANKS, '\n') + CLASSIC_PICTURE, layout, error), LAYOUT_READ)
        << error.message;
    EXPECT_EQ(layout, CLASSIC_LAYOUT);
}

TEST(LayoutReader, AFaultNamesTheCharacterAsTyped) {
    struct Case {
        const char *what;
        std::string row;   // the fourth picture row
        // Counts characters, not bytes: the four-byte character after "|**" is in column 4. A byte
        // that does not form valid UTF-8 is reported by itself.
        std::size_t column;
        std::string words;
    } cases[] = {
        {"e acute", "|\xC3\xA9*|", 2, "unknown symbol \"\xC3\xA9\" (U+00E9)"},
        {"full-width bar", "\xEF\xBD\x9C**|", 1, "unknown symbol \"\xEF\xBD\x9C\" (U+FF5C)"},
        {"four bytes in the last column", "|**\xF0\x9F\x98\x80", 4, "unknown symbol \"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"Latin-1 byte", "|*\xFC|", 3, "unknown symbol byte 0xfc (not UTF-8)"},
        {"cut sequence", "|*\xC3|", 3, "unknown symbol byte 0xc3 (not UTF-8)"},
        {"escape", "|*\x1B[2J", 3, "unknown symbol U+001B"},
        {"right-to-left override", "|\xE2\x80\xAE**", 2, "unknown symbol U+202E"},
        {"C1 control", "|\xC2\x9B**", 2, "unknown symbol U+009B"},
    };
    for (const Case &c : cases) {
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(Read("|@@|\n|@@|\n|--|\n" + c.row + "\n*..*\n", layout, error), LAYOUT_BAD) << c.what;
        EXPECT_EQ(error.line, 4u) << c.what;
        EXPECT_EQ(error.column, c.column) << c.what;
        // The message must begin with these words. Control and direction characters are expected
        // by code point alone, without the quoted character that printable ones get.
        EXPECT_EQ(error.message.substr(0, c.words.size()), c.words) << c.what;
        // The cast matters where char is signed: bytes of a UTF-8 character would be negative
        // there and count as below 0x20.
        for (const char ch : error.message)   // only what the user typed, never a control character
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << c.what << ": " << error.message;
    }
}

TEST(LayoutReader, OneLineCodes) {
    // Blanks may stand around the slashes and before the first row. A picture of five lines may
    // not start with a space: that is a fault in the table of bad pictures.
    struct Case {
        std::string text;
        int found;   // a Rule line was read
        RuleFlags rules;
    } cases[] = {
        {"|@@|/|@@|/|--|/|**|/*..*\n", 0, {}},
        {"|@@|/|@@|/|--|/|**|/*..*", 0, {}},
        {"\n  \r\n|@@| / |@@|\t/ |--|/|**| /*..*  \r\n", 0, {}},
        {"  |@@|/|@@|/|--|/|**|/*..*\n", 0, {}},
        {"|@@|/|@@|/|--|/|**|/*..*\nRule: No,Yes\nOptimal: 76 Steps.\n", 1, {0, 1}},
        {"|@@|/|@@|/|--|/|**|/*..*\r\nRule: Yes,Yes\r\n", 1, {1, 1}},
    };
    for (const Case &c : cases) {
        LayoutGrid layout{};
        LayoutError error{};
        PictureRules rules = {-1, {-1, -1}};
        ASSERT_EQ(Read(c.text, layout, error, &rules), LAYOUT_READ) << c.text << error.message;
        EXPECT_EQ(layout, CLASSIC_LAYOUT) << c.text;
        EXPECT_EQ(rules.found, c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(rules.rules.continuousMovement, c.rules.continuousMovement) << c.text;
            EXPECT_EQ(rules.rules.pushOthers, c.rules.pushOthers) << c.text;
        }
    }
}

TEST(LayoutReader, EndlessBytesThatEachBeginACharacterEndByThemselves) {
    // Lead bytes whose sequence is not completed: after "\xF0\x9F" comes another "\xF0" where a
    // continuation byte is due. Looking for the rest of a character must not carry the reader past
    // its bound.
    for (const char *fill : {"\xE4", "\xF0", "|@@\xC3", "\xF0\x9F"}) {
        Generated g = {UINT64_MAX / 2, fill, "", 4 * MAX_LAYOUT_READ};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << fill;
        std::fclose(in);
        EXPECT_LE(g.given, MAX_LAYOUT_READ + BUFSIZ) << "read beyond the reader's bound";
    }
}
