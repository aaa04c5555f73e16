// The settings file "vorelin/vorelin_quib.ini" under the application-data folder, section QUIB:
// Lang and each rule switch's key (Rule1, Rule2). Read once at start-up, written once at close.
#include "app/settings.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/open_layout.h"
#include "window/rule_controls.h"
#include "window/texts.h"
#include "window/window_state.h"

namespace {

constexpr const char *SETTINGS_FOLDER = "/vorelin";
constexpr const char *SETTINGS_FILE = "/vorelin_quib.ini";
constexpr const char *SECTION = "QUIB";
constexpr int VALUE_BUFFER = 3;        // so at most two characters of a value count
constexpr int WRITE_BUFFER = 16;       // "%d" of any int
constexpr int MESSAGE_BUFFER = 4096;   // a message with a whole path, as open_layout shows them

// The keys, their values and defaults, in the order they are read and written.
struct Setting {
    const char *key;
    int *value;
    int defaultValue;
};
constexpr int SETTING_COUNT = 1 + RULE_SWITCH_COUNT;

// Lang (0 English, otherwise Japanese), then each rule switch's key in the order of the rule table.
std::array<Setting, SETTING_COUNT> AllSettings() {
    std::array<Setting, SETTING_COUNT> all{};
    all[0] = {"Lang", &settings.language, 0};
    for (int s = 0; s < RULE_SWITCH_COUNT; ++s)
        all[1 + s] = {RULE_SWITCHES[s].settingsKey, RULE_CONTROLS[s].value, RULE_SWITCHES[s].defaultOn};
    return all;
}
const std::array<Setting, SETTING_COUNT> SETTINGS = AllSettings();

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
        if (setup.settingsPath[0] == '\0') {
            *setting.value = setting.defaultValue;
            continue;
        }
        char defaultText[WRITE_BUFFER];
        std::snprintf(defaultText, sizeof defaultText, "%d", setting.defaultValue);
        char text[VALUE_BUFFER];
        ReadIniString(setup.settingsPath, SECTION, setting.key, defaultText, text, sizeof text);
        text[VALUE_BUFFER - 1] = '\0';
        *setting.value = DecimalValue(text);
    }
}

void SaveSettings(DialogHandle dialog) {
    if (setup.settingsPath[0] == '\0') return;
    constexpr int count = sizeof SETTINGS / sizeof SETTINGS[0];
    char texts[count][WRITE_BUFFER];
    IniEntry entries[count];
    for (int i = 0; i < count; ++i) {
        std::snprintf(texts[i], sizeof texts[i], "%d", *SETTINGS[i].value);
        entries[i] = {SETTINGS[i].key, texts[i]};
    }
    const int error = WriteIniStrings(setup.settingsPath, SECTION, entries, count);
    if (error == 0) return;
    char message[MESSAGE_BUFFER];
    const std::string file = ShownFileName(setup.settingsPath);
    if (error == EWOULDBLOCK)
        std::snprintf(message, sizeof message, MessageText(MESSAGE_SETTINGS_LOCKED), file.c_str());
    else
        std::snprintf(message, sizeof message, MessageText(MESSAGE_SETTINGS_NOT_SAVED), file.c_str(),
                      std::strerror(error));
    ShowWarning(dialog, message);
}
