// Shared set-up of the solver tests: the tests' search and its memory for the whole suite, layouts built from
// pictures, and the squares of a linked path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_picture.h"
#include "solver/search_context.h"
#include "solver/solver.h"

// The solver tests' one search, whose memory SolverMemory obtains for each suite.
extern SearchContext search;

// Obtains the search's memory before the suite's first test and frees it after the last.
class SolverMemory : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(AllocateSolverMemory(search, nullptr, nullptr), 1); }
    static void TearDownTestSuite() { FreeSolverMemory(search); }
    void SetUp() override { search.cancelRequested = 0; }

    // An empty store and empty level lists for the layout's pieces, with the layout on workBoard
    // and the rules active: the state a search is in just before it stores its start position.
    static void EmptySearchFor(const LayoutGrid &layout, const RuleFlags &rules);
};


// The single-square moves of the search's linked path from firstNode to goalNode as "B4 B5" strings.
std::vector<std::string> PathMoves();

// The same path grouped into steps under continuous movement: "C5 C4 D4" for one piece's run.
std::vector<std::string> PathSteps(int continuous);
