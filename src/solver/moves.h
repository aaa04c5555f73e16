// The move primitives: one run of a piece moved (or tested) one square on workBoard, pushing the
// pieces in front when activeRules.pushOthers is on. Every moved cell is logged for an exact undo.
#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/core_state.h"
#include "model/rules.h"

// index: leading cell of a run; length 1 or 2; perform 0 tests only. Result 1 when the run can
// move (test) or has moved (perform), 0 when blocked.
int MoveUp(int index, int length, int perform);
int MoveDown(int index, int length, int perform);
int MoveLeft(int index, int length, int perform);
int MoveRight(int index, int length, int perform);

// Moves one run one square by step on workBoard and logs it.
void RecordCellMove(int index, int length, int step);

// Takes back every logged cell move above savedCount, newest first.
void UndoCellMoves(int savedCount);

// Whole-piece move of the piece with anchor code `code` at MailboxBoard index `anchor` by `step`:
// tests all its runs (perform 0) or performs them in order (perform 1). Result as the primitives.
int MovePiece(int code, int anchor, int step, int perform);
