// Fixture of the GUI tests: the real main dialog, opened on the offscreen platform with a private
// settings folder, message boxes recorded instead of shown, and helpers that send real input.
#pragma once

#include <QRgb>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "view/view_geometry.h"
#include "window/window_state.h"

class QWidget;

struct RecordedBox {
    std::string text;    // UTF-8
    std::string title;   // UTF-8
    int icon;            // BOX_NO_ICON or BOX_INFORMATION
};

class GuiTest : public ::testing::Test {
  protected:
    // A fresh HOME / XDG_CONFIG_HOME; settings written by WriteSettings() before the dialog opens.
    void SetUp() override;
    void TearDown() override;

    // Opens the dialog (SetUp does it unless openOnSetUp is false, for settings tests).
    void OpenDialog();
    // A real close request; the dialog must have ended afterwards.
    void CloseDialog();
    // Writes the settings file (raw bytes) before OpenDialog.
    void WriteSettingsFile(const std::string &contents);
    std::string ReadSettingsFile() const;
    std::string SettingsFilePath() const;

    // Real input. Control clicks go to the control's centre; view coordinates are relative to
    // the board view's top-left (viewRect.left, viewRect.top).
    void Click(int controlId);
    void PressAt(int viewX, int viewY);
    void MoveTo(int viewX, int viewY);
    void ReleaseAt(int viewX, int viewY);
    void KeyPress(int qtKey);
    // Delivers one MSG_TIMER with the id, as the timer would.
    void Tick(int timerId);
    void ProcessEvents(int milliseconds = 0);
    // Handles events until the solver's run has left Solving (bounded far beyond any search of the
    // tests, sanitizer builds included); false if it still runs.
    bool WaitWhileSolving();
    // A file dragged over the board and dropped there as a copy, as a file manager does it; the
    // window must accept it.
    void DropFile(const std::string &path);
    // Ctrl+V on the dialog, or on `target` after giving it the focus.
    void PressPaste(QWidget *target = nullptr);

    std::string Text(int controlId) const;   // UTF-8 as shown
    int Enabled(int controlId) const;
    int Checked(int controlId) const;
    std::string Caption() const;   // window caption, UTF-8

    bool openOnSetUp = true;
    std::string homeFolder;
    std::vector<RecordedBox> boxes;   // message boxes in the order shown
};

// View coordinates of the centre of a board cell.
int CellCentreX(int cell);
int CellCentreY(int cell);
// The drag direction of a mailbox step (STEP_UP ... STEP_RIGHT); DIR_NONE for any other step.
int DirectionOfStep(int step);

// Shift-JIS bytes as UTF-8 (to compare the tables with what is shown).
std::string ShiftJisToUtf8(const char *bytes);

// Puts UTF-8 text on the clipboard, as a user's copy leaves it.
void PutOnClipboard(const std::string &text);

// A platform colour (red in the low byte) as Qt's.
QRgb ToQRgb(Color color);

// The GUI tests' own search: solves layout under rules on this thread and, when it is solved,
// copies the solution into gameRecord as a solver run does (its path, solutionLength). The result.
int SolveIntoRecord(const LayoutGrid &layout, const RuleFlags &rules);
