// A piece set: the counts of vertical, horizontal and small pieces beside the one big piece (the
// cells left of the 20 are empty), and the rule combinations an analysis is run under.
#pragma once

#include <optional>
#include <vector>

#include "model/board.h"
#include "model/rules.h"

namespace analysis {

struct PieceSet {
    int vertical;
    int horizontal;
    int small;

    int Pieces() const { return 1 + vertical + horizontal + small; }
    int EmptyCells() const { return LAYOUT_CELLS - 4 - 2 * vertical - 2 * horizontal - small; }
    bool operator==(const PieceSet &) const = default;
};

// The classic layout's set: 4 vertical, 1 horizontal, 4 small.
constexpr PieceSet CLASSIC_SET = {4, 1, 4};

// 1 when the counts can form layouts the layout reader accepts (they fit the board, at most
// MAX_PIECES pieces); such a set may still have no layout (the pieces cannot tile it).
bool SetFitsBoard(const PieceSet &set);

// Every set that fits the board, vertical, then horizontal, then small counts ascending.
std::vector<PieceSet> SetsFittingBoard();

// The sets that an analysis of every set covers: those that fit the board, have layouts and at
// least two empty cells (with fewer, no piece but a small one can ever move, and the big piece
// never: every layout is a goal layout or unsolvable, and its own group).
std::vector<PieceSet> SetsWithMoves();

// The set of a layout: null when it is not one the reader accepts (no or more than one big
// piece, a torn piece, more than MAX_PIECES pieces).
std::optional<PieceSet> SetOfLayout(const LayoutGrid &layout);

// The rule combinations, numbered as model/rules.h numbers them for the solver's instances too.
constexpr int RULE_COMBINATIONS = ::RULE_COMBINATIONS;
constexpr unsigned ALL_RULES = (1u << RULE_COMBINATIONS) - 1;   // a selection of every combination

constexpr int RuleIndex(const RuleFlags &rules) { return RuleCombination(rules); }
constexpr RuleFlags RulesOfIndex(int index) { return RulesOfCombination(index); }
constexpr unsigned RuleBit(const RuleFlags &rules) { return 1u << RuleIndex(rules); }

}   // namespace analysis
