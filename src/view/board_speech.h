// What a screen reader is told of the board: its cells by square and content, the focus frame's
// cell, and each move once the board is at rest.
#pragma once

// Hands the board's cells to the platform and announces a move made since the last call; after
// every picture of the view.
void TellBoardToScreenReader();
