// The layout on show, puzzle.currentLayout, is written here and nowhere else. The editor shows the
// layout it defines after each change of it, play lifts and places the pieces of a move or a slide,
// playback shows a path's positions, and a new start (Edit, Play, Solve, start-up) shows the layout
// defined in Edit. Window thread only.
#pragma once

#include "model/board.h"

// The board shows `layout` whole.
void ShowLayout(const LayoutGrid &layout);
// The piece with anchor code `anchorCode` at `anchor` comes off the layout on show while it moves.
void LiftPieceOnShow(int anchorCode, int anchor);
// The piece with anchor code `anchorCode` lands on the layout on show at `anchor`.
void PlacePieceOnShow(int anchorCode, int anchor);
