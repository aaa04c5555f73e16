/*
 * Makes a game step without mouse input by changing the layout on show, the working board and the
 * game record in turn, starts games through the real Play button, and looks up single values in
 * INI text.
 */
#include "app_fixture.h"

#include <sstream>

#include "model/board.h"
#include "play/move_record.h"
#include "resources/dialog_template.h"
#include "solver/moves.h"
#include "window/window_view.h"
#include "editor/editor.h"
#include "window/layout_on_show.h"

void AppTest::MoveSmallPiece(int from, int to) {
    ASSERT_EQ(puzzle.currentLayout[from], Small);
    ASSERT_EQ(puzzle.currentLayout[to], Empty);
    LiftPieceOnShow(Small, from);
    PlacePieceOnShow(Small, to);
    // The working board has its own indexing, so cell numbers go through cellToMailbox; the layout
    // above takes them directly.
    gameRecord.board.workBoard[cellToMailbox[from]] = Empty;
    gameRecord.board.workBoard[cellToMailbox[to]] = Small;
    gameRecord.board.activeRules = RulesInForce();
    RecordMove(from, to);
    ShowControlsFromState(dialogState.mainDialog);   // as the routing does after the message that made the move
}

void AppTest::StartGameOn(const LayoutGrid &layout) {
    DefineLayout(layout);
    Click(ID_PLAY);
}

std::string IniValue(const std::string &contents, const std::string &section, const std::string &key) {
    std::istringstream lines(contents);
    std::string line, current;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The key must start the line and touch its "=", so "Rule1 = 0" is not found; the
            // first match wins.
            current = line.substr(1, line.size() - 2);
        } else if (current == section && line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "<missing>";
}
