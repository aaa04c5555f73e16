// The dense rank of a set's layouts. A layout is its frame (the places of the big, vertical and
// horizontal pieces) and the places of its small pieces among the frame's free cells. Every
// frame of a set has the same number of free cells, so index = frame x combinations + the colex
// rank of the small pieces' cells among the free ones (one bit extract and one table read).
// Built once per set, then only read: any number of threads may rank and unrank at once.
#pragma once

#include <immintrin.h>

#include <cstdint>
#include <vector>

#include "analysis/cell_masks.h"
#include "analysis/piece_set.h"

namespace analysis {

class LayoutSpace {
public:
    explicit LayoutSpace(const PieceSet &set);

    const PieceSet &Set() const { return set_; }
    std::uint32_t LayoutCount() const { return static_cast<std::uint32_t>(frames_.size()) * combinations_; }
    std::uint32_t FrameCount() const { return static_cast<std::uint32_t>(frames_.size()); }
    std::uint32_t Combinations() const { return combinations_; }

    // The layout at index (below LayoutCount()).
    Pieces At(std::uint32_t index) const;
    // The index of a layout of this set; the pieces must form one (see Find for any pieces).
    std::uint32_t IndexOf(const Pieces &pieces) const {
        const std::uint32_t frame = FrameOf(pieces.anchors[1], pieces.anchors[2], pieces.anchors[3]);
        return IndexIn(frame, pieces.anchors[0]);
    }
    // The index of the layout with these small pieces in frame `frame`.
    std::uint32_t IndexIn(std::uint32_t frame, Cells smalls) const {
        return frame * combinations_ + colexRank_[_pext_u32(smalls, frames_[frame].free)];
    }
    // The index of any pieces, or NOT_IN_SET when they are not a layout of this set.
    std::uint32_t Find(const Pieces &pieces) const;
    static constexpr std::uint32_t NOT_IN_SET = 0xFFFFFFFFu;

    struct Frame {
        Cells vertical, horizontal;   // anchors
        Cells free;                   // cells no frame piece covers
        Cells big;                    // the big piece's anchor bit
    };
    const Frame &FrameAt(std::uint32_t frame) const { return frames_[frame]; }
    // The frame with these anchors, which must be one of the set's frames.
    std::uint32_t FrameOf(Cells vertical, Cells horizontal, Cells big) const;

private:
    static std::uint64_t FrameKey(Cells vertical, Cells horizontal, Cells big) {
        return std::uint64_t{vertical} | std::uint64_t{horizontal} << 25 |
               static_cast<std::uint64_t>(__builtin_ctz(big)) << 50;
    }
    std::uint32_t Slot(std::uint64_t key) const {
        return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> hashShift_);
    }
    std::uint32_t Probe(std::uint64_t key) const;

    PieceSet set_;
    std::uint32_t combinations_;             // ways to place the small pieces in a frame's free cells
    std::vector<Frame> frames_;
    const std::uint16_t *colexRank_;         // the rank of a pattern of free cells among those of as many
    const std::uint16_t *smallPatterns_;     // the patterns of set.small bits in colex order
    struct HashEntry {
        std::uint64_t key;
        std::uint32_t frame;
    };
    std::vector<HashEntry> hash_;   // open addressing, at most half full
    int hashShift_;
};

}  // namespace analysis
