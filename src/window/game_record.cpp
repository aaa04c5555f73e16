// The played game's record and the copy of a solution path into it.
#include "window/game_record.h"

#include "solver/search_context.h"

GameRecord gameRecord;

void ResetGameRecord(GameRecord &record) {
    record.pieceRanges = {0, 0, 0, 0, 0};
    record.nodeCount = 0;
    record.firstNode = NO_NODE;
    record.goalNode = NO_NODE;
    record.redoNodeCount = 0;
    record.currentNode = NO_NODE;
    record.stepTarget = NO_NODE;
    record.stepCount = 0;
    record.solutionLength = NO_SOLUTION;
    ++record.generation;
    record.board = MoveBoard{};
}

NodePath RecordPath(const GameRecord &record) {
    return NodePath{record.nodes, GAME_RECORD_SLOTS, record.firstNode, record.goalNode};
}

int TakeSolutionPath(GameRecord &record, const SearchContext &s) {
    int count = 0;
    // The walk ends after goalNode whatever that node's next holds; a search whose firstNode is
    // NO_NODE makes no pass at all.
    for (NodeRef n = s.firstNode; n != NO_NODE; n = n == s.goalNode ? NO_NODE : s.nodePool[n].next) {
        // Tested before the slot is written, so a path of exactly GAME_RECORD_SLOTS nodes still
        // fits. By the time it fails the old nodes are overwritten, which is why the count and
        // both ends are reset.
        if (count == GAME_RECORD_SLOTS) {
            record.nodeCount = 0;
            record.firstNode = record.goalNode = NO_NODE;
            return 0;
        }
        SearchNode &node = record.nodes[count];
        // The whole node is copied first, then its links are rewritten, because pool indices mean
        // nothing in the record: pool nodes 5, 90, 12 become slots 0, 1, 2 with parents NO_NODE,
        // 0, 1 and next 1, 2, NO_NODE.
        node = s.nodePool[n];
        node.parent = count == 0 ? NO_NODE : static_cast<NodeRef>(count - 1);
        node.next = n == s.goalNode ? NO_NODE : static_cast<NodeRef>(count + 1);
        ++count;
    }
    record.pieceRanges = s.pieceRanges;
    record.nodeCount = count;
    record.firstNode = count > 0 ? 0 : NO_NODE;
    record.goalNode = count > 0 ? static_cast<NodeRef>(count - 1) : NO_NODE;
    record.redoNodeCount = 0;
    record.solutionLength = s.solutionLength;
    record.board.activeRules = s.board.activeRules;   // playback moves the pieces as the search did
    return 1;
}

void ClearSteps(GameRecord &record) { record.stepCount = 0; }

void DropSolutionPath(GameRecord &record) { record.solutionLength = NO_SOLUTION; }
