// The one writer of the layout on show (see layout_on_show.h).
#include "window/layout_on_show.h"

#include "model/piece_shapes.h"
#include "window/window_state.h"

void ShowLayout(const LayoutGrid &layout) { puzzle.currentLayout = layout; }

void LiftPieceOnShow(int anchorCode, int anchor) { ErasePiece(puzzle.currentLayout, anchorCode, anchor); }

void PlacePieceOnShow(int anchorCode, int anchor) { WritePiece(puzzle.currentLayout, anchorCode, anchor); }
