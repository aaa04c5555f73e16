// The move primitives: one run of a piece moved (or tested) one square on a MoveBoard's
// workBoard, pushing the pieces in front when its activeRules.pushOthers is on. Every moved cell
// is logged for an exact undo.
#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/rules.h"

constexpr int MOVE_LOG_SIZE = 20;   // one piece move logs at most 19 cells

// A board to move pieces on, with the rules of the moves and the log of the cells they moved.
// Each owner has its own: a search (SearchContext), play's position, a test.
struct MoveBoard {
    MailboxBoard workBoard = EmptyMailboxBoard();   // walls set once; playing cells rewritten before each use
    RuleFlags activeRules = {1, 0};                 // rules copied when a search or a drag starts
    std::uint8_t movedFrom[MOVE_LOG_SIZE] = {};     // log: cell content at movedFrom[k] ...
    std::uint8_t movedTo[MOVE_LOG_SIZE] = {};       // ... went to movedTo[k]; MovePiece, UndoCellMoves
    int movedCount = 0;                             // entries of the log in use
};

// index: leading cell of a run; length 1 or 2; perform 0 tests only. Result 1 when the run can
// move (test) or has moved (perform), 0 when blocked.
int MoveUp(MoveBoard &b, int index, int length, int perform);
int MoveDown(MoveBoard &b, int index, int length, int perform);
int MoveLeft(MoveBoard &b, int index, int length, int perform);
int MoveRight(MoveBoard &b, int index, int length, int perform);

// Moves one run one square by step on b.workBoard and logs it.
void RecordCellMove(MoveBoard &b, int index, int length, int step);

// Takes back every logged cell move above savedCount, newest first.
void UndoCellMoves(MoveBoard &b, int savedCount);

// Whole-piece move of the piece with anchor code `code` at MailboxBoard index `anchor` by `step`:
// tests all its runs (perform 0) or performs them in order (perform 1). Result as the primitives.
int MovePiece(MoveBoard &b, int code, int anchor, int step, int perform);
