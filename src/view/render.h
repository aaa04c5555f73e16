// Drawing the whole board view into the back buffer.
#pragma once

// Repaints the view from the current state, then shows it (except in Edit while a piece is held,
// where the drag's tick shows it).
void RenderBoard();
