// Fixture of the tests of keyboard play, the hint and fast drags (here) and of the window's aids
// (tests/gui/aids: the focus, the board's marks, the report that follows the playback): real key
// events, relative pointer motion and the keyboard focus of the board view.
#pragma once

#include <string>

#include "play_fixture.h"

class AidsTest : public PlayTest {
  protected:
    // A game of the classic layout in Play under the rules (0/1 each).
    void StartClassic(int continuous, int push);
    // A real key press and release on the dialog, with modifiers (Qt::KeyboardModifiers).
    void Key(int qtKey, int qtModifiers = 0);
    // A click on the label strip above the board: the view takes the focus, no piece is picked.
    void FocusBoard();
    // Arrow keys until the focus frame is on `cell`.
    void FrameTo(int cell);
    // Presses H and handles events until the hint's search has reported back.
    void HintAndWait();
    // Handles events until the running hint's search has reported back (bounded).
    void WaitForHint();
    // The text the report box has selected ("" for none).
    std::string SelectedReportLine() const;
};

// The back buffer's pixel at (x, y), opaque.
QRgb ViewPixel(int x, int y);
