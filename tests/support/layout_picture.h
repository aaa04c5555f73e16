// Layouts for tests and benchmarks, written as pictures: five rows of ". * | - @". A "|" pairs
// with the cell below, a "-" with the cell to its right, and "@" marks the top-left of the 2 x 2
// block. No checks: the pictures are the test's own.
#pragma once

#include <string>
#include <vector>

#include "model/board.h"

LayoutGrid LayoutFromPicture(const std::vector<std::string> &rows);
