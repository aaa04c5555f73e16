// Before a command changes the game: the running hint search ends first, so that the command finds
// the game's record and workBoard back in place and the search's answer never lands on another game.
#include "play/game_change.h"

#include "play/hint.h"
#include "play/keyboard_play.h"

void BeforeGameChange(GameChange change) {
    EndHintSearch();
    if (change == GAME_MOVE) return;
    ForgetHint();
    if (change == GAME_NEW) PutDownKeyboardPiece();
}
