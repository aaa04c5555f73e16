// Reads a layout picture: 5 lines of 4 symbols from ". * | - @", as the report draws a layout,
// or the same five rows on one line separated by "/" (a one-line code, "|@@|/|@@|/|--|/|**|/*..*"),
// and the "Rule: X,Y" line a saved report writes after it. The one reader of pictures: quib-solve,
// the window's Open, Paste and drop, and the tests' layout pictures all read through it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>

#include "model/board.h"
#include "model/rules.h"

// Where a picture is wrong: 1-based line and column of the stream, and what is wrong there.
struct LayoutError {
    std::size_t line;
    std::size_t column;
    std::string message;
};

// The rules of a "Rule: X,Y" line right after the picture (X and Y "Yes" or "No").
struct PictureRules {
    int found;         // 0 when the line after the picture is not a Rule line
    RuleFlags rules;   // valid when found
};

constexpr std::size_t MAX_LINE_CHARS = 256;             // a longer line is refused before its end is read
constexpr std::size_t MAX_LEADING_BLANKS = 64 * 1024;   // characters of blank lines (ends included) before
                                                        // the picture; more are refused
// The most characters one read takes (the blank lines, then the picture's and the Rule line's
// lines at their bound, each with its end and a character's last bytes), whatever the input.
constexpr std::size_t MAX_LAYOUT_READ = MAX_LEADING_BLANKS + 7 * (MAX_LINE_CHARS + 5);
constexpr const char PICTURE_SYMBOLS[] = ". * | - @";   // as a message lists them

// Results of ReadLayoutPicture.
enum : int {
    LAYOUT_INTERRUPTED = -2,   // the stop flag was set (or a read was interrupted by it)
    LAYOUT_READ_FAILED = -1,   // the stream reported an error; errno tells which
    LAYOUT_BAD = 0,            // the picture is wrong; error says where
    LAYOUT_READ = 1,           // layout (and rules, when asked for) filled
};

// Reads from `in` up to the fifth picture line (or the one-line code); leading blank lines are
// skipped (MAX_LEADING_BLANKS at most), CR LF is accepted, trailing blanks are ignored; in a
// one-line code blanks around the rows are ignored too. A character that is not a symbol is named
// as typed (decoded from UTF-8, with its code point; a control character by its code point only). With `rules`, the line after the picture is read too: a
// line starting "Rule:" must be a well-formed Rule line, any other line is ignored. Nothing else
// is read. A line is read only as far as needed to judge it (never more than MAX_LINE_CHARS
// characters), and `stop`, when given, is polled while reading: a non-zero value ends the read.
int ReadLayoutPicture(std::FILE *in, LayoutGrid &layout, LayoutError &error, PictureRules *rules = nullptr,
                      const std::atomic<int> *stop = nullptr);

// The pieces that five rows of four symbols draw, placed in row-major order into layout, as
// ReadLayoutPicture places a picture's: every piece must be whole, and there may be MAX_PIECES at
// most. A picture without the big piece is accepted here (ReadLayoutPicture refuses it). A fault
// is reported at line lineOf[row], its column counting from 1. LAYOUT_READ or LAYOUT_BAD.
int LayoutFromSymbols(const char (&symbols)[BOARD_ROWS][BOARD_COLUMNS], const std::size_t (&lineOf)[BOARD_ROWS],
                      LayoutGrid &layout, LayoutError &error);
