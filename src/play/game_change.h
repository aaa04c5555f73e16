// The one rule for commands while a hint's search runs: every command that changes the game (a
// new game or mode, the rules, the position or the record) first calls BeforeGameChange, which
// cancels the search without waiting for it (its answer is then dropped); none is refused. What
// else goes with the hint depends on what the command changes.
#pragma once

// What a command is about to change.
enum GameChange : int {
    GAME_MOVE,    // the position or the record (a drag, a keyboard move, Undo, Redo): a shown hint
                  // goes only once the position changes
    GAME_RULES,   // a rule switch: a shown hint was found under the old rules and goes
    GAME_NEW,     // a new game or mode (Edit, Play, Solver, paste, drop, open) or the close: a shown
                  // hint and a piece held from the keyboard go
};

// Called by each such command's handler before it touches the game. Counts a new generation of
// the game (gameRecord.generation), cancels a running hint search, and lets go of what the change
// makes stale.
void BeforeGameChange(GameChange change);
