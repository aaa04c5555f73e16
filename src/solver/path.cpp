// Path reconstruction. Every node's lastMoved is read, as the key of the move into it, before the
// node's own moveFrom overwrites it: the path is written from the start forwards.
#include "solver/path.h"

#include "solver/moves.h"
#include "solver/piece_geometry.h"
#include "solver/search_context.h"

namespace {

constexpr int NO_ORIGIN = 0;   // index 0 is a wall: names no square

// Cell of a board, Wall outside it, so that a bad `to` can never read out of bounds.
inline int At(const MailboxBoard &board, int index) {
    return index >= 0 && index < MAILBOX_CELLS ? board[index] : Wall;
}

int SamePlayingCells(const MailboxBoard &a, const MailboxBoard &b) {
    for (int m : cellToMailbox)
        if (a[m] != b[m]) return 0;
    return 1;
}

// 1 when the piece `code` with anchor `origin` on `before`, moved one square to `to` under rules,
// gives `after`.
int WholeMoveGives(const MailboxBoard &before, const MailboxBoard &after, int code, int origin, int to,
                   const RuleFlags &rules) {
    MoveBoard board;
    board.workBoard = before;
    board.activeRules = rules;
    return MovePiece(board, code, origin, to - origin, 1) && SamePlayingCells(board.workBoard, after);
}

}   // namespace

int FindMoveOrigin(const MailboxBoard &before, const MailboxBoard &after, int to, const RuleFlags &rules) {
    const int ch = At(after, to);
    if (!IsAnchorCode(ch)) return NO_ORIGIN;
    const int group = GroupOfKind(ch / 10);
    // Per direction the piece may have come from (above, below, the left, the right): its origin,
    // and the first rear cell it vacated by moving the opposite way.
    int candidates[STEP_DIRECTION_COUNT];
    int count = 0;
    for (int d = 0; d < STEP_DIRECTION_COUNT; ++d) {
        const int origin = to + DIRECTION_STEPS[d];
        const int rear = origin + REAR_OFFSETS[group][Opposite(static_cast<StepDirection>(d))][0];
        if (At(before, origin) == ch && At(after, rear) == Empty) candidates[count++] = origin;
    }
    if (count == 0) return NO_ORIGIN;
    if (count == 1) return candidates[0];
    // Pushing can leave a pushed piece of the same kind fitting too: keep the moved piece itself.
    for (int k = 0; k < count; ++k)
        if (WholeMoveGives(before, after, ch, candidates[k], to, rules)) return candidates[k];
    return candidates[0];
}

void LinkPath(SearchContext &s, NodeRef node, NodeRef child, const MailboxBoard &childBoard, int childKey) {
    // First pass: lay the next links from the start down to child.
    NodeRef start = node;
    NodeRef follower = child;
    for (int guard = 0; start != NO_NODE && guard < POOL_SLOTS; ++guard) {
        s.nodePool[start].next = follower;
        follower = start;
        if (s.nodePool[start].parent == NO_NODE) break;
        start = s.nodePool[start].parent;
    }

    // Second pass, from the start forwards, with two scratch boards taking turns.
    MailboxBoard boards[2] = {EmptyMailboxBoard(), EmptyMailboxBoard()};
    int current = 0;
    DecodeNode(boards[current], s.nodePool[start], s.pieceRanges);
    for (NodeRef at = start; at != child && at != NO_NODE;) {
        const NodeRef following = s.nodePool[at].next;
        const MailboxBoard *after;
        int key;
        if (following == child) {
            after = &childBoard;
            key = childKey;
        } else {
            DecodeNode(boards[1 - current], s.nodePool[following], s.pieceRanges);
            after = &boards[1 - current];
            key = s.nodePool[following].lastMoved;   // read before `following` is written
        }
        SearchNode &n = s.nodePool[at];
        if (key != 0) {
            n.moveFrom = static_cast<std::int8_t>(FindMoveOrigin(boards[current], *after, key, s.board.activeRules));
            n.moveTo = key;
        } else {
            n.moveFrom = 0;
            n.moveTo = 0;
        }
        current = 1 - current;
        at = following;
    }
}

void LinkSolutionPath(SearchContext &s) {
    SearchNode &goal = s.nodePool[s.goalNode];
    if (goal.parent != NO_NODE) {
        MailboxBoard goalBoard = EmptyMailboxBoard();
        DecodeNode(goalBoard, goal, s.pieceRanges);
        LinkPath(s, goal.parent, s.goalNode, goalBoard, goal.lastMoved);
    }
    goal.next = NO_NODE;
    goal.moveFrom = 0;
    goal.moveTo = 0;
}
