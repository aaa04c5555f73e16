// Helpers of the solver-run tests: layouts from pictures and a bounded wait for a run's end.
#pragma once

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "layout_picture.h"


// Text with every "\r" removed (the platform shows and copies "\n" line ends).
std::string WithoutCarriageReturns(const std::string &text);

class SolveTest : public GuiTest {
  protected:
    // Clicks Solve and handles events until the mode has left Solving (generous bound; a run that
    // never ends fails the test). Every distinct text 1005 showed meanwhile goes to timeTexts.
    void SolveAndWait();
    // Handles events until the run has left Solving; false if the bound passed first.
    bool WaitWhileSolving();
    // Handles events while Solving until 1005 shows text; false if the run ended or time ran out.
    bool WaitForTimeText(const std::string &text);

    std::vector<std::string> timeTexts;
};
