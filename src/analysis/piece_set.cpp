// Which sets exist, and the set of a layout.
#include "analysis/piece_set.h"

#include "analysis/layout_space.h"

#include "model/piece_shapes.h"
#include "model/search_node.h"
#include "solver/layout_check.h"

namespace analysis {

// Sets are filtered in stages: arithmetic on the counts first, then a built LayoutSpace, which
// tells whether the pieces have a layout at all. SetOfLayout goes the other way and takes counts
// only from a layout that passed both checks.
bool SetFitsBoard(const PieceSet &set) {
    return set.vertical >= 0 && set.horizontal >= 0 && set.small >= 0 && set.EmptyCells() >= 0 &&
           set.Pieces() <= MAX_PIECES;
}

std::vector<PieceSet> SetsFittingBoard() {
    std::vector<PieceSet> sets;
    // The bounds are loose: v = 10 would already leave -4 empty cells, and SetFitsBoard drops it.
    for (int v = 0; 2 * v <= LAYOUT_CELLS; ++v)
        for (int h = 0; 2 * h <= LAYOUT_CELLS; ++h)
            for (int s = 0; s <= LAYOUT_CELLS; ++s)
                if (SetFitsBoard({v, h, s})) sets.push_back({v, h, s});
    return sets;
}

std::vector<PieceSet> SetsWithMoves() {
    std::vector<PieceSet> sets;
    // The empty-cell test comes first because building a LayoutSpace costs far more.
    for (const PieceSet &set : SetsFittingBoard())
        if (set.EmptyCells() >= 2 && LayoutSpace(set).LayoutCount() > 0) sets.push_back(set);
    return sets;
}

std::optional<PieceSet> SetOfLayout(const LayoutGrid &layout) {
    if (!LayoutIsConsistent(layout) || !LayoutFitsNode(layout)) return std::nullopt;
    const PieceCounts counts = CountPieces(layout);
    if (counts.big != 1) return std::nullopt;
    return PieceSet{counts.vertical, counts.horizontal, counts.small};
}

}   // namespace analysis
