// The words a screen reader is told that the window never shows: the board's name and its cells'
// contents, the report box's name, and the announcement of a move; English and Japanese side by
// side, as the text tables hold them (Shift-JIS bytes once built).
#pragma once

enum SpeechRow : int {
    SPEECH_BOARD = 0,   // the board's table
    SPEECH_REPORT,      // the report box
    SPEECH_EMPTY,       // a cell without a piece
    SPEECH_GOAL,        // after an empty cell of the goal
    SPEECH_SMALL,       // ORDER PieceKind from here: the four kinds' names
    SPEECH_VERTICAL,
    SPEECH_HORIZONTAL,
    SPEECH_BIG,
    SPEECH_MOVED,      // %s a kind's name, %s its squares
    SPEECH_JOIN,       // between two moved pieces, and before the steps
    SPEECH_STEPS,      // %d steps made, or the step on show
    SPEECH_ONE_STEP,   // the same for one
    SPEECH_ROW_COUNT
};

// A row in the current language (any language but 0 counts as Japanese).
const char *SpeechText(int row);
// The name of a piece kind (SmallPiece .. BigPiece); the empty cell's word for any other.
const char *KindSpeech(int kind);
