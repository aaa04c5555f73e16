// Before a command changes the game: the game's generation moves on and a running hint search is
// cancelled, so that its answer, found for the game as it was, is dropped when it arrives. Nothing
// waits: the search works on a copy of the position in a context of its own.
#include "play/game_change.h"

#include "play/hint.h"
#include "play/keyboard_play.h"
#include "window/game_record.h"

void BeforeGameChange(GameChange change) {
    ++gameRecord.generation;
    CancelHintSearch();
    if (change == GAME_MOVE) return;
    ForgetHint();
    if (change == GAME_NEW) PutDownKeyboardPiece();
}
