// The board's context menu and the commands behind it that write a layout out: to a file (as a
// picture with its Rule line, replaced atomically) or to the clipboard (as a one-line code). The
// menu is built in the window's language each time it opens; a chosen item comes back as a command
// through the routing table.
#include "app/board_menu.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/layout_analysis.h"
#include "app/open_layout.h"
#include "play/game_change.h"
#include "play/hint.h"
#include "report/report.h"
#include "resources/dialog_template.h"
#include "view/view_geometry.h"
#include "window/texts.h"

namespace {

constexpr int CHOSEN_PATH = 4096;                    // bytes of a path a file dialog gives (the system's PATH_MAX)
constexpr int MESSAGE_BUFFER = 4096;                 // a message with a whole path, as open_layout shows them
constexpr const char *LAYOUT_SUFFIX = "quib";        // a saved layout's suffix when the name has none
constexpr unsigned KEY_OPEN = 'O', KEY_SAVE = 'S';   // with Ctrl

// ORDER of the menu, top to bottom: each command and its text; id 0 a separator.
struct MenuRow {
    int id;
    int row;
};
const MenuRow MENU_ROWS[] = {
    {ID_MENU_OPEN, ROW_MENU_OPEN},
    {ID_MENU_SAVE, ROW_MENU_SAVE},
    {0, 0},
    {ID_MENU_COPY, ROW_MENU_COPY},
    {ID_MENU_PASTE, ROW_MENU_PASTE},
    {0, 0},
    {ID_MENU_HOW_HARD, ROW_MENU_HOW_HARD},
    {ID_MENU_HARDEST, ROW_MENU_HARDEST},
    {ID_MENU_RANDOM, ROW_MENU_RANDOM},
    {0, 0},
    {ID_MENU_HELP, ROW_MENU_HELP},
};
constexpr int MENU_ITEMS = sizeof MENU_ROWS / sizeof MENU_ROWS[0];

// The screen point of a right click; false when it lies outside the board view.
bool ClickOnView(std::intptr_t lParam, Point &screen) {
    screen = {PointX(lParam), PointY(lParam)};
    const Point client = ClientToScreen(0, 0);
    const int x = screen.x - client.x - setup.viewRect.left, y = screen.y - client.y - setup.viewRect.top;
    return x >= 0 && y >= 0 && x < VIEW_WIDTH && y < VIEW_HEIGHT;
}

// From the keyboard the menu opens at the centre of the framed cell.
Point FocusCellOnScreen() {
    return ClientToScreen(setup.viewRect.left + CellLeft(keyFocus.focusCell) + CELL_SIZE / 2,
                          setup.viewRect.top + CellTop(keyFocus.focusCell) + CELL_SIZE / 2);
}

}   // namespace

int BoardMenuAvailable() {
    return (dialogState.uiMode == Edit || dialogState.uiMode == Play) && !HintSearchRunning() && drag.pickedCode == 0 &&
           !anim.undoAnimating;
}

void BoardContextMenu(DialogHandle dialog, std::intptr_t lParam) {
    if (!BoardMenuAvailable()) return;
    Point at{};
    if (lParam == CONTEXT_MENU_FROM_KEYBOARD) at = FocusCellOnScreen();
    else if (!ClickOnView(lParam, at)) return;
    if (AnalysisRunning()) {   // the menu ends a running analysis; the line is the mode's again
        CancelAnalysis();
        SetControlText(dialog, ID_HINT, RowText(dialogState.uiMode == Edit ? ROW_HINT_EDIT : ROW_HINT_PLAY));
    }
    MenuItem items[MENU_ITEMS];
    for (int i = 0; i < MENU_ITEMS; ++i) items[i] = {MENU_ROWS[i].id, MENU_ROWS[i].id ? RowText(MENU_ROWS[i].row) : ""};
    ShowPopupMenu(dialog, items, MENU_ITEMS, at.x, at.y);
}

int BoardMenuKey(DialogHandle dialog, unsigned key, unsigned modifiers) {
    if (key == KEY_F1 && modifiers == 0) {
        ShowKeys(dialog);
        return 1;
    }
    if (modifiers != KEYMOD_CONTROL) return 0;
    switch (key) {
    case KEY_OPEN: OpenLayoutCommand(dialog); return 1;
    case KEY_SAVE: SaveLayoutCommand(dialog); return 1;
    default: return 0;
    }
}

void OpenLayoutCommand(DialogHandle dialog) {
    if (!BoardMenuAvailable()) return;
    CancelAnalysis();
    char path[CHOSEN_PATH];
    if (!ChooseOpenFile(dialog, RowText(ROW_OPEN_TITLE), RowText(ROW_LAYOUT_FILTER), path, sizeof path)) return;
    if (!BoardMenuAvailable()) return;   // the dialog's own loop ran messages meanwhile
    BeforeGameChange(GAME_NEW);          // clears a hint on show, puts down a piece held from the keys
    OpenDroppedLayout(dialog, path);
}

void SaveLayoutCommand(DialogHandle dialog) {
    if (!BoardMenuAvailable()) return;
    // What is on show when the command is given is what is saved.
    std::string picture;
    AppendLayoutPicture(picture, puzzle.currentLayout, RulesInForce(), "\n");
    char path[CHOSEN_PATH];
    if (!ChooseSaveFile(dialog, RowText(ROW_SAVE_TITLE), RowText(ROW_LAYOUT_FILTER), LAYOUT_SUFFIX, path, sizeof path))
        return;
    const int error = WriteFileAtomically(path, picture.data(), picture.size());
    if (error == 0) return;
    char message[MESSAGE_BUFFER];
    std::snprintf(message, sizeof message, MessageText(MESSAGE_CANNOT_SAVE), ShownFileName(path).c_str(),
                  std::strerror(error));
    ShowWarning(dialog, message);
}

std::string LayoutCode(const LayoutGrid &layout) {
    std::string code;
    AppendLayoutPicture(code, layout, RuleFlags{}, "/");
    code.resize(BOARD_ROWS * (BOARD_COLUMNS + 1) - 1);   // the rows and the slashes between them
    return code;
}

void CopyLayoutCommand(DialogHandle dialog) {
    if (!BoardMenuAvailable()) return;
    if (SetClipboardText(LayoutCode(puzzle.currentLayout).c_str()))
        ShowInformation(dialog, MessageText(MESSAGE_COPIED));
}

void PasteLayoutCommand(DialogHandle dialog) {
    if (!BoardMenuAvailable()) return;
    BeforeGameChange(GAME_NEW);   // clears a hint on show, puts down a piece held from the keys
    PasteLayout(dialog);
}

void ShowKeys(DialogHandle dialog) {
    if (drag.pickedCode != 0) return;   // a drag holds the pointer, which a box would leave confined
    ShowInformation(dialog, MessageText(MESSAGE_KEYS));
}
