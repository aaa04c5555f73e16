// The board's own images: an empty cell and the goal panel.
#pragma once

#include "canvas.h"

// A recessed felt cell framed by the groove; size x size pixels.
Canvas DrawEmptyCell(int size, int groove, int seed);
// The pale goal panel with the word GOAL, framed like the cells; size x size pixels.
Canvas DrawGoalPanel(int size, int groove, int seed);
