// Marks drawn over the board for keyboard play and the hint: the focus frame, the marker of a
// piece held from the keyboard, and the hint's ring on the piece to move, its path with an
// arrowhead and the piece's outline where it stops.
#pragma once

void DrawBoardMarks();
// 1 when the state now asks for other marks than the last drawing showed (a hint forgotten by a
// rule switch, a frame moved or hidden): the routing then draws the board again.
int BoardMarksOutOfDate();
