// Reads a layout picture: 5 lines of 4 symbols from ". * | - @", as the report draws a layout,
// or the same five rows on one line separated by "/" (a one-line code, "|@@|/|@@|/|--|/|**|/*..*"),
// and the "Rule: X,Y" line a saved report writes after it. The one reader of pictures: quib-solve,
// the window's Open, Paste and drop, and the tests' layout pictures all read through it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/board.h"
#include "model/rules.h"

// Where a picture is wrong: 1-based line and column of the stream, and what is wrong there.
struct LayoutError {
    std::size_t line;
    std::size_t column;
    std::string message;
};

// The rules of the "Rule: X,Y" line that follows the picture (X and Y "Yes" or "No").
struct PictureRules {
    int found;         // 0 when no Rule line follows the picture
    RuleFlags rules;   // valid when found
};

constexpr std::size_t MAX_LINE_CHARS = 256;     // a longer line is refused before its end is read
constexpr std::size_t MAX_BLANKS = 64 * 1024;   // characters of blank lines (ends included) before the
                                                // picture and after it, together; more are refused
// The most characters one read takes (the blank lines, then the picture's lines, the Rule line
// and the line after it at their bound, each with its end and a character's last bytes),
// whatever the input.
constexpr std::size_t MAX_LAYOUT_READ = MAX_BLANKS + 8 * (MAX_LINE_CHARS + 5);
constexpr const char PICTURE_SYMBOLS[] = ". * | - @";   // as a message lists them

// Results of ReadLayoutPicture.
enum : int {
    LAYOUT_INTERRUPTED = -2,   // the stop flag was set (or a read was interrupted by it)
    LAYOUT_READ_FAILED = -1,   // the stream reported an error; errno tells which
    LAYOUT_BAD = 0,            // the picture is wrong; error says where
    LAYOUT_READ = 1,           // layout (and rules, when asked for) filled
};

// Where the text comes from: from a terminal, a blank line after the picture ends the text.
enum LayoutSource : int { SOURCE_STREAM, SOURCE_TERMINAL };

// Reads from `in` up to the fifth picture line (or the one-line code); leading blank lines are
// skipped, CR LF is accepted, trailing blanks are ignored; in a one-line code blanks around the
// rows are ignored too. A character that is not a symbol is named as typed (decoded from UTF-8,
// with its code point; a control character by its code point only).
// With `rules`, the first line after the picture that is not blank is read too, and when it is a
// Rule line, the first such line after that. A line whose first word begins with "Rule" (in any
// case) must be a Rule line: the word Rule, ":", and Yes or No for each switch joined by ",",
// each read without regard to case, blanks allowed around them; a second Rule line is refused.
// Any other line ends the text: the rest of a saved report is not read. A line is read only as
// far as needed to judge it (never more than MAX_LINE_CHARS characters), blank lines up to
// MAX_BLANKS in all, and `stop`, when given, is polled while reading: a non-zero value ends the read.
int ReadLayoutPicture(std::FILE *in, LayoutGrid &layout, LayoutError &error, PictureRules *rules = nullptr,
                      const std::atomic<int> *stop = nullptr, LayoutSource source = SOURCE_STREAM);

// A switch's value as a Rule line or an option gives it: 1 for Yes, 0 for No, in any case and
// with blanks around it; -1 for anything else.
int RuleWordValue(std::string_view text);

// The pieces that five rows of four symbols draw, placed in row-major order into layout, as
// ReadLayoutPicture places a picture's: every piece must be whole, and there may be MAX_PIECES at
// most. A picture without the big piece is accepted here (ReadLayoutPicture refuses it). A fault
// is reported at line lineOf[row], its column counting from 1. LAYOUT_READ or LAYOUT_BAD.
int LayoutFromSymbols(const char (&symbols)[BOARD_ROWS][BOARD_COLUMNS], const std::size_t (&lineOf)[BOARD_ROWS],
                      LayoutGrid &layout, LayoutError &error);
