// Every caption and message in English and Japanese (Shift-JIS), and the language switch.
#pragma once

#include "window/window_state.h"

constexpr int TEXT_FIELD = 40;      // bytes of one caption field, terminator included
constexpr int CAPTION_FIELD = 50;   // bytes of one window-caption field

// Rows of the TextTable.
enum TextRow : int {
    ROW_MENU = 0,
    ROW_EDIT,
    ROW_PLAY,
    ROW_RESTART,
    ROW_SOLVER,
    ROW_CANCEL,
    ROW_SEC,
    ROW_SOLUTION,
    ROW_TOP,
    ROW_STEP_BACK,
    ROW_STEP_FORWARD,
    ROW_AUTO,
    ROW_PAUSE,
    ROW_STEPS,
    ROW_RULE,
    ROW_RULE1,
    ROW_RULE2,
    ROW_CLEAR,
    ROW_UNDO,
    ROW_COPY,
    ROW_HINT_EDIT,
    ROW_HINT_PLAY,
    ROW_TITLE,
    // The board's menu (a "\t" before the key that gives the same command) and its file dialogs.
    ROW_MENU_OPEN,
    ROW_MENU_SAVE,
    ROW_MENU_COPY,
    ROW_MENU_PASTE,
    ROW_MENU_HOW_HARD,
    ROW_MENU_HARDEST,
    ROW_MENU_RANDOM,
    ROW_OPEN_TITLE,
    ROW_SAVE_TITLE,
    ROW_LAYOUT_FILTER,
    ROW_MENU_HELP,
    TEXT_ROW_COUNT
};
constexpr int TEXT_ROWS = TEXT_ROW_COUNT;

// Message pairs.
enum MessageId : int {
    MESSAGE_CONGRATULATIONS = 0,
    MESSAGE_COPIED,
    MESSAGE_OVERFLOW,
    MESSAGE_UNSOLVABLE,
    MESSAGE_SOLVED,
    MESSAGE_CANCELED,
    MESSAGE_OUT_OF_MEMORY,
    // Layouts brought in from a file or the clipboard; formats with the reader's fault.
    MESSAGE_CANNOT_OPEN,       // %s file name, %s reason
    MESSAGE_FILE_FAULT,        // %s file name, %d line, %d column, %s what is wrong
    MESSAGE_CLIPBOARD_FAULT,   // %d line, %d column, %s what is wrong
    MESSAGE_CLIPBOARD_EMPTY,
    MESSAGE_CLIPBOARD_NO_ANSWER,   // the program owning the clipboard did not hand over its text
    // Hints from the current position.
    MESSAGE_HINT,
    MESSAGE_HINT_ONE_STEP,
    MESSAGE_HINT_UNSOLVABLE,
    MESSAGE_HINT_OVERFLOW,
    // Saving a layout.
    MESSAGE_CANNOT_SAVE,   // %s file name, %s reason
    // The analysis of a layout's pieces, in the hint line.
    MESSAGE_ANALYSING,
    MESSAGE_RANK,              // %d steps, %s percent, %s solvable layouts, %d the hardest's steps
    MESSAGE_RANK_ONE_STEP,     // the same, for one step
    MESSAGE_RANK_UNSOLVABLE,   // %s percent unsolvable, %s layouts
    MESSAGE_HARDEST,           // %d steps, %d which, %d of how many
    MESSAGE_RANDOM,            // %d steps
    MESSAGE_NONE_SOLVABLE,
    MESSAGE_NO_PIECE_SET,
    MESSAGE_ANALYSIS_FAILED,
    // F1: the keys.
    MESSAGE_KEYS,
    // A search that ran out of room, answered by the layout analysis, in the hint line.
    MESSAGE_OVERFLOW_ANALYSING,
    MESSAGE_FOUND_BY_ANALYSIS,   // %d steps
    // At close: the settings file could not be written.
    MESSAGE_SETTINGS_LOCKED,      // %s file name
    MESSAGE_SETTINGS_NOT_SAVED,   // %s file name, %s reason
    // Copy with no report in the box.
    MESSAGE_NOTHING_TO_COPY,
    MESSAGE_COUNT
};

extern const char TextTable[TEXT_ROWS][2][TEXT_FIELD];
extern const char CaptionTable[2][CAPTION_FIELD];

// Text of a row in the current language (any language but 0 counts as Japanese).
const char *RowText(int row);
// Message text in the current language; MESSAGE_SOLVED holds a "%d", the two hint moves two
// "%s" (the squares) and a "%d" (the steps left).
const char *MessageText(int message);

void ApplyLanguage(DialogHandle dialog);
void LanguageSwitch(DialogHandle dialog);   // ID_JAPANESE

// A message box titled with ROW_TITLE, with the information icon.
void ShowInformation(DialogHandle dialog, const char *text);
// The same with the warning icon: something the user brought in could not be taken.
void ShowWarning(DialogHandle dialog, const char *text);
