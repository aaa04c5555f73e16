// Reads a layout picture: 5 lines of 4 symbols from ". * | - @", as the report draws a layout.
#pragma once

#include <cstdio>
#include <string>

#include "model/board.h"

// Where a picture is wrong: 1-based line and column of the stream, and what is wrong there.
struct LayoutError {
    int line;
    int column;
    std::string message;
};

constexpr int MAX_LAYOUT_PIECES = 15;   // pieces a search node holds

// Reads from `in` up to the fifth picture line; leading blank lines are skipped, CR LF is
// accepted, trailing blanks are ignored, and nothing after the fifth line is read. On success
// fills layout with cell codes and returns 1; otherwise fills error and returns 0.
int ReadLayoutPicture(std::FILE *in, LayoutGrid &layout, LayoutError &error);
