// The layout picture reader. Symbols become pieces in row-major order: "|" pairs with the "|"
// below it, "-" with the "-" to its right, and the one "@" block must be a whole 2 x 2 square.
#include "report/layout_reader.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "model/piece_shapes.h"
#include "model/search_node.h"
#include "report/utf8.h"

namespace {

constexpr std::size_t MAX_KEPT = MAX_LINE_CHARS + 4;   // bytes kept of a line: a whole one-line code
constexpr char ROW_SEPARATOR = '/';                    // between the rows of a one-line code
constexpr char RULE_SEPARATOR = ',';                   // between the values of a Rule line
constexpr std::size_t POLL_INTERVAL = 4096;            // characters read between two looks at the stop flag
static_assert(MAX_PIECES == 15, "the message of a picture with too many pieces names the limit");
static_assert(MAX_BLANKS == 64 * 1024, "the message of too many blank lines names the limit");
constexpr const char RULE_LINE_FORM[] = "a Rule line is 'Rule: X,Y' with Yes or No for X and Y";

// The stream with its stop flag and where reading stands; status records why it ended early.
struct Input {
    std::FILE *in;
    const std::atomic<int> *stop;
    std::size_t untilPoll;    // characters left before the stop flag is looked at again
    int status;               // LAYOUT_READ while all is well, else the failure
    std::size_t lineNumber;   // lines read so far
    std::size_t blanks;       // characters of the blank lines read so far, their ends included
    LayoutSource source;
};

struct PictureLine {
    char text[MAX_KEPT];
    std::size_t length;   // up to the last non-blank character; CR counts as blank
    std::size_t total;    // characters read of the line
    int ended;            // 0 when the stream ended before any character of this line
    int cut;              // 1 when reading stopped before the line's end
};

int IsBlank(int ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

int Stopped(const Input &input) { return input.stop != nullptr && input.stop->load() != 0; }

// The next character, or EOF at the end, on an error or when stopped (input.status tells).
int NextCharacter(Input &input) {
    if (input.untilPoll-- == 0) {
        input.untilPoll = POLL_INTERVAL;
        if (Stopped(input)) {
            input.status = LAYOUT_INTERRUPTED;
            return EOF;
        }
    }
    for (;;) {
        const int ch = std::getc(input.in);
        if (ch != EOF || !std::ferror(input.in)) return ch;
        if (Stopped(input)) {
            input.status = LAYOUT_INTERRUPTED;
            return EOF;
        }
        if (errno != EINTR) {
            input.status = LAYOUT_READ_FAILED;
            return EOF;
        }
        std::clearerr(input.in);   // a signal other than the stop: read on
    }
}

// Reads one line, keeping its first MAX_KEPT characters. Stops early, leaving the rest unread,
// once a non-blank character lies beyond `usefulColumns` or the line is longer than
// MAX_LINE_CHARS: such a line is wrong whatever follows. A UTF-8 character is never cut, so that
// a message can name it.
PictureLine ReadLine(Input &input, std::size_t usefulColumns) {
    PictureLine line = {{}, 0, 0, 0, 0};
    int ch;
    int pending = 0;   // continuation bytes still due to the last character
    while ((ch = NextCharacter(input)) != EOF && ch != '\n') {
        if (line.total < MAX_KEPT) line.text[line.total] = static_cast<char>(ch);
        ++line.total;
        if (!IsBlank(ch)) line.length = line.total;
        const unsigned char byte = static_cast<unsigned char>(ch);
        const bool judged = line.length > usefulColumns || line.total > MAX_LINE_CHARS;
        // Once the line is judged, only the bytes still due to the last character are read: a new
        // character is not begun (or bytes that each begin one would be read without end).
        pending = pending > 0 && (byte & 0xC0) == 0x80 ? pending - 1 : judged ? 0 : Utf8ContinuationBytes(byte);
        if (judged && pending == 0) {
            line.cut = 1;
            break;
        }
    }
    line.ended = line.total > 0 || ch == '\n';
    return line;
}

int Fail(LayoutError &error, std::size_t line, std::size_t column, const std::string &message) {
    error = {line, column, message};
    return LAYOUT_BAD;
}

// Code points a message gives by number only: control characters, and the invisible ones that
// change how the text around them is shown (spaces of other widths, joiners, direction marks).
int NamedByNumberOnly(long code) { return code < 0x20 || code == 0xAD || ChangesTextAround(code); }

// A character that is not a symbol, as a message names it: as typed where it can be shown.
std::string Unexpected(const char *text, std::size_t available) {
    const char ch = text[0];
    if (ch == ' ') return "unexpected space";
    if (ch == '\t') return "unexpected tab";
    if (ch >= 0x21 && ch <= 0x7e) return std::string("unknown symbol '") + ch + "'";
    char buffer[64];
    const long code = DecodeUtf8Character(text, available);
    if (code < 0)
        std::snprintf(buffer, sizeof buffer, "unknown symbol byte 0x%02x (not UTF-8)", static_cast<unsigned char>(ch));
    else if (NamedByNumberOnly(code)) std::snprintf(buffer, sizeof buffer, "unknown symbol U+%04lX", code);
    else
        std::snprintf(buffer, sizeof buffer, "unknown symbol \"%.*s\" (U+%04lX)",
                      Utf8ContinuationBytes(static_cast<unsigned char>(ch)) + 1, text, code);
    return buffer;
}

std::string NotASymbol(const char *text, std::size_t available) {
    return Unexpected(text, available) + ", expected one of " + PICTURE_SYMBOLS;
}

int IsSymbol(char ch) { return ch == '.' || ch == '*' || ch == '|' || ch == '-' || ch == '@'; }

std::string TooLong() { return "line longer than " + std::to_string(MAX_LINE_CHARS) + " characters"; }

// Reads lines until one that is not blank, counting the blank ones against MAX_BLANKS. line.ended
// is 0 when the text ends first: at the end of the stream, or (when blankEnds) at a blank line.
int ReadTextLine(Input &input, PictureLine &line, LayoutError &error, int blankEnds, const char *where) {
    for (;;) {
        line = ReadLine(input, MAX_LINE_CHARS);
        if (input.status != LAYOUT_READ) return input.status;
        ++input.lineNumber;
        if (!line.ended || line.length != 0) return LAYOUT_READ;
        if (line.total > MAX_LINE_CHARS) return Fail(error, input.lineNumber, MAX_LINE_CHARS + 1, TooLong());
        if (blankEnds) {
            line.ended = 0;
            return LAYOUT_READ;
        }
        input.blanks += line.total + 1;
        if (input.blanks > MAX_BLANKS)
            return Fail(error, input.lineNumber, 1, std::string("more than 64 KiB of blank lines ") + where);
    }
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

int IsLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

int SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20) || !IsLetter(a[i])) return 0;
    return 1;
}

std::string_view KeptText(const PictureLine &line) { return {line.text, std::min(line.length, MAX_KEPT)}; }

constexpr std::size_t RULE_WORD_LENGTH = sizeof RULE_LINE_WORD - 1;

// Where the line's first word begins with the word Rule, in any case; npos when it does not.
std::size_t RuleWordAt(const PictureLine &line) {
    const std::string_view text = KeptText(line);
    const std::size_t at = SkipBlanks(text, 0);
    return at + RULE_WORD_LENGTH <= text.size() && SameLetters(text.substr(at, RULE_WORD_LENGTH), RULE_LINE_WORD)
               ? at
               : std::string_view::npos;
}

// A line that begins like a Rule line, as rules; faults name their column.
int ParseRuleLine(const PictureLine &line, std::size_t lineNumber, std::size_t at, RuleFlags &rules,
                  LayoutError &error) {
    if (line.total > MAX_LINE_CHARS) return Fail(error, lineNumber, MAX_LINE_CHARS + 1, TooLong());
    const std::string_view text = KeptText(line);
    at = SkipBlanks(text, at + RULE_WORD_LENGTH);
    if (at >= text.size() || text[at] != ':') return Fail(error, lineNumber, at + 1, RULE_LINE_FORM);
    RuleFlags flags{};
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s) {
        at = SkipBlanks(text, at + 1);   // past ':' or ','
        std::size_t end = at;
        while (end < text.size() && IsLetter(text[end])) ++end;
        const int value = RuleWordValue(text.substr(at, end - at));
        if (value < 0) return Fail(error, lineNumber, at + 1, RULE_LINE_FORM);
        flags.*RULE_SWITCHES[s].flag = value;
        at = SkipBlanks(text, end);
        if (s + 1 < RULE_SWITCH_COUNT && (at >= text.size() || text[at] != RULE_SEPARATOR))
            return Fail(error, lineNumber, at + 1, RULE_LINE_FORM);
    }
    if (at < text.size()) return Fail(error, lineNumber, at + 1, "unexpected text after the rules");
    rules = flags;
    return LAYOUT_READ;
}

// What may follow the picture: blank lines, a Rule line, and again blank lines and a line that
// must not be a second Rule line. Any other line ends the text unread beyond it.
int ReadRulesAfterPicture(Input &input, PictureRules &rules, LayoutError &error) {
    rules = {0, {}};
    const int blankEnds = input.source == SOURCE_TERMINAL;
    PictureLine line;
    int read = ReadTextLine(input, line, error, blankEnds, "after the layout");
    if (read != LAYOUT_READ || !line.ended) return read;
    std::size_t at = RuleWordAt(line);
    if (at == std::string_view::npos) return LAYOUT_READ;
    if (ParseRuleLine(line, input.lineNumber, at, rules.rules, error) != LAYOUT_READ) return LAYOUT_BAD;
    rules.found = 1;
    const std::size_t ruleLine = input.lineNumber;
    read = ReadTextLine(input, line, error, blankEnds, "after the Rule line");
    if (read != LAYOUT_READ || !line.ended) return read;
    at = RuleWordAt(line);
    if (at == std::string_view::npos) return LAYOUT_READ;
    return Fail(error, input.lineNumber, at + 1,
                "a second Rule line: the rules are given once, in line " + std::to_string(ruleLine));
}

// Where each row of a picture stands in the input: its line, and the column before its first symbol.
struct RowPlaces {
    std::size_t line[BOARD_ROWS];
    std::size_t firstColumn[BOARD_ROWS];
};

// The pieces of five rows of symbols; faults are placed at the rows' places.
int PlaceSymbols(const char (&symbols)[BOARD_ROWS][BOARD_COLUMNS], const RowPlaces &places, LayoutGrid &layout,
                 LayoutError &error) {
    LayoutGrid grid{};
    bool claimed[BOARD_ROWS][BOARD_COLUMNS] = {};
    int pieces = 0;
    int bigSeen = 0;
    for (int r = 0; r < BOARD_ROWS; ++r) {
        for (int c = 0; c < BOARD_COLUMNS; ++c) {
            if (claimed[r][c] || symbols[r][c] == '.') continue;
            const int cell = r * BOARD_COLUMNS + c;
            const std::size_t line = places.line[r], column = places.firstColumn[r] + c + 1;
            if (!IsSymbol(symbols[r][c])) return Fail(error, line, column, NotASymbol(&symbols[r][c], 1));
            int code = Small;   // '*'
            switch (symbols[r][c]) {
            case '|':
                if (r + 1 >= BOARD_ROWS || symbols[r + 1][c] != '|')
                    return Fail(error, line, column, "lone '|': a vertical piece needs a '|' below it");
                code = VerticalTop;
                break;
            case '-':
                if (c + 1 >= BOARD_COLUMNS || symbols[r][c + 1] != '-')
                    return Fail(error, line, column, "lone '-': a horizontal piece needs a '-' to its right");
                code = HorizontalLeft;
                break;
            case '@': {
                const bool whole = r + 1 < BOARD_ROWS && c + 1 < BOARD_COLUMNS && symbols[r][c + 1] == '@' &&
                                   symbols[r + 1][c] == '@' && symbols[r + 1][c + 1] == '@' && !claimed[r][c + 1] &&
                                   !claimed[r + 1][c] && !claimed[r + 1][c + 1];
                if (whole && bigSeen)
                    return Fail(error, line, column, "a second big piece: only one '@' block is allowed");
                if (!whole)
                    return Fail(error, line, column, "broken '@' block: the big piece is a 2 x 2 square of '@'");
                bigSeen = 1;
                code = BigTopLeft;
                break;
            }
            default: break;
            }
            const PieceShape &shape = ShapeOfAnchor(code);
            for (int p = 0; p < shape.partCount; ++p) claimed[r + shape.parts[p].row][c + shape.parts[p].column] = true;
            WritePiece(grid, code, cell);
            if (++pieces > MAX_PIECES) return Fail(error, line, column, "more than 15 pieces");
        }
    }
    layout = grid;
    return LAYOUT_READ;
}

// Splits a one-line code, "|@@|/|@@|/|--|/|**|/*..*" with blanks allowed around its rows, into
// its five rows.
int SplitOneLineCode(const PictureLine &line, std::size_t lineNumber, char (&symbols)[BOARD_ROWS][BOARD_COLUMNS],
                     RowPlaces &places, LayoutError &error) {
    const char *text = line.text;
    const std::size_t length = std::min(line.length, MAX_KEPT);
    std::size_t at = 0;
    for (int row = 0;; ++row) {
        while (at < length && IsBlank(text[at])) ++at;
        const std::size_t start = at;
        while (at < length && IsSymbol(text[at]) && at - start <= BOARD_COLUMNS) ++at;
        const std::size_t count = at - start;
        const std::string rowName = "row " + std::to_string(row + 1);
        if (count > BOARD_COLUMNS) return Fail(error, lineNumber, at, rowName + " has more than 4 symbols");
        if (at < length && !IsBlank(text[at]) && text[at] != ROW_SEPARATOR)
            return Fail(error, lineNumber, at + 1, NotASymbol(text + at, length - at) + " or /");
        if (count < BOARD_COLUMNS)
            return Fail(error, lineNumber, at + 1, rowName + " has " + std::to_string(count) + " symbols, 4 expected");
        std::copy(text + start, text + at, symbols[row]);
        places.line[row] = lineNumber;
        places.firstColumn[row] = start;
        while (at < length && IsBlank(text[at])) ++at;
        if (at == length) {
            if (row + 1 == BOARD_ROWS) return LAYOUT_READ;
            return Fail(error, lineNumber, at + 1,
                        "the one-line layout ends after " + std::to_string(row + 1) + " of 5 rows");
        }
        if (text[at] != ROW_SEPARATOR) return Fail(error, lineNumber, at + 1, "'/' expected between the rows");
        if (row + 1 == BOARD_ROWS) return Fail(error, lineNumber, at + 1, "more than 5 rows in a one-line layout");
        ++at;
    }
}

}   // namespace

int LayoutFromSymbols(const char (&symbols)[BOARD_ROWS][BOARD_COLUMNS], const std::size_t (&lineOf)[BOARD_ROWS],
                      LayoutGrid &layout, LayoutError &error) {
    RowPlaces places{};
    std::copy(std::begin(lineOf), std::end(lineOf), places.line);
    return PlaceSymbols(symbols, places, layout, error);
}

int ReadLayoutPicture(std::FILE *in, LayoutGrid &layout, LayoutError &error, PictureRules *rules,
                      const std::atomic<int> *stop, LayoutSource source) {
    Input input = {in, stop, 0, LAYOUT_READ, 0, 0, source};
    char symbols[BOARD_ROWS][BOARD_COLUMNS];
    RowPlaces places{};
    int row = 0;
    while (row < BOARD_ROWS) {
        PictureLine line;
        if (row == 0) {   // after the blank lines, read whole: it may be a one-line code
            const int read = ReadTextLine(input, line, error, 0, "before the layout");
            if (read != LAYOUT_READ) return read;
        } else {
            line = ReadLine(input, BOARD_COLUMNS);
            if (input.status != LAYOUT_READ) return input.status;
            ++input.lineNumber;
        }
        const std::size_t lineNumber = input.lineNumber;
        if (!line.ended)
            return Fail(error, lineNumber, 1,
                        row == 0 ? "no layout: 5 lines of 4 symbols expected"
                                 : "the layout ends after " + std::to_string(row) + " of 5 lines");
        const int tooLong = line.total > MAX_LINE_CHARS;
        const std::size_t kept = std::min(line.length, MAX_KEPT);
        if (row == 0 && std::find(line.text, line.text + kept, ROW_SEPARATOR) != line.text + kept) {
            if (tooLong) return Fail(error, lineNumber, MAX_LINE_CHARS + 1, TooLong());
            if (SplitOneLineCode(line, lineNumber, symbols, places, error) != LAYOUT_READ) return LAYOUT_BAD;
            break;
        }
        for (std::size_t column = 0; column < BOARD_COLUMNS; ++column) {
            if (column >= line.length)
                return Fail(error, lineNumber, column + 1,
                            "line has " + std::to_string(line.length) + " symbols, 4 expected");
            const char ch = line.text[column];
            if (!IsSymbol(ch))
                return Fail(error, lineNumber, column + 1, NotASymbol(line.text + column, kept - column));
            symbols[row][column] = ch;
        }
        if (line.length > BOARD_COLUMNS)
            return Fail(error, lineNumber, BOARD_COLUMNS + 1, "line has more than 4 symbols");
        if (tooLong) return Fail(error, lineNumber, MAX_LINE_CHARS + 1, TooLong());
        places.line[row] = lineNumber;
        places.firstColumn[row++] = 0;
    }

    LayoutGrid grid{};
    if (PlaceSymbols(symbols, places, grid, error) != LAYOUT_READ) return LAYOUT_BAD;
    if (std::find(grid.begin(), grid.end(), BigTopLeft) == grid.end())
        return Fail(error, places.line[0], places.firstColumn[0] + 1,
                    "no big piece: the layout needs one 2 x 2 '@' block");
    PictureRules pictureRules = {0, {0, 0}};
    if (rules != nullptr) {
        const int read = ReadRulesAfterPicture(input, pictureRules, error);
        if (read != LAYOUT_READ) return read;
        *rules = pictureRules;
    }
    layout = grid;
    return LAYOUT_READ;
}

int RuleWordValue(std::string_view text) {
    const std::size_t start = SkipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > start && IsBlank(text[end - 1])) --end;
    const std::string_view word = text.substr(start, end - start);
    if (SameLetters(word, RULE_ON_WORD)) return 1;
    if (SameLetters(word, RULE_OFF_WORD)) return 0;
    return -1;
}
