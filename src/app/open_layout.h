// Layouts brought in from outside the editor: a file named on the command line or dropped on the
// window, and a layout picture pasted from the clipboard. Each goes through the picture reader of
// quib-solve; a fault is shown in a message box with the reader's own message.
#pragma once

#include <string>

#include "window/window_state.h"

// The file start-up opens (null: none, the classic layout). Kept, not copied: argv outlives the
// dialog.
void SetLayoutFileArgument(const char *path);

// Start-up: startLayout := the argument's layout. A file that cannot be read or holds no valid
// layout is reported and startLayout stays as it is.
void OpenLayoutArgument(DialogHandle dialog);

// Ctrl+V in Edit, Play or Solution: a valid picture on the clipboard becomes startLayout and a new
// game starts on it, as the Play button would; otherwise a message and nothing changes.
void PasteLayout(DialogHandle dialog);

// A file dropped on the window or opened from the board's menu, in the same modes: opened as the
// argument is, then a new game.
// Refused without a word while solving or playing back automatically.
void OpenDroppedLayout(DialogHandle dialog, const char *path);

// A file's path as messages show it: as given, control characters as '?', a long one without its middle.
std::string ShownFileName(const char *path);
