// The layout picture reader: good pictures in their accepted forms, and a table of bad ones with
// the line and column the message must name.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "report/layout_reader.h"

namespace {

// Runs the reader on a string through an in-memory stream and returns the reader's own result, or
// -1 if the stream could not be opened. Leaving out rules passes null, which is how a test reads a
// picture without asking for its Rule line.
int Read(const std::string &text, LayoutGrid &layout, LayoutError &error, PictureRules *rules = nullptr) {
    // The length is passed explicitly, so a zero byte inside text is ordinary input and does not
    // end it. The const_cast is only there because fmemopen takes a non-const pointer; mode "rb"
    // never writes through it.
    std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    if (in == nullptr) return -1;
    const int result = ReadLayoutPicture(in, layout, error, rules);
    std::fclose(in);
    return result;
}

const char *const CLASSIC_PICTURE = "|@@|\n|@@|\n|--|\n|**|\n*..*\n";

}   // namespace

// Every form must give the same grid as the plain picture. The saved report among them carries a
// Rule line although no rules are asked for here, and that must not disturb the layout.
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
        // Both are fresh for each form, so a grid left from the form before cannot make this one
        // pass.
        LayoutGrid layout{};
        LayoutError error{};
        ASSERT_EQ(Read(text, layout, error), 1) << text << error.message;
        EXPECT_EQ(layout, CLASSIC_LAYOUT) << text;
    }
}

// A run of | down a column or of - along a row is cut into pairs from its start: four | in column
// 1 are two vertical pieces in rows 1-2 and 3-4, and four - are two horizontal ones.
TEST(LayoutReader, TwoVerticalPiecesInOneColumnAndTwoHorizontalsInOneRow) {
    LayoutGrid layout{};
    LayoutError error{};
    ASSERT_EQ(Read("|@@.\n|@@.\n|...\n|...\n----\n", layout, error), 1) << error.message;
    // The tens digit is the kind of piece and the units digit the cell within it: 20 above 21 for
    // a vertical piece, 30 beside 31 for a horizontal one, 40 to 43 for the big piece, 0 for an
    // empty cell. A new upper half, 20, in the third row shows that the second piece starts there.
    const LayoutGrid expected = {20, 40, 41, 0, 21, 42, 43, 0, 20, 0, 0, 0, 21, 0, 0, 0, 30, 31, 30, 31};
    EXPECT_EQ(layout, expected);
}

TEST(LayoutReader, BadPicturesNameLineAndColumn) {
    struct Case {
        const char *what;
        std::string text;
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
        {"Rule line without a comma", std::string(CLASSIC_PICTURE) + "Rule: Yes No\n", 6, 11, "Rule: X,Y"},
        {"Rule line with more", std::string(CLASSIC_PICTURE) + "Rule: No,No,Yes\n", 6, 12, "after the rules"},
        {"only blank lines", "\n\n\n", 4, 1, "no layout"},
        {"blank lines beyond the bound", std::string(MAX_BLANKS + 1, '\n') + CLASSIC_PICTURE, MAX_BLANKS + 1, 1,
         "more than 64 KiB of blank lines"},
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
        // Rules are asked for here because the table also holds bad Rule lines, not only bad
        // pictures.
        PictureRules rules{};
        EXPECT_EQ(Read(c.text, layout, error, &rules), LAYOUT_BAD) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.column, c.column) << c.what;
        // Only a fragment is compared, so the rest of a message can be reworded without touching
        // the table.
        EXPECT_NE(error.message.find(c.words), std::string::npos) << c.what << ": " << error.message;
        // The message must stay on one line, even where the fault lies at a line end.
        EXPECT_EQ(error.message.find('\n'), std::string::npos) << c.what;
    }
}

TEST(LayoutReader, TheRuleLineAfterThePicture) {
    // What follows the picture: a Rule line sets the rules (found), any other line ends the text;
    // a line that begins like a Rule line but is not one is refused at its line and column.
    struct Case {
        std::string after;
        int result;                 // LAYOUT_READ or LAYOUT_BAD
        int found;                  // when read: a Rule line was found
        // The flags stand in the order of the words, so "No,Yes" is {0, 1}. In rows without a Rule
        // line, or refused, the empty braces are filler and are not compared.
        RuleFlags rules;            // when found
        std::size_t line, column;   // when refused
        const char *words;          // part of the message, when refused
    } cases[] = {
        {"Rule: Yes,Yes\nOptimal: 58 Steps.\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {"Rule: No,No\r\n", LAYOUT_READ, 1, {0, 0}, 0, 0, ""},
        {"Rule:No,Yes  ", LAYOUT_READ, 1, {0, 1}, 0, 0, ""},
        {"rule: Yes,Yes\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {" Rule: Yes,Yes\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {"\nRule: Yes,Yes\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {"\n \r\n\t\nRule: Yes,No\n", LAYOUT_READ, 1, {1, 0}, 0, 0, ""},
        {"Rule: yes,yes\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {"\tRULE : YES , nO \r\n", LAYOUT_READ, 1, {1, 0}, 0, 0, ""},
        {"", LAYOUT_READ, 0, {}, 0, 0, ""},
        {"\n\n", LAYOUT_READ, 0, {}, 0, 0, ""},
        {"Optimal: 81 Steps.\nRule: No,No\n", LAYOUT_READ, 0, {}, 0, 0, ""},   // the Rule line comes first
        {"Canceled.\n", LAYOUT_READ, 0, {}, 0, 0, ""},
        // The rest of a saved report, or the next picture of quib-analyse --hardest, is not judged.
        {"Rule: Yes,Yes\nOptimal: 58 Steps.\nSolution:\nRule: No,No\n", LAYOUT_READ, 1, {1, 1}, 0, 0, ""},
        {"Rule: No,No\n\n|@@.\n|@@*\n|--|\n|.||\n**|*\nRule: No,No\n", LAYOUT_READ, 1, {0, 0}, 0, 0, ""},
        {"Rule: Yes,Maybe\n", LAYOUT_BAD, 0, {}, 6, 11, "Rule: X,Y"},
        {"Rules: Yes,Yes\n", LAYOUT_BAD, 0, {}, 6, 5, "Rule: X,Y"},
        {"Ruler of the board\n", LAYOUT_BAD, 0, {}, 6, 5, "Rule: X,Y"},
        {"Rule Yes,Yes\n", LAYOUT_BAD, 0, {}, 6, 6, "Rule: X,Y"},
        {"Rule: Yess,No\n", LAYOUT_BAD, 0, {}, 6, 7, "Rule: X,Y"},
        {"Rule: Yes,Yes,\n", LAYOUT_BAD, 0, {}, 6, 14, "after the rules"},
        {"\n\n rule: yes\n", LAYOUT_BAD, 0, {}, 8, 11, "Rule: X,Y"},
        {"Rule: Yes,Yes\nRule: Yes,Yes\n", LAYOUT_BAD, 0, {}, 7, 1, "second Rule line"},
        {"Rule: Yes,Yes\n\n  rule: no,no\n", LAYOUT_BAD, 0, {}, 8, 3, "second Rule line"},
        {"Rule: Yes,Yes" + std::string(MAX_LINE_CHARS, ' ') + "\n",
         LAYOUT_BAD,
         0,
         {},
         6,
         MAX_LINE_CHARS + 1,
         "longer than"},
        {std::string(MAX_BLANKS + 1, '\n') + "Rule: Yes,Yes\n",
         LAYOUT_BAD,
         0,
         {},
         6 + MAX_BLANKS,
         1,
         "more than 64 KiB of blank lines after the layout"},
    };
    for (const Case &c : cases) {
        // Two of the cases carry very long runs of blanks; the cut keeps failure output readable.
        const std::string what = c.after.substr(0, 40);
        LayoutGrid layout{};
        LayoutError error{};
        // Starting from -1 makes the reader prove that it sets found itself. With zeros, a reader
        // that never touched it would still pass the cases without a Rule line.
        PictureRules rules = {-1, {-1, -1}};
        ASSERT_EQ(Read(CLASSIC_PICTURE + c.after, layout, error, &rules), c.result) << what << error.message;
        if (c.result == LAYOUT_BAD) {
            EXPECT_EQ(error.line, c.line) << what;
            EXPECT_EQ(error.column, c.column) << what;
            EXPECT_NE(error.message.find(c.words), std::string::npos) << what << ": " << error.message;
            // After a refusal neither the layout nor the rules are looked at, so this test
            // promises nothing about their contents.
            continue;
        }
        EXPECT_EQ(layout, CLASSIC_LAYOUT);
        EXPECT_EQ(rules.found, c.found) << what;
        if (c.found) {
            EXPECT_EQ(rules.rules.continuousMovement, c.rules.continuousMovement) << what;
            EXPECT_EQ(rules.rules.pushOthers, c.rules.pushOthers) << what;
        }
    }
}

// At a terminal the reader must not wait for an end of input that the user has not typed. One
// blank line ends the text, unlike in the test above, where blank lines before a Rule line are
// skipped.
TEST(LayoutReader, FromATerminalABlankLineEndsTheText) {
    struct Case {
        std::string after;
        int found;
        // The line that ends the text is itself consumed, and nothing after it. In the last case
        // the "Optimal:" line ends the text, so the next character is the S of "Solution:".
        char next;   // the first character left unread
    } cases[] = {
        {"\nRule: No,No\n", 0, 'R'},
        {"Rule: No,No\n\nRule: Yes,Yes\n", 1, 'R'},
        {"Rule: No,No\nOptimal: 116 Steps.\nSolution:\n", 1, 'S'},
    };
    for (const Case &c : cases) {
        const std::string text = CLASSIC_PICTURE + c.after;
        // Opened here and not through Read, which closes its stream: the position after the read
        // is what this test checks.
        std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        PictureRules rules = {-1, {-1, -1}};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error, &rules, nullptr, SOURCE_TERMINAL), LAYOUT_READ) << error.message;
        EXPECT_EQ(rules.found, c.found) << c.after;
        // Both cases that find a Rule line say No first, hence the fixed 0.
        if (c.found) { EXPECT_EQ(rules.rules.continuousMovement, 0) << c.after; }
        // Reading one more character shows where the reader stopped. A line too many or too few
        // gives another character, or the end of the input.
        EXPECT_EQ(std::getc(in), c.next) << c.after << ": read too far or not far enough";
        std::fclose(in);
    }
}

// The value is 1 for yes, 0 for no and -1 for anything else. Case and blanks around the word are
// ignored, but a blank inside it, a trailing comma, a shortened word or a digit makes it invalid.
TEST(LayoutReader, YesAndNoInAnyCase) {
    const std::pair<const char *, int> words[] = {
        {"Yes", 1}, {"yes", 1}, {"YES", 1},   {" yEs\t", 1}, {"No", 0},   {"no", 0}, {" NO ", 0},
        {"", -1},   {"y", -1},  {"Yess", -1}, {"no,", -1},   {"n o", -1}, {"1", -1}, {"ja", -1},
    };
    for (const auto &[word, value] : words) EXPECT_EQ(RuleWordValue(word), value) << '"' << word << '"';
}

namespace {

// A stream of `length` bytes of `fill` repeated and then `tail`, made on demand, so that inputs of
// gigabytes cost nothing. It refuses (a read error) to hand out more than `budget` bytes, and
// sets `stopAt`'s flag once `stopAt` bytes are out, as Ctrl-C would.
struct Generated {
    // Counts the filler bytes alone; the tail comes on top, so the stream ends after length +
    // tail.size() bytes.
    std::uint64_t length;
    // Repeated by byte position, so it may hold several bytes, and the last repetition is cut
    // where length is not a multiple of its size.
    std::string fill;
    std::string tail;
    std::uint64_t budget;
    // The default is out of reach in practice, and without a stop pointer it is not consulted at
    // all.
    std::uint64_t stopAt = UINT64_MAX;
    std::atomic<int> *stop = nullptr;
    // Lives on between calls and is read by the tests after the stream is closed, to see how far
    // reading went. It counts what the stream fetched into its buffer, which can be more than the
    // reader took from it.
    std::uint64_t given = 0;
};

// The read callback of a cookie stream: it returns the number of bytes made, 0 at the end of the
// data, or -1 with errno set for a read error.
ssize_t GenerateBytes(void *cookie, char *buffer, size_t size) {
    auto &g = *static_cast<Generated *>(cookie);
    // Checked once on entry, before the buffer is filled, so the error shows on the call after the
    // budget is used up.
    if (g.given >= g.budget) {
        errno = EIO;
        return -1;
    }
    size_t n = 0;
    // n counts within this call and given over the whole stream, so the pattern carries on across
    // buffers. With fill " \n", byte 5 is fill[5 % 2], a line end. Past length the index restarts
    // at 0 in the tail.
    for (; n < size && g.given < g.length + g.tail.size(); ++n, ++g.given)
        buffer[n] = g.given < g.length ? g.fill[g.given % g.fill.size()] : g.tail[g.given - g.length];
    // Set from inside the read itself, so the stop falls at a known byte and the test needs no
    // second thread or timing.
    if (g.stop != nullptr && g.given >= g.stopAt) g.stop->store(1);
    return static_cast<ssize_t>(n);
}

// The stream keeps the address of g, so g must outlive it. There is no close callback, so fclose
// leaves g and its count intact for the checks that follow.
std::FILE *OpenGenerated(Generated &g) {
    cookie_io_functions_t io = {GenerateBytes, nullptr, nullptr, nullptr};
    return fopencookie(&g, "rb", io);
}

constexpr std::uint64_t BUDGET = 1 << 20;   // far more than any picture needs

}   // namespace

// The fault must be reported at the fifth symbol, without reading to the end of the line or
// trusting a narrow counter.
TEST(LayoutReader, AnOverlongLineIsRefusedAtOnceWhateverItsLength) {
    // A first line of 2^32 + 4 and 2^31 dots: a counter of 32 bits would wrap or overflow.
    for (const std::uint64_t dots : {(1ull << 32) + 4, 1ull << 31, 1000ull * 1000 * 1000}) {
        // The tail supplies four good rows. Cut to 32 bits, 2^32 + 4 is 4, so a wrapped count
        // would take the first line for a full row and accept the whole as a valid picture.
        Generated g = {dots, ".", "\n|@@.\n|@@.\n|...\n|...\n", BUDGET};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << dots;
        std::fclose(in);
        EXPECT_EQ(error.line, 1u);
        // Column 5 is the first symbol beyond the four of a row, however long the line is.
        EXPECT_EQ(error.column, 5u);
        EXPECT_NE(error.message.find("more than 4 symbols"), std::string::npos) << error.message;
        EXPECT_LT(g.given, BUDGET) << "the whole line was read";
    }
}

TEST(LayoutReader, TheStopFlagEndsAnEndlessRead) {
    std::atomic<int> stop{0};
    // Blank lines, stopped well within their bound, as Ctrl-C on a slow pipe would.
    Generated g = {UINT64_MAX / 2, "\n", "", 64 * BUDGET, MAX_BLANKS / 8, &stop};
    std::FILE *in = OpenGenerated(g);
    ASSERT_NE(in, nullptr);
    LayoutGrid layout{};
    LayoutError error{};
    // With the budget far above the stop point and the flag raised well below the bound on blank
    // lines, the flag is the only thing that can end this read.
    EXPECT_EQ(ReadLayoutPicture(in, layout, error, nullptr, &stop), LAYOUT_INTERRUPTED);
    std::fclose(in);
    // The flag goes up at MAX_BLANKS / 8 bytes; twice that leaves room for what the stream buffers
    // and for the reader to notice.
    EXPECT_LT(g.given, MAX_BLANKS / 4) << "read on long after the stop";
}

TEST(LayoutReader, AReadErrorIsNotABadLayout) {
    // The budget runs out before the bound on blank lines is reached; otherwise the reader would
    // refuse the text as bad and the error would never show. Half of UINT64_MAX keeps length plus
    // tail from overflowing.
    Generated g = {UINT64_MAX / 2, "\n", "", MAX_BLANKS / 8};   // fails within the blank lines
    std::FILE *in = OpenGenerated(g);
    ASSERT_NE(in, nullptr);
    LayoutGrid layout{};
    LayoutError error{};
    EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_READ_FAILED);
    // Checked before fclose, which may change errno.
    EXPECT_EQ(errno, EIO);
    std::fclose(in);
}

TEST(LayoutReader, EndlessBlankLinesEndByThemselves) {
    // Blank lines of every kind without end, no stop flag: refused once their bound is passed.
    for (const char *blank : {"\n", " \n", "\r\n", "\t \r\n"}) {
        // The budget is four times the reader's own bound, so a reader without that bound would
        // run into a read error and fail the check for LAYOUT_BAD.
        Generated g = {UINT64_MAX / 2, blank, "", 4 * MAX_LAYOUT_READ};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << blank;
        std::fclose(in);
        EXPECT_NE(error.message.find("more than 64 KiB of blank lines"), std::string::npos) << error.message;
        EXPECT_EQ(error.column, 1u);
        // The stream fetches whole buffers, so given can run ahead of the reader by up to one
        // buffer.
        EXPECT_LE(g.given, MAX_LAYOUT_READ + BUFSIZ) << "read beyond the reader's bound (and the stream's buffer)";
    }
    // Within the bound, blank lines before a picture still do not matter.
    LayoutGrid layout{};
    LayoutError error{};
    // Exactly MAX_BLANKS line ends are accepted; the table of bad pictures has the same input with
    // one more and expects a refusal. Together they pin the bound.
    ASSERT_EQ(Read(std::string(MAX_BLANKS, '\n') + CLASSIC_PICTURE, layout, error), LAYOUT_READ) << error.message;
    EXPECT_EQ(layout, CLASSIC_LAYOUT);
}

TEST(LayoutReader, AFaultNamesTheCharacterAsTyped) {
    struct Case {
        const char *what;
        std::string row;   // the fourth picture row
        std::size_t column;
        // The start of the message. A printable character is quoted and followed by its code
        // point, a control or direction character is given by code point alone, and a byte that is
        // not valid UTF-8 is shown in hex. In the cut sequence, 0xC3 needs a continuation byte but
        // a | follows.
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
        EXPECT_EQ(error.message.substr(0, c.words.size()), c.words) << c.what;
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
        // and count as below 0x20.
        for (const char ch : error.message)   // only what the user typed, never a control character
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << c.what << ": " << error.message;
    }
}

// The five rows may stand on one line with slashes between them and blanks around the slashes.
// Leading blanks are accepted here, although the same blank before a picture of several lines is
// refused.
TEST(LayoutReader, OneLineCodes) {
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
        // The -1 values show that found is written even when no Rule line follows.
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

// Each filler keeps starting UTF-8 characters that are never completed: 0xE4 announces three bytes
// and 0xF0 four, but the next byte is another start, or the sequence breaks off half way.
// Gathering such characters must still count towards the bound on reading.
TEST(LayoutReader, EndlessBytesThatEachBeginACharacterEndByThemselves) {
    for (const char *fill : {"\xE4", "\xF0", "|@@\xC3", "\xF0\x9F"}) {
        Generated g = {UINT64_MAX / 2, fill, "", 4 * MAX_LAYOUT_READ};
        std::FILE *in = OpenGenerated(g);
        ASSERT_NE(in, nullptr);
        LayoutGrid layout{};
        LayoutError error{};
        EXPECT_EQ(ReadLayoutPicture(in, layout, error), LAYOUT_BAD) << fill;
        std::fclose(in);
        // Only the bound is checked, not the message or its place, since the fillers fail in
        // different ways.
        EXPECT_LE(g.given, MAX_LAYOUT_READ + BUFSIZ) << "read beyond the reader's bound";
    }
}
