// Frames enumerated in order (big, then vertical, then horizontal anchors ascending), the colex
// tables of the small pieces' places and the frame hash.
#include "analysis/layout_space.h"

#include <immintrin.h>

#include <array>

namespace analysis {

namespace {

constexpr int MAX_FREE_CELLS = LAYOUT_CELLS - 4;   // beside the big piece
using PatternTable = std::array<std::vector<std::uint16_t>, MAX_FREE_CELLS + 1>;

// COLEX_RANK[m]: the rank of the bit pattern m among the patterns with as many bits, in
// ascending order (which is colex order). A prefix of the ascending order of 16-bit patterns
// holds exactly the patterns of fewer bits, so one table serves every number of free cells.
const std::vector<std::uint16_t> &ColexRank() {
    static const std::vector<std::uint16_t> table = [] {
        std::vector<std::uint16_t> rank(1u << MAX_FREE_CELLS);
        std::array<std::uint16_t, MAX_FREE_CELLS + 1> next{};
        for (std::uint32_t m = 0; m < rank.size(); ++m) rank[m] = next[__builtin_popcount(m)]++;
        return rank;
    }();
    return table;
}

// PATTERNS[k]: the 16-bit patterns of k bits, ascending.
const PatternTable &Patterns() {
    static const PatternTable table = [] {
        PatternTable patterns;
        for (std::uint32_t m = 0; m < (1u << MAX_FREE_CELLS); ++m)
            patterns[__builtin_popcount(m)].push_back(static_cast<std::uint16_t>(m));
        return patterns;
    }();
    return table;
}

// Places `count` pieces of group g at anchors above `from`, not on `taken`, calling emit with
// each resulting anchor mask and the cells taken.
template <typename Emit>
void PlaceGroup(int g, int count, int from, Cells taken, Cells anchors, const Emit &emit) {
    if (count == 0) {
        emit(anchors, taken);
        return;
    }
    for (int bit = from; bit < MaskBit(BOARD_ROWS - 1, BOARD_COLUMNS); ++bit) {
        const Cells cover = Cover(g, Cells{1} << bit);
        if ((cover & ~BOARD_CELLS) != 0 || (cover & taken) != 0) continue;
        PlaceGroup(g, count - 1, bit + 1, taken | cover, anchors | Cells{1} << bit, emit);
    }
}

std::uint32_t Binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t b = 1;
    for (int i = 1; i <= k; ++i) b = b * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return static_cast<std::uint32_t>(b);
}

}   // namespace

LayoutSpace::LayoutSpace(const PieceSet &set)
    : set_(set), combinations_(0), colexRank_(ColexRank().data()), smallPatterns_(nullptr), hashShift_(64) {
    if (!SetFitsBoard(set)) return;
    const int freeCells = set.EmptyCells() + set.small;   // the cells a frame leaves free
    combinations_ = Binomial(freeCells, set.small);
    smallPatterns_ = Patterns()[set.small].data();
    PlaceGroup(BIG_GROUP, 1, 0, 0, 0, [&](Cells big, Cells takenByBig) {
        PlaceGroup(VERTICAL_GROUP, set.vertical, 0, takenByBig, 0, [&](Cells vertical, Cells takenByVertical) {
            PlaceGroup(HORIZONTAL_GROUP, set.horizontal, 0, takenByVertical, 0, [&](Cells horizontal, Cells taken) {
                frames_.push_back({vertical, horizontal, BOARD_CELLS & ~taken, big});
            });
        });
    });
    int bits = 1;
    while ((std::size_t{1} << bits) < 2 * frames_.size()) ++bits;
    hashShift_ = 64 - bits;
    hash_.assign(std::size_t{1} << bits, HashEntry{~std::uint64_t{0}, 0});
    for (std::uint32_t f = 0; f < frames_.size(); ++f) {
        const std::uint64_t key = FrameKey(frames_[f].vertical, frames_[f].horizontal, frames_[f].big);
        std::uint32_t slot = Slot(key);
        while (hash_[slot].key != ~std::uint64_t{0}) slot = (slot + 1) & static_cast<std::uint32_t>(hash_.size() - 1);
        hash_[slot] = {key, f};
    }
    mirrorFrame_.resize(frames_.size());
    for (std::uint32_t f = 0; f < frames_.size(); ++f)
        mirrorFrame_[f] =
            FrameOf(MirrorAnchors(VERTICAL_GROUP, frames_[f].vertical),
                    MirrorAnchors(HORIZONTAL_GROUP, frames_[f].horizontal), MirrorAnchors(BIG_GROUP, frames_[f].big));
}

std::uint32_t LayoutSpace::Find(const Pieces &pieces) const {
    if (hash_.empty() || __builtin_popcount(pieces.anchors[3]) != 1) return NOT_IN_SET;
    const std::uint32_t frame = FrameOf(pieces.anchors[1], pieces.anchors[2], pieces.anchors[3]);
    if (frame == NOT_IN_SET) return NOT_IN_SET;
    const Cells smalls = pieces.anchors[0];
    if ((smalls & ~frames_[frame].free) != 0 || __builtin_popcount(smalls) != set_.small) return NOT_IN_SET;
    return IndexIn(frame, smalls);
}

}   // namespace analysis
