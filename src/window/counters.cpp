// The counter texts and the Play button's caption.
#include "window/counters.h"

#include <cstdio>

#include "window/window_state.h"
#include "window/texts.h"
#include "resources/dialog_template.h"

namespace {

constexpr int COUNTER_TEXT = 32;   // any "%d / %d" or seconds text with its terminator

}   // namespace

void ShowTimeCounter(DialogHandle dialog, std::uint64_t milliseconds) {
    char text[COUNTER_TEXT];
    // Both parts come from integer division, so the text is cut off and not rounded: 12345 ms
    // gives 12345 / 1000 = 12 and 12345 / 10 % 100 = 34, shown as "12.34". The %02d keeps the zero
    // in "1.05" for 1050 ms.
    std::snprintf(text, sizeof text, "%d.%02d", static_cast<int>(milliseconds / 1000),
                  static_cast<int>(milliseconds / 10 % 100));
    SetControlText(dialog, ID_TIME, text);
}

void ShowStepOfCounter(DialogHandle dialog, int step, int length) {
    char text[COUNTER_TEXT];
    std::snprintf(text, sizeof text, "%d / %d", step, length);
    SetControlText(dialog, ID_STEP_OF, text);
}

void ShowPlayStepsCounter(DialogHandle dialog, int steps) {
    char text[COUNTER_TEXT];
    std::snprintf(text, sizeof text, "%d", steps);
    SetControlText(dialog, ID_PLAY_STEPS, text);
}

void ShowPlayCaption(DialogHandle dialog) {
    // Reads stepCount at the moment of the call, so a caller changes the count first.
    SetControlText(dialog, ID_PLAY, RowText(gameRecord.stepCount != 0 ? ROW_RESTART : ROW_PLAY));
}
