// Layouts for tests and benchmarks, written as pictures: five rows of ". * | - @", placed by the
// program's own picture reader (a picture without the big piece is allowed). A picture the reader
// refuses ends the program with the reader's message: the pictures are the test's own.
#pragma once

#include <string>
#include <vector>

#include "model/board.h"

LayoutGrid LayoutFromPicture(const std::vector<std::string> &rows);
