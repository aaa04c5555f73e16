// The board for screen readers, worked out from the state after each picture: 20 cells named
// "B4: small piece" or "B5: empty, goal" in the window's language, and, when the pieces on show
// differ from the last position told, "small piece to B5, 1 step". The last position told is
// the only thing kept: a drag's passing frames and a new game are not moves to speak of.
#include "view/board_speech.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/piece_shapes.h"
#include "resources/dialog_template.h"
#include "view/view_geometry.h"
#include "window/game_record.h"
#include "window/speech_texts.h"
#include "window/window_state.h"

namespace {

constexpr int MAX_TOLD_PIECES = 3;   // more pieces changed at once: a new layout, not a move

// The position the screen reader was last told of; window only.
struct ToldPosition {
    LayoutGrid layout;   // the pieces
    UiMode mode;         // the mode it was told in
    bool known;          // false before the first picture
};
ToldPosition told{{}, Edit, false};

bool IsGoalCell(int cell) {
    const int row = cell / BOARD_COLUMNS - GOAL_CELL / BOARD_COLUMNS;
    const int column = cell % BOARD_COLUMNS - GOAL_CELL % BOARD_COLUMNS;
    return row >= 0 && row < 2 && column >= 0 && column < 2;
}

void CellName(int cell, char *name, int size) {
    const int kind = puzzle.currentLayout[cell] / 10;
    const bool goal = kind == 0 && IsGoalCell(cell);
    std::snprintf(name, static_cast<std::size_t>(size), "%s: %s%s", SQUARE_NAMES[cell], KindSpeech(kind),
                  goal ? SpeechText(SPEECH_GOAL) : "");
}

// The squares of the piece anchored at cell, as "B4 C4 B5 C5".
std::string PieceSquares(int cell) {
    std::string squares;
    const PieceShape &shape = ShapeOfAnchor(puzzle.currentLayout[cell]);
    for (int i = 0; i < shape.partCount; ++i) {
        const int part = cell + shape.parts[i].row * BOARD_COLUMNS + shape.parts[i].column;
        if (part < 0 || part >= LAYOUT_CELLS) continue;
        if (!squares.empty()) squares += ' ';
        squares += SQUARE_NAMES[part];
    }
    return squares;
}

// The pieces now anchored where none of their kind was; empty when too many changed for a move.
std::string MovedPieces() {
    std::string text;
    int moved = 0;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        const int code = puzzle.currentLayout[cell];
        if (!IsAnchorCode(code) || told.layout[cell] == code) continue;
        if (++moved > MAX_TOLD_PIECES) return std::string();
        char piece[ACCESSIBLE_NAME_FIELD];
        std::snprintf(piece, sizeof piece, SpeechText(SPEECH_MOVED), KindSpeech(code / 10), PieceSquares(cell).c_str());
        if (!text.empty()) text += SpeechText(SPEECH_JOIN);
        text += piece;
    }
    return text;
}

bool AtRest() { return drag.pickedCode == 0 && editDrag.pickedCode == 0 && !anim.undoAnimating && !anim.stepAnimating; }

}   // namespace

void TellBoardToScreenReader() {
    AccessibleCell cells[LAYOUT_CELLS];
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        CellName(cell, cells[cell].ansiName, ACCESSIBLE_NAME_FIELD);
        const int left = setup.viewRect.left + CellLeft(cell), top = setup.viewRect.top + CellTop(cell);
        cells[cell].rect = Rect{left, top, left + CELL_SIZE, top + CELL_SIZE};
    }
    const bool framed = dialogState.uiMode == Play || dialogState.uiMode == Solution || dialogState.uiMode == AutoPlay;
    SetBoardAccessibleCells(dialogState.mainDialog, SpeechText(SPEECH_BOARD), cells, BOARD_ROWS, BOARD_COLUMNS,
                            framed ? keyFocus.focusCell : -1);
    SetControlAccessibleName(dialogState.mainDialog, ID_REPORT, SpeechText(SPEECH_REPORT));

    if (!AtRest()) return;
    if (told.known && told.mode == dialogState.uiMode && framed && told.layout != puzzle.currentLayout) {
        const std::string moved = MovedPieces();
        if (!moved.empty()) {
            char steps[ACCESSIBLE_NAME_FIELD];
            std::snprintf(steps, sizeof steps, SpeechText(gameRecord.stepCount == 1 ? SPEECH_ONE_STEP : SPEECH_STEPS),
                          gameRecord.stepCount);
            AnnounceToScreenReader(dialogState.mainDialog, (moved + SpeechText(SPEECH_JOIN) + steps).c_str());
        }
    }
    told = ToldPosition{puzzle.currentLayout, dialogState.uiMode, true};
}
