// Fixture of the board menu's tests: opens the menu as a right click (or a key) does, chooses its
// items by their text, stands in for the file dialogs, and waits for an analysis to report back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "model/board.h"

class QMenu;

class MenuTest : public GuiTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A right click at a point of the view; returns the menu on show, or null.
    QMenu *RightClick(int viewX, int viewY);
    // Chooses the item with the text of `row` from the menu a right click on the board opens.
    // False when no menu opened or it has no such item.
    bool Choose(int row);
    // Waits (bounded) until no analysis runs; false if one still does.
    bool WaitForAnalysis();
    // Puts a five-line picture on the clipboard and pastes it: a new game on it, in Play.
    void PasteLayoutPicture(const LayoutGrid &layout);
    void SetRules(int continuous, int push);
    std::string Hint() const;   // the hint line, UTF-8

    std::string WriteFile(const std::string &name, const std::string &contents) const;
    static std::string ReadFile(const std::string &path);

    std::filesystem::path fileFolder;

  public:
    // The file the next file dialog chooses (empty: it is cancelled), and what the dialogs were asked.
    static std::string chosenFile;
    struct AskedDialog {
        int save;
        std::string title;    // UTF-8
        std::string folder;   // where the dialog starts
    };
    static std::vector<AskedDialog> askedDialogs;
};

// The menu's item texts, UTF-8, top to bottom (separators left out).
std::vector<std::string> MenuTexts(QMenu *menu);
// The five-line picture of a layout with its Rule line, as a saved layout holds it.
std::string PictureOf(const LayoutGrid &layout, int continuous, int push);
