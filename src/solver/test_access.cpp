// The search's two test seams (test_access.h), at their values in the programs.
#include "solver/test_access.h"

std::uint64_t storeHashMultiplier = STORE_HASH_MULTIPLIER;
void (*searchNodeHookForTest)(const SearchContext &) = nullptr;
