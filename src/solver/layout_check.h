// Whether a layout is a board the move rules can work on.
#pragma once

#include "model/board.h"

// 1 when every cell holds a valid code and every piece's cells carry exactly its kind's pattern
// (no lone 21, no half of a horizontal piece, no broken big piece).
int LayoutIsConsistent(const LayoutGrid &layout);
