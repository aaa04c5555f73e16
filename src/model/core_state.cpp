// The core's program-wide values, defined in one place; core_state.h says what each one holds.
#include "model/core_state.h"

// Starts the shared state empty: null tables, zero counters, NO_NODE and NO_SOLUTION for nothing
// found, with continuous movement on and pushing off.
static_assert(std::atomic<int>::is_always_lock_free, "the SIGINT handler stores to cancelRequested");

// The walls must be set here, because LayoutToMailbox and DecodeNode write only the playing cells.
MailboxBoard workBoard = EmptyMailboxBoard();
RuleFlags activeRules = {1, 0};
std::uint8_t movedFrom[MOVE_LOG_SIZE];
std::uint8_t movedTo[MOVE_LOG_SIZE];
int movedCount = 0;

SearchNode *nodePool = nullptr;
PieceRanges pieceRanges = {0, 0, 0, 0, 0};
int nodeCount = 0;
NodeRef firstNode = NO_NODE;
NodeRef goalNode = NO_NODE;

NodeRef *levelList[2] = {nullptr, nullptr};
int levelFill[2] = {0, 0};
int levelRead[2] = {0, 0};
int currentLevel = 0;
int nextLevel = 1;
std::uint64_t *storeIndex = nullptr;
int solutionLength = NO_SOLUTION;
std::atomic<int> cancelRequested{0};
