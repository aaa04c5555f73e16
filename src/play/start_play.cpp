// startLayout turned into the play model: the game record's piece ranges and board, and a new
// move record holding the start position.
#include "play/start_play.h"

#include "window/window_state.h"
#include "model/search_node.h"
#include "play/move_record.h"
#include "resources/dialog_template.h"

void StartPlay() {
    const PieceCounts counts = CountPieces(puzzle.startLayout);        // by anchor only
    LayoutToMailbox(puzzle.startLayout, gameRecord.board.workBoard);   // every code is copied as it is
    gameRecord.pieceRanges = RangesFromCounts(counts);

    gameRecord.nodeCount = 0;
    gameRecord.redoNodeCount = 0;
    gameRecord.stepCount = 0;
    ++gameRecord.generation;   // a new game
    puzzle.lastResult = 0;
    gameRecord.goalNode = NO_NODE;
    // A layout of more pieces than a node holds gets no record (the editor never makes one).
    if (!LayoutFitsNode(puzzle.startLayout)) return;
    RecordStart();
}
