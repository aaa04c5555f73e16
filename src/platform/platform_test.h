// Test seams of the platform layer and a way to run the dialog without its modal loop. Used by
// the GUI tests only; nothing in the program's logic calls these.
#pragma once

#include <string>

#include "platform/platform.h"

// Message boxes go to handler instead of the screen (null: real boxes again).
using MessageBoxHandler = void (*)(const char *ansiText, const char *ansiTitle, int icon);
void SetMessageBoxHandler(MessageBoxHandler handler);

// AllocateMemory fails from the (count + 1)-th request on; -1: never fails.
void FailAllocationsAfter(int count);

// While set, StartThread fails (returns 0) without starting anything.
void FailThreadStartsForTest(int fail);

// File dialogs go to handler instead of the screen (null: real dialogs again): it receives the
// dialog's title and whether it saves, and fills path (size bytes) or returns 0 for a cancel.
using FileDialogHandler = int (*)(int save, const char *ansiTitle, char *path, int size);
void SetFileDialogHandler(FileDialogHandler handler);
// The folder the next file dialog starts in: that of the file last chosen in one ("" before any).
std::string FileDialogFolderForTest();

// While non-zero, every write of WriteFileAtomically (and of the settings file) fails with this
// errno after its temporary file was made, as on a full disk.
void FailFileWritesForTest(int errorNumber);

// Builds the dialog, delivers MSG_INITDIALOG and shows it, without a modal loop.
DialogHandle OpenDialogForTest(const DialogTemplate &dialogTemplate, DialogProc proc);
// 1 once EndDialog has been called for the dialog.
int DialogHasEnded(DialogHandle dialog);
// A real close request, as the caption's close button makes.
void RequestCloseForTest(DialogHandle dialog);
// Destroys the dialog's window (after it ended).
void DestroyDialogForTest(DialogHandle dialog);
// Handles pending events for about `milliseconds` (timers and cross-thread calls included).
void ProcessEventsForTest(int milliseconds);
// Text of a control as the user sees it, in UTF-8.
std::string ControlTextUtf8(DialogHandle dialog, int id);
std::string WindowCaptionUtf8(DialogHandle dialog);
// The pointer's screen position as the platform knows it: the last one delivered or placed (on
// the offscreen platform, where no real pointer exists, this is the pointer).
Point PointerPositionForTest();
// Every accessibility event the platform layer makes (the board's cells, the focus cell, the
// announcements) also goes to observer, whether or not a screen reader is active (Qt hands its
// update handler events only while one is); null: none.
class QAccessibleEvent;
using AccessibilityObserver = void (*)(QAccessibleEvent *event);
void SetAccessibilityObserverForTest(AccessibilityObserver observer);
// The clipboard's text.
std::string ClipboardTextForTest();
