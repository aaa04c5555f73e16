// The settings file: where it is, and the three values read at start-up and written at close.
#pragma once

// Builds setup.settingsPath under the application-data folder (creating its folder); leaves it empty
// when the path cannot be had or does not fit, so that the settings are skipped.
void LocateSettingsFile();
// language, continuousMovement and pushOthers from the file, or their defaults.
void LoadSettings();
// Writes the three values back; nothing when setup.settingsPath is empty. Failures are ignored.
void SaveSettings();

// The decimal conversion the values are read with: leading blanks, an optional sign, digits;
// text without digits gives 0.
int DecimalValue(const char *text);
