// Marks drawn over the board for keyboard play and the hint: the focus frame, the marker of a
// piece held from the keyboard and the marker of the piece a hint names.
#pragma once

void DrawBoardMarks();
