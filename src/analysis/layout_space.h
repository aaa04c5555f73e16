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
    Pieces At(std::uint32_t index) const {
        const Frame &frame = frames_[index / combinations_];
        const Cells smalls = _pdep_u32(smallPatterns_[index % combinations_], frame.free);
        return {{smalls, frame.vertical, frame.horizontal, frame.big}};
    }
    // The index of the layout with these small pieces in frame `frame`.
    std::uint32_t IndexIn(std::uint32_t frame, Cells smalls) const {
        return frame * combinations_ + colexRank_[_pext_u32(smalls, frames_[frame].free)];
    }
    // The index of any pieces, or NOT_IN_SET when they are not a layout of this set.
    std::uint32_t Find(const Pieces &pieces) const;
    static constexpr std::uint32_t NOT_IN_SET = 0xFFFFFFFFu;

    // A layout and its mirror image need as many steps: a search keeps one of the two, the one
    // of the smaller index.
    struct Canonical {
        std::uint32_t index;   // the smaller of the layout's and its mirror image's index
        bool mirrored;         // index is the mirror image's
        bool symmetric;        // the layout is its own mirror image
    };
    Canonical CanonicalIn(std::uint32_t frame, Cells smalls) const {
        const std::uint32_t own = IndexIn(frame, smalls);
        const std::uint32_t mirror = IndexIn(mirrorFrame_[frame], MirrorCells(smalls));
        return {mirror < own ? mirror : own, mirror < own, mirror == own};
    }
    // The index of the mirror image of the layout at index.
    std::uint32_t MirrorIndex(std::uint32_t index) const {
        const std::uint32_t frame = index / combinations_;
        return IndexIn(mirrorFrame_[frame],
                       MirrorCells(_pdep_u32(smallPatterns_[index % combinations_], frames_[frame].free)));
    }

    struct Frame {
        Cells vertical, horizontal;   // anchors
        Cells free;                   // cells no frame piece covers
        Cells big;                    // the big piece's anchor bit
    };
    const Frame &FrameAt(std::uint32_t frame) const { return frames_[frame]; }
    // The frame with these anchors, or NOT_IN_SET.
    std::uint32_t FrameOf(Cells vertical, Cells horizontal, Cells big) const {
        return Probe(FrameKey(vertical, horizontal, big));
    }

  private:
    static std::uint64_t FrameKey(Cells vertical, Cells horizontal, Cells big) {
        return std::uint64_t{vertical} | std::uint64_t{horizontal} << 25 |
               static_cast<std::uint64_t>(__builtin_ctz(big)) << 50;
    }
    std::uint32_t Slot(std::uint64_t key) const {
        return static_cast<std::uint32_t>((key * 0x9E3779B97F4A7C15ull) >> hashShift_);
    }
    std::uint32_t Probe(std::uint64_t key) const {
        const std::uint32_t mask = static_cast<std::uint32_t>(hash_.size() - 1);
        for (std::uint32_t slot = Slot(key);; slot = (slot + 1) & mask) {
            if (hash_[slot].key == key) return hash_[slot].frame;
            if (hash_[slot].key == ~std::uint64_t{0}) return NOT_IN_SET;
        }
    }

    PieceSet set_;
    std::uint32_t combinations_;   // ways to place the small pieces in a frame's free cells
    std::vector<Frame> frames_;
    std::vector<std::uint32_t> mirrorFrame_;   // the frame of each frame's mirror image
    const std::uint16_t *colexRank_;           // the rank of a pattern of free cells among those of as many
    const std::uint16_t *smallPatterns_;       // the patterns of set.small bits in colex order
    struct HashEntry {
        std::uint64_t key;
        std::uint32_t frame;
    };
    std::vector<HashEntry> hash_;   // open addressing, at most half full
    int hashShift_;
};

}   // namespace analysis
