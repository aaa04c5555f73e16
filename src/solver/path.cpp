// Path reconstruction. Every node's lastMoved is read, as the key of the move into it, before the
// node's own moveFrom overwrites it: the path is written from the start forwards.
#include "solver/path.h"

#include <cstring>

#include "solver/moves.h"
#include "solver/piece_geometry.h"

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

// 1 when the piece `code` with anchor `origin` on `before`, moved one square to `to` with the
// rules in force, gives `after`. workBoard and the moved-cell log are restored afterwards.
int WholeMoveGives(const MailboxBoard &before, const MailboxBoard &after, int code, int origin, int to) {
    const MailboxBoard savedBoard = workBoard;
    std::uint8_t savedFrom[MOVE_LOG_SIZE], savedTo[MOVE_LOG_SIZE];
    std::memcpy(savedFrom, movedFrom, sizeof savedFrom);
    std::memcpy(savedTo, movedTo, sizeof savedTo);
    const int savedCount = movedCount;

    workBoard = before;
    movedCount = 0;   // one piece move needs at most 19 of the 20 entries
    const int gives = MovePiece(code, origin, to - origin, 1) && SamePlayingCells(workBoard, after);

    workBoard = savedBoard;
    std::memcpy(movedFrom, savedFrom, sizeof savedFrom);
    std::memcpy(movedTo, savedTo, sizeof savedTo);
    movedCount = savedCount;
    return gives;
}

}   // namespace

int FindMoveOrigin(const MailboxBoard &before, const MailboxBoard &after, int to) {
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
        if (WholeMoveGives(before, after, ch, candidates[k], to)) return candidates[k];
    return candidates[0];
}

void LinkPath(NodeRef node, NodeRef child, const MailboxBoard &childBoard, int childKey) {
    // First pass: lay the next links from the start down to child.
    NodeRef start = node;
    NodeRef follower = child;
    for (int guard = 0; start != NO_NODE && guard < POOL_SLOTS; ++guard) {
        nodePool[start].next = follower;
        follower = start;
        if (nodePool[start].parent == NO_NODE) break;
        start = nodePool[start].parent;
    }

    // Second pass, from the start forwards, with two scratch boards taking turns.
    MailboxBoard boards[2] = {EmptyMailboxBoard(), EmptyMailboxBoard()};
    int current = 0;
    DecodeNode(boards[current], nodePool[start], pieceRanges);
    for (NodeRef at = start; at != child && at != NO_NODE;) {
        const NodeRef following = nodePool[at].next;
        const MailboxBoard *after;
        int key;
        if (following == child) {
            after = &childBoard;
            key = childKey;
        } else {
            DecodeNode(boards[1 - current], nodePool[following], pieceRanges);
            after = &boards[1 - current];
            key = nodePool[following].lastMoved;   // read before `following` is written
        }
        SearchNode &n = nodePool[at];
        if (key != 0) {
            n.moveFrom = static_cast<std::int8_t>(FindMoveOrigin(boards[current], *after, key));
            n.moveTo = key;
        } else {
            n.moveFrom = 0;
            n.moveTo = 0;
        }
        current = 1 - current;
        at = following;
    }
}

void LinkSolutionPath() {
    SearchNode &goal = nodePool[goalNode];
    if (goal.parent != NO_NODE) {
        MailboxBoard goalBoard = EmptyMailboxBoard();
        DecodeNode(goalBoard, goal, pieceRanges);
        LinkPath(goal.parent, goalNode, goalBoard, goal.lastMoved);
    }
    goal.next = NO_NODE;
    goal.moveFrom = 0;
    goal.moveTo = 0;
}
