// The board's own images: an empty cell and the goal panel.
#pragma once

#include "canvas.h"

// A recessed felt cell framed by the groove; size x size pixels at 1x, each drawn as scale x scale.
Canvas DrawEmptyCell(int size, int groove, int seed, int scale);
// The pale goal panel with the word GOAL, framed like the cells; sized as the cell.
Canvas DrawGoalPanel(int size, int groove, int seed, int scale);
