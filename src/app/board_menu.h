// The board's context menu (a right click on the board; the Menu key or Shift+F10 while the board
// has the focus) in Edit and Play, its commands and their keys (Ctrl+O, Ctrl+S), and F1, which
// shows the keys.
#pragma once

#include <cstdint>
#include <string>

#include "window/window_state.h"

// Commands of the menu, delivered as MSG_COMMAND; beyond the dialog's control ids.
enum : int {
    ID_MENU_OPEN = 2001,   // Open layout...
    ID_MENU_SAVE,          // Save layout...
    ID_MENU_COPY,          // Copy layout: the one-line code
    ID_MENU_PASTE,         // Paste layout, as Ctrl+V
    ID_MENU_HOW_HARD,      // How hard is this?
    ID_MENU_HARDEST,       // Hardest layout of these pieces
    ID_MENU_RANDOM,        // A random layout of these pieces
    ID_MENU_HELP,          // Keys and how to play, as F1
};

// 1 while the menu and its commands are open to the user: Edit or Play, no hint search running,
// no piece held by the mouse or sliding back.
int BoardMenuAvailable();

void BoardContextMenu(DialogHandle dialog, std::intptr_t lParam);   // MSG_CONTEXTMENU
// Ctrl+O, Ctrl+S and F1 wherever the focus is. 1 when the key was one of them.
int BoardMenuKey(DialogHandle dialog, unsigned key, unsigned modifiers);

void OpenLayoutCommand(DialogHandle dialog);    // ID_MENU_OPEN, Ctrl+O
void SaveLayoutCommand(DialogHandle dialog);    // ID_MENU_SAVE, Ctrl+S
void CopyLayoutCommand(DialogHandle dialog);    // ID_MENU_COPY
void PasteLayoutCommand(DialogHandle dialog);   // ID_MENU_PASTE
void ShowKeys(DialogHandle dialog);             // F1

// The one-line code of a layout: its five picture rows joined by '/', as "|@@|/|@@|/|--|/|**|/*..*".
std::string LayoutCode(const LayoutGrid &layout);
