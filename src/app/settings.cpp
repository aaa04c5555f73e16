// The settings file "vorelin/vorelin_quib.ini" under the application-data folder, section QUIB:
// Lang, Rule1, Rule2. Read once at start-up, written once at close.
#include "app/settings.h"

#include <cstdio>
#include <cstring>

#include "window/window_state.h"

namespace {

constexpr const char *SETTINGS_FOLDER = "/vorelin";
constexpr const char *SETTINGS_FILE = "/vorelin_quib.ini";
constexpr const char *SECTION = "QUIB";
constexpr int VALUE_BUFFER = 3;    // so at most two characters of a value count
constexpr int WRITE_BUFFER = 16;   // "%d" of any int

// The three keys, their values and defaults, in the order they are read and written.
struct Setting {
    const char *key;
    int *value;
    const char *defaultText;
};
const Setting SETTINGS[] = {
    {"Lang", &language, "0"},              // 0 English, otherwise Japanese
    {"Rule1", &continuousMovement, "1"},   // continuous movement on
    {"Rule2", &pushOthers, "0"},           // push off
};

// Appends text to the settings path; 0 (and an emptied path) when it does not fit.
int AppendToPath(const char *text) {
    std::size_t used = std::strlen(setup.settingsPath), more = std::strlen(text);
    if (used + more >= sizeof setup.settingsPath) {
        setup.settingsPath[0] = '\0';
        return 0;
    }
    std::memcpy(setup.settingsPath + used, text, more + 1);
    return 1;
}

}   // namespace

int DecimalValue(const char *text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    int sign = 1;
    if (*text == '+' || *text == '-') sign = *text++ == '-' ? -1 : 1;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > 2147483647LL) value = 2147483647LL;   // beyond int: held at the bound
    }
    return static_cast<int>(sign * value);
}

void LocateSettingsFile() {
    setup.settingsPath[0] = '\0';
    if (!GetAppDataFolder(setup.settingsPath, sizeof setup.settingsPath)) {
        setup.settingsPath[0] = '\0';
        return;
    }
    if (!AppendToPath(SETTINGS_FOLDER)) return;
    CreateFolder(setup.settingsPath);   // an existing folder or a failure is not reported
    AppendToPath(SETTINGS_FILE);
}

void LoadSettings() {
    for (const Setting &setting : SETTINGS) {
        char text[VALUE_BUFFER];
        if (setup.settingsPath[0] == '\0') std::snprintf(text, sizeof text, "%s", setting.defaultText);
        else ReadIniString(setup.settingsPath, SECTION, setting.key, setting.defaultText, text, sizeof text);
        text[VALUE_BUFFER - 1] = '\0';
        *setting.value = DecimalValue(text);
    }
}

void SaveSettings() {
    if (setup.settingsPath[0] == '\0') return;
    for (const Setting &setting : SETTINGS) {
        char text[WRITE_BUFFER];
        std::snprintf(text, sizeof text, "%d", *setting.value);
        WriteIniString(setup.settingsPath, SECTION, setting.key, text);
    }
}
