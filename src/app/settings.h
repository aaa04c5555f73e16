// The settings file: where it is, and the three values read at start-up and written at close.
#pragma once

#include "platform/platform.h"

// Builds setup.settingsPath under the application-data folder (creating its folder); leaves it empty
// when the path cannot be had or does not fit, so that the settings are skipped.
void LocateSettingsFile();
// language, continuousMovement and pushOthers from the file, or their defaults.
void LoadSettings();
// Writes the three values back, at once; nothing when setup.settingsPath is empty. When they
// cannot be written (the lock held elsewhere for 2 s, or a failed write), a warning box names the
// file and the reason.
void SaveSettings(DialogHandle dialog);

// The decimal conversion the values are read with: leading blanks, an optional sign, digits;
// text without digits gives 0.
int DecimalValue(const char *text);
