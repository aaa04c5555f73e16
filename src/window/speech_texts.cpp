// The screen reader's words in English and Japanese. Written here in UTF-8; the build compiles a
// copy whose literals are in Shift-JIS (resources/generator/shift_jis_literals.cpp), as for texts.cpp.
#include "window/speech_texts.h"

#include "model/board.h"
#include "window/window_state.h"

namespace {

constexpr int SPEECH_FIELD = 32;   // bytes of one field, terminator included

// ORDER SpeechRow. Each row: English, Japanese.
constexpr char SPEECH_TABLE[SPEECH_ROW_COUNT][2][SPEECH_FIELD] = {
    {"Board", "盤面"},              // SPEECH_BOARD
    {"Report", "レポート"},         // SPEECH_REPORT
    {"empty", "空き"},              // SPEECH_EMPTY
    {", goal", "、ゴール"},         // SPEECH_GOAL
    {"small piece", "小駒"},        // SPEECH_SMALL
    {"vertical piece", "縦駒"},     // SPEECH_VERTICAL
    {"horizontal piece", "横駒"},   // SPEECH_HORIZONTAL
    {"big piece", "大駒"},          // SPEECH_BIG
    {"%s to %s", "%sを%sへ"},       // SPEECH_MOVED
    {", ", "、"},                   // SPEECH_JOIN
    {"%d steps", "%d手"},           // SPEECH_STEPS
    {"1 step", "1手"},              // SPEECH_ONE_STEP
};
static_assert(sizeof SPEECH_TABLE / sizeof SPEECH_TABLE[0] == SPEECH_ROW_COUNT, "one row per SpeechRow");
static_assert(SPEECH_BIG - SPEECH_SMALL == BigPiece - SmallPiece, "the kinds' names in PieceKind order");

}   // namespace

const char *SpeechText(int row) {
    if (row < 0 || row >= SPEECH_ROW_COUNT) return "";
    return SPEECH_TABLE[row][settings.language == 0 ? 0 : 1];
}

const char *KindSpeech(int kind) {
    if (kind < SmallPiece || kind > BigPiece) return SpeechText(SPEECH_EMPTY);
    return SpeechText(SPEECH_SMALL + kind - SmallPiece);
}
