// The screen reader's words in English and Japanese (Shift-JIS).
#include "window/speech_texts.h"

#include "model/board.h"
#include "window/window_state.h"

namespace {

constexpr int SPEECH_FIELD = 32;   // bytes of one field, terminator included

// ORDER SpeechRow. Each row: English, Japanese.
constexpr char SPEECH_TABLE[SPEECH_ROW_COUNT][2][SPEECH_FIELD] = {
    {"Board", "\x94\xD5\x96\xCA"},           // SPEECH_BOARD: 盤面
    {"Report", "\x83\x8C\x83|\x81[\x83g"},   // SPEECH_REPORT: レポート
    {"empty", "\x8B\xF3\x82\xAB"},           // SPEECH_EMPTY: 空き
    {", goal",
     "\x81"
     "A\x83S\x81[\x83\x8B"},               // SPEECH_GOAL: 、ゴール
    {"small piece", "\x8F\xAC\x8B\xEE"},   // SPEECH_SMALL: 小駒
    {"vertical piece",
     "\x8F"
     "c\x8B\xEE"},                              // SPEECH_VERTICAL: 縦駒
    {"horizontal piece", "\x89\xA1\x8B\xEE"},   // SPEECH_HORIZONTAL: 横駒
    {"big piece", "\x91\xE5\x8B\xEE"},          // SPEECH_BIG: 大駒
    {"%s to %s", "%s\x82\xF0%s\x82\xD6"},       // SPEECH_MOVED: %sを%sへ
    {", ",
     "\x81"
     "A"},                        // SPEECH_JOIN: 、
    {"%d steps", "%d\x8E\xE8"},   // SPEECH_STEPS: %d手
    {"1 step", "1\x8E\xE8"},      // SPEECH_ONE_STEP: 1手
};
static_assert(sizeof SPEECH_TABLE / sizeof SPEECH_TABLE[0] == SPEECH_ROW_COUNT, "one row per SpeechRow");
static_assert(SPEECH_BIG - SPEECH_SMALL == BigPiece - SmallPiece, "the kinds' names in PieceKind order");

}   // namespace

const char *SpeechText(int row) {
    if (row < 0 || row >= SPEECH_ROW_COUNT) return "";
    return SPEECH_TABLE[row][language == 0 ? 0 : 1];
}

const char *KindSpeech(int kind) {
    if (kind < SmallPiece || kind > BigPiece) return SpeechText(SPEECH_EMPTY);
    return SpeechText(SPEECH_SMALL + kind - SmallPiece);
}
