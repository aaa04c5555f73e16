// startLayout turned into the play model: piece counts and ranges, workBoard, and a new move
// record holding the start position.
#include "play/start_play.h"

#include "app/app_state.h"
#include "app/counters.h"
#include "model/search_node.h"
#include "play/move_record.h"
#include "resources/dialog_template.h"

void StartPlay() {
    smallCount = verticalCount = horizontalCount = bigCount = 0;
    for (int cell = 0; cell < LAYOUT_CELLS; ++cell) {
        int code = startLayout[cell];
        switch (code) {   // counted by anchor only; every code is copied as it is
        case Small: ++smallCount; break;
        case VerticalTop: ++verticalCount; break;
        case HorizontalLeft: ++horizontalCount; break;
        case BigTopLeft: ++bigCount; break;
        default: break;
        }
        workBoard[cellToMailbox[cell]] = code;
    }
    pieceRanges = RangesFromCounts(PieceCounts{smallCount, verticalCount, horizontalCount, bigCount, 0});

    nodeCount = 0;
    stepCount = 0;
    lastResult = 0;
    goalNode = NO_NODE;
    ShowPlayStepsCounter(mainDialog, 0);
    // A layout of more pieces than a node holds gets no record (the editor never makes one).
    if (!LayoutFitsNode(startLayout)) return;
    RecordMove(0, 0);
}
