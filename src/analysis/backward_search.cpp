// Without continuous movement every move costs one step: a plain breadth-first search from the
// goal layouts over the moves' origins. With it, a state is a layout and its last-moved piece,
// and a move of that piece is free. A layout's own count v (no piece moved yet) and that of a
// state differ by at most one: the state's is v - 1 exactly when continuing that piece wins a
// step. So a layout needs its count and one bit per piece (by its anchor cell), and the search
// runs level by level: level L holds the layouts of count L (their pieces without the bit) and
// the states of count L found during the level. A state (layout, piece) of count L is reached
// only by moves of that piece; an origin is a layout of count L + 1 (if none lower), whose
// state for the moved piece costs L (a free continuation), so it joins the level at once.
#include "analysis/backward_search.h"

#include <algorithm>
#include <vector>

#include "analysis/parallel_loop.h"
#include "analysis/piece_moves.h"

namespace analysis {

namespace {

constexpr std::size_t GRAIN = 512;   // layouts a task takes at least; also how often cancel is polled

using List = std::vector<std::uint32_t>;

bool Canceled(const std::atomic<bool> *cancel) { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }

// What the workers of one pass append to, one per chunk.
struct Output {
    List next;    // layouts whose count is now known to be the next level
    List level;   // states joining this level
};

// Runs body(item, output) for every item, spread over the processors, and returns the outputs
// joined in the items' order. Empty lists when canceled.
template <typename Body>
void ParallelPass(const List &items, const std::atomic<bool> *cancel, List &next, List &level, const Body &body) {
    std::vector<Output> outputs(ChunkCount(items.size(), GRAIN));
    ParallelChunks(items.size(), GRAIN, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
        if (Canceled(cancel)) return;
        Output &out = outputs[chunk];
        for (std::size_t i = begin; i != end; ++i) body(items[i], out);
    });
    level.clear();
    for (Output &out : outputs) {
        next.insert(next.end(), out.next.begin(), out.next.end());
        level.insert(level.end(), out.level.begin(), out.level.end());
    }
}

// The layout a search keeps for a move's origin: of the origin and its mirror image, the one of
// the smaller index. A move of small pieces only keeps the frame.
inline LayoutSpace::Canonical CanonicalOrigin(const LayoutSpace &space, std::uint32_t frame, const Pieces &origin,
                                              bool frameMoved) {
    if (frameMoved)
        frame =
            space.FrameOf(origin.anchors[VERTICAL_GROUP], origin.anchors[HORIZONTAL_GROUP], origin.anchors[BIG_GROUP]);
    return space.CanonicalIn(frame, origin.anchors[SMALL_GROUP]);
}

// The goal layouts: every frame with the big piece on the goal, with every placement of smalls.
// The goal column is its own mirror image, so the mirror image of a goal layout is one too.
List GoalLayouts(const LayoutSpace &space) {
    List goals;
    for (std::uint32_t f = 0; f < space.FrameCount(); ++f)
        if (space.FrameAt(f).big == GOAL_ANCHOR)
            for (std::uint32_t c = 0; c < space.Combinations(); ++c) goals.push_back(f * space.Combinations() + c);
    return goals;
}

// The goal layouts the searches keep, with their count set to 0.
List CanonicalGoals(const LayoutSpace &space, std::uint8_t *steps) {
    List goals;
    for (std::uint32_t g : GoalLayouts(space)) {
        steps[g] = 0;
        if (space.MirrorIndex(g) >= g) goals.push_back(g);
    }
    return goals;
}

// Gives every layout the search did not keep the count of its mirror image.
void CopyToMirrorImages(const LayoutSpace &space, std::uint8_t *steps) {
    ParallelChunks(space.LayoutCount(), 4 * GRAIN, [&](std::size_t begin, std::size_t end, std::size_t) {
        for (std::uint32_t i = static_cast<std::uint32_t>(begin); i != end; ++i) {
            const std::uint32_t m = space.MirrorIndex(i);
            if (m < i) steps[i] = steps[m];
        }
    });
}

// Sets an unknown count to `value`; true for the one caller that did.
inline bool Claim(std::uint8_t &count, std::uint8_t value) {
    std::atomic_ref<std::uint8_t> ref(count);
    std::uint8_t expected = UNSOLVABLE;
    return ref.load(std::memory_order_relaxed) == UNSOLVABLE &&
           ref.compare_exchange_strong(expected, value, std::memory_order_relaxed);
}

template <bool PUSH>
int SolveStepByStep(const LayoutSpace &space, std::uint8_t *steps, const std::atomic<bool> *cancel) {
    List current = CanonicalGoals(space, steps), next, unused;
    for (int level = 0; !current.empty() && level < MAX_STEPS; ++level) {
        const std::uint8_t value = static_cast<std::uint8_t>(level + 1);
        next.clear();
        ParallelPass(current, cancel, next, unused, [&](std::uint32_t index, Output &out) {
            const Pieces p = space.At(index);
            const Cells occupied = Occupied(p);
            const std::uint32_t frame = index / space.Combinations();
            ForEachPiece(p, [&](int k, Cells anchor) {
                MoveOrigins<PUSH>(p, occupied, k, anchor, [&](const Pieces &origin, Cells, bool frameMoved) {
                    const std::uint32_t o = CanonicalOrigin(space, frame, origin, frameMoved).index;
                    if (Claim(steps[o], value)) out.next.push_back(o);
                });
            });
        });
        if (Canceled(cancel)) return 0;
        current.swap(next);
    }
    CopyToMirrorImages(space, steps);
    return 1;
}

constexpr int STATE_SHIFT = 5;   // a state: layout index << STATE_SHIFT | the piece's anchor bit number

template <bool PUSH>
int SolveContinuous(const LayoutSpace &space, std::uint8_t *steps, const std::atomic<bool> *cancel) {
    // cheaper[i]: the anchors of layout i's pieces whose state costs one step less than i.
    std::vector<Cells> cheaper(space.LayoutCount(), 0);
    List layouts = CanonicalGoals(space, steps), next, states, joined;
    for (int level = 0; !layouts.empty() && level < MAX_STEPS; ++level) {
        const std::uint8_t value = static_cast<std::uint8_t>(level + 1);
        // The origins of a state of this level, through moves of its piece. An origin kept as its
        // mirror image has its piece mirrored; in a layout that is its own mirror image, the
        // piece and its mirror image are both the moved piece of a state of this level.
        const auto expand = [&](std::uint32_t index, Cells anchor, Output &out) {
            const Pieces p = space.At(index);
            const Cells occupied = Occupied(p);
            const std::uint32_t frame = index / space.Combinations();
            Cells unusedAnchor;
            const int k = GroupAt(p, anchor, unusedAnchor);
            MoveOrigins<PUSH>(p, occupied, k, anchor, [&](const Pieces &origin, Cells moved, bool frameMoved) {
                const LayoutSpace::Canonical c = CanonicalOrigin(space, frame, origin, frameMoved);
                const std::uint32_t o = c.index;
                if (Claim(steps[o], value)) out.next.push_back(o);
                else if (std::atomic_ref<std::uint8_t>(steps[o]).load(std::memory_order_relaxed) != value) return;
                const Cells mirrored = MirrorAnchors(k, moved);
                const Cells pieces = c.symmetric ? moved | mirrored : c.mirrored ? mirrored : moved;
                std::atomic_ref<Cells> bits(cheaper[o]);
                if ((bits.load(std::memory_order_relaxed) & pieces) == pieces) return;
                for (Cells added = pieces & ~bits.fetch_or(pieces, std::memory_order_relaxed); added != 0;
                     added &= added - 1)
                    out.level.push_back(o << STATE_SHIFT | static_cast<std::uint32_t>(__builtin_ctz(added)));
            });
        };
        next.clear();
        // The layouts of this count: the states of their pieces without the bit.
        ParallelPass(layouts, cancel, next, states, [&](std::uint32_t index, Output &out) {
            const Pieces p = space.At(index);
            const Cells skip = cheaper[index];
            ForEachPiece(p, [&](int, Cells anchor) {
                if ((skip & anchor) == 0) expand(index, anchor, out);
            });
        });
        // The states that joined this level, until no more join.
        while (!states.empty() && !Canceled(cancel)) {
            ParallelPass(states, cancel, next, joined, [&](std::uint32_t state, Output &out) {
                expand(state >> STATE_SHIFT, Cells{1} << (state & ((1u << STATE_SHIFT) - 1)), out);
            });
            states.swap(joined);
        }
        if (Canceled(cancel)) return 0;
        layouts.swap(next);
    }
    CopyToMirrorImages(space, steps);
    return 1;
}

}   // namespace

int SolveAllLayouts(const LayoutSpace &space, const RuleFlags &rules, std::uint8_t *steps,
                    const std::atomic<bool> *cancel) {
    std::fill(steps, steps + space.LayoutCount(), UNSOLVABLE);
    if (space.Set().EmptyCells() < 2) {   // the big piece cannot move: only the goal layouts are solved
        for (std::uint32_t g : GoalLayouts(space)) steps[g] = 0;
        return 1;
    }
    if (rules.continuousMovement)
        return rules.pushOthers ? SolveContinuous<true>(space, steps, cancel)
                                : SolveContinuous<false>(space, steps, cancel);
    return rules.pushOthers ? SolveStepByStep<true>(space, steps, cancel)
                            : SolveStepByStep<false>(space, steps, cancel);
}

namespace {

// Classes of layouts, each kept as the one of it and its mirror image with the smaller index. A
// class of kept layouts stands for one group when it holds a layout and its mirror image (a
// layout that is its own, or a chain of moves from a layout to its mirror image), else for two
// groups, mirror images of each other. So a kept layout's link to its parent says whether the two
// stand for mirror images of each other (the class is then tracked as the double cover of it).
class MirrorClasses {
  public:
    explicit MirrorClasses(std::uint32_t n) : parent_(n), size_(n, 1), flip_(n, 0), selfMirror_(n, 0) {
        for (std::uint32_t i = 0; i < n; ++i) parent_[i] = i;
    }

    // Joins a and b, where layout b is the mirror image of what stands for it (`flip`) or not.
    void Join(std::uint32_t a, std::uint32_t b, std::uint8_t flip) {
        std::uint8_t fa, fb;
        a = Root(a, fa);
        b = Root(b, fb);
        const std::uint8_t relation = fa ^ fb ^ flip;
        if (a == b) {
            selfMirror_[a] |= relation;
            return;
        }
        if (size_[a] > size_[b]) std::swap(a, b);
        parent_[a] = b;
        flip_[a] = relation;
        size_[b] += size_[a];
        selfMirror_[b] |= selfMirror_[a];
    }
    void MarkSelfMirror(std::uint32_t a) {
        std::uint8_t unused;
        selfMirror_[Root(a, unused)] = 1;
    }
    // The groups of the classes of the kept layouts.
    std::uint32_t Groups(const std::vector<bool> &kept) const {
        std::uint32_t groups = 0;
        for (std::uint32_t i = 0; i < parent_.size(); ++i)
            if (kept[i] && parent_[i] == i) groups += selfMirror_[i] ? 1 : 2;
        return groups;
    }

  private:
    // The root of x's class, and whether x stands for the mirror image of what the root does;
    // links every node on the way straight to the root.
    std::uint32_t Root(std::uint32_t x, std::uint8_t &flip) {
        std::uint32_t root = x;
        flip = 0;
        while (parent_[root] != root) {
            flip ^= flip_[root];
            root = parent_[root];
        }
        for (std::uint8_t f = flip; parent_[x] != root && x != root;) {
            const std::uint32_t up = parent_[x];
            const std::uint8_t upFlip = f ^ flip_[x];
            parent_[x] = root;
            flip_[x] = f;
            x = up;
            f = upFlip;
        }
        return root;
    }

    std::vector<std::uint32_t> parent_, size_;
    std::vector<std::uint8_t> flip_, selfMirror_;
};

}   // namespace

std::uint32_t CountGroups(const LayoutSpace &space, const std::atomic<bool> *cancel) {
    // One thread: a set's groups are counted beside its four searches, each spread over the
    // processors.
    const std::uint32_t n = space.LayoutCount();
    MirrorClasses classes(n);
    std::vector<bool> kept(n);
    for (std::uint32_t index = 0; index < n; ++index) {
        if ((index & 0xFFF) == 0 && Canceled(cancel)) return 0;
        const std::uint32_t mirror = space.MirrorIndex(index);
        if (mirror < index) continue;
        kept[index] = true;
        if (mirror == index) classes.MarkSelfMirror(index);
        const Pieces p = space.At(index);
        const Cells occupied = Occupied(p);
        const std::uint32_t frame = index / space.Combinations();
        ForEachPiece(p, [&](int k, Cells anchor) {
            MoveOrigins<false>(p, occupied, k, anchor, [&](const Pieces &other, Cells, bool frameMoved) {
                const LayoutSpace::Canonical c = CanonicalOrigin(space, frame, other, frameMoved);
                if (c.index >= index) classes.Join(index, c.index, c.mirrored);
            });
        });
    }
    return classes.Groups(kept);
}

}   // namespace analysis
