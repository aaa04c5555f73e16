// The hint on show: whether the hint line holds one, and the marks of the move it names. Written
// by play/hint.cpp alone, on the window's thread; the view draws the marks from it.
#pragma once

#include "solver/hint_search.h"

struct HintMarks {
    int hintShown = 0;                  // the hint line shows a hint
    int hintCell = -1;                  // anchor cell of the piece the shown hint moves; -1 none
    int hintPath[HINT_PATH_MAX] = {};   // anchor cells the hinted piece passes, hintCell first
    int hintPathLength = 0;             // entries of hintPath; 0 while no hint names a move
};

extern HintMarks hintMarks;
