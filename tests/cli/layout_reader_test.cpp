// The layout picture reader: good pictures in their accepted forms, and a table of bad ones with
// the line and column the message must name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/layout_reader.h"

namespace {

int Read(const std::string &text, LayoutGrid &layout, LayoutError &error) {
    std::FILE *in = fmemopen(const_cast<char *>(text.data()), text.size(), "rb");
    if (in == nullptr) return -1;
    const int result = ReadLayoutPicture(in, layout, error);
    std::fclose(in);
    return result;
}

const char *const CLASSIC_PICTURE = "|@@|\n|@@|\n|--|\n|**|\n*..*\n";

}  // namespace

TEST(LayoutReader, AcceptedFormsOfTheClassicPicture) {
    const std::string forms[] = {
        CLASSIC_PICTURE,
        "\n\n  \n|@@|\n|@@|\n|--|\n|**|\n*..*\n",                       // leading blank lines
        "|@@|\r\n|@@|\r\n|--|\r\n|**|\r\n*..*\r\n",                     // CR LF
        "|@@|\n|@@|\n|--|\n|**|\n*..*",                                 // no final line end
        "|@@|  \n|@@|\t\n|--|\n|**|\n*..*\n",                           // trailing blanks
        "|@@|\n|@@|\n|--|\n|**|\n*..*\nRule: Yes,No\nOptimal: 81 Steps.\nSolution:\n  1: B4 B5\n",   // a saved report
    };
    for (const std::string &text : forms) {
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
    const LayoutGrid expected = {20, 40, 41, 0, 21, 42, 43, 0, 20, 0, 0, 0, 21, 0, 0, 0, 30, 31, 30, 31};
    EXPECT_EQ(layout, expected);
}

TEST(LayoutReader, BadPicturesNameLineAndColumn) {
    struct Case {
        const char *what;
        std::string text;
        int line, column;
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
        {"only blank lines", "\n\n\n", 4, 1, "no layout"},
    };
    for (const Case &c : cases) {
        LayoutGrid layout = CLASSIC_LAYOUT;
        LayoutError error{};
        EXPECT_EQ(Read(c.text, layout, error), 0) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.column, c.column) << c.what;
        EXPECT_NE(error.message.find(c.words), std::string::npos) << c.what << ": " << error.message;
        EXPECT_EQ(error.message.find('\n'), std::string::npos) << c.what;
    }
}
