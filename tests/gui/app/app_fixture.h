// Helpers of the window-shell tests: a step made on the boards, INI values of the settings file.
#pragma once

#include <string>

#include "gui_fixture.h"

class AppTest : public GuiTest {
  protected:
    // Moves the small piece at `from` to the empty cell `to` on both boards and records the move
    // with the rules as a pick would copy them.
    static void MoveSmallPiece(int from, int to);
    // Makes `layout` the start layout and starts a game on it with the Play button.
    void StartGameOn(const LayoutGrid &layout);
};

// The value of key in [section] of INI text; "<missing>" when absent.
std::string IniValue(const std::string &contents, const std::string &section, const std::string &key);
