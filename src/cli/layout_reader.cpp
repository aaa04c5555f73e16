// The layout picture reader. Symbols become pieces in row-major order: "|" pairs with the "|"
// below it, "-" with the "-" to its right, and the one "@" block must be a whole 2 x 2 square.
#include "cli/layout_reader.h"

namespace {

// Reads a picture in two passes. The first collects five rows of checked symbols and remembers the
// stream line of each, so that later errors can still name it. The second walks the cells in
// row-major order, meets each piece at its top or left end, writes its cell codes and marks its
// other cells as claimed. The caller's layout is written only after both passes succeed.
constexpr int MAX_KEPT = 8;   // characters kept of a line: enough to tell 4 symbols from more

// One line cut down to what the checks need; length may exceed the characters kept in text.
struct PictureLine {
    char text[MAX_KEPT];
    int length;   // characters on the line, trailing blanks and CR excluded
    int ended;    // 0 when the stream ended before any character of this line
};

int IsBlank(int ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

// Reads one line; its length counts every character, only the first MAX_KEPT are kept.
PictureLine ReadLine(std::FILE *in) {
    PictureLine line = {{}, 0, 0};
    int total = 0;    // characters read, blanks included
    int ch;
    while ((ch = std::fgetc(in)) != EOF && ch != '\n') {
        if (total < MAX_KEPT) line.text[total] = static_cast<char>(ch);
        ++total;
        // Only a non-blank moves length forward, so trailing blanks drop out while inner ones
        // count: "|@@| " followed by CR has length 4, and "* *" has length 3.
        if (!IsBlank(ch)) line.length = total;
    }
    // An empty line that ends in a line feed counts as a line; only end of file with nothing
    // before it does not.
    line.ended = total > 0 || ch == '\n';
    return line;
}

// Returns 0, the reader's failure result, so that a check can fill error and leave in one
// statement.
int Fail(LayoutError &error, int line, int column, const std::string &message) {
    error = {line, column, message};
    return 0;
}

std::string Quoted(char ch) {
    if (ch >= 0x21 && ch <= 0x7e) return std::string("'") + ch + "'";
    char buffer[16];
    // The cast keeps a negative char from being widened with its sign, which would print more than
    // two hex digits.
    std::snprintf(buffer, sizeof buffer, "byte 0x%02x", static_cast<unsigned char>(ch));
    return buffer;
}

int IsSymbol(char ch) { return ch == '.' || ch == '*' || ch == '|' || ch == '-' || ch == '@'; }

}  // namespace

int ReadLayoutPicture(std::FILE *in, LayoutGrid &layout, LayoutError &error) {
    char symbols[BOARD_ROWS][BOARD_COLUMNS];
    int lineOf[BOARD_ROWS];   // stream line of each picture row
    int lineNumber = 0;
    int row = 0;
    while (row < BOARD_ROWS) {
        PictureLine line = ReadLine(in);
        ++lineNumber;
        if (!line.ended)
            return Fail(error, lineNumber, 1,
                        row == 0 ? "no layout: 5 lines of 4 symbols expected"
                                 : "the layout ends after " + std::to_string(row) + " of 5 lines");
        // Once the first row is in, a blank line is no longer skipped and fails below as a line
        // with 0 symbols.
        if (row == 0 && line.length == 0) continue;   // leading blank line
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            if (column >= line.length)
                return Fail(error, lineNumber, column + 1,
                            "line has " + std::to_string(line.length) + " symbols, 4 expected");
            char ch = line.text[column];
            if (!IsSymbol(ch))
                return Fail(error, lineNumber, column + 1, "unknown symbol " + Quoted(ch) + ", expected one of . * | - @");
            symbols[row][column] = ch;
        }
        if (line.length > BOARD_COLUMNS)
            return Fail(error, lineNumber, BOARD_COLUMNS + 1, "line has more than 4 symbols");
        lineOf[row++] = lineNumber;
    }

    LayoutGrid grid{};
    bool claimed[BOARD_ROWS][BOARD_COLUMNS] = {};
    int pieces = 0;
    int bigSeen = 0;
    for (int r = 0; r < BOARD_ROWS; ++r) {
        for (int c = 0; c < BOARD_COLUMNS; ++c) {
            // Claimed cells belong to a piece already placed. Without the skip, the lower '|' of a
            // pair would look for a partner of its own. Four '|' in a column thus make two pieces,
            // and three leave the last one alone.
            if (claimed[r][c] || symbols[r][c] == '.') continue;
            const int cell = r * BOARD_COLUMNS + c;
            const int line = lineOf[r], column = c + 1;
            switch (symbols[r][c]) {
                case '*':
                    grid[cell] = Small;
                    break;
                case '|':
                    if (r + 1 >= BOARD_ROWS || symbols[r + 1][c] != '|')
                        return Fail(error, line, column, "lone '|': a vertical piece needs a '|' below it");
                    grid[cell] = VerticalTop;
                    grid[cell + BOARD_COLUMNS] = VerticalBottom;
                    claimed[r + 1][c] = true;
                    break;
                case '-':
                    if (c + 1 >= BOARD_COLUMNS || symbols[r][c + 1] != '-')
                        return Fail(error, line, column, "lone '-': a horizontal piece needs a '-' to its right");
                    grid[cell] = HorizontalLeft;
                    grid[cell + 1] = HorizontalRight;
                    claimed[r][c + 1] = true;
                    break;
                default: {   // '@'
                    // The claimed tests keep an '@' from borrowing cells of the first block. With
                    // that block in columns 2 and 3, an '@' to the left of its lower row is
                    // reported as broken, not as a second piece.
                    const bool whole = r + 1 < BOARD_ROWS && c + 1 < BOARD_COLUMNS && symbols[r][c + 1] == '@' &&
                                       symbols[r + 1][c] == '@' && symbols[r + 1][c + 1] == '@' &&
                                       !claimed[r][c + 1] && !claimed[r + 1][c] && !claimed[r + 1][c + 1];
                    if (whole && bigSeen) return Fail(error, line, column, "a second big piece: only one '@' block is allowed");
                    if (!whole) return Fail(error, line, column, "broken '@' block: the big piece is a 2 x 2 square of '@'");
                    bigSeen = 1;
                    grid[cell] = BigTopLeft;
                    grid[cell + 1] = BigTopRight;
                    grid[cell + BOARD_COLUMNS] = BigBottomLeft;
                    grid[cell + BOARD_COLUMNS + 1] = BigBottomRight;
                    claimed[r][c + 1] = claimed[r + 1][c] = claimed[r + 1][c + 1] = true;
                    break;
                }
            }
            // Counted once a piece, since claimed cells are skipped. The limit can be reached: the
            // big piece and 16 small ones would fill the 20 cells with 17 pieces.
            if (++pieces > MAX_LAYOUT_PIECES)
                return Fail(error, line, column, "more than 15 pieces");
        }
    }
    // No single cell is at fault, so the error points at the start of the first picture row.
    if (!bigSeen) return Fail(error, lineOf[0], 1, "no big piece: the layout needs one 2 x 2 '@' block");
    layout = grid;
    return 1;
}
