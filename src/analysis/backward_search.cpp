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

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <vector>

#include "analysis/piece_moves.h"

namespace analysis {

namespace {

constexpr std::size_t GRAIN = 512;   // layouts a task takes at least; also how often cancel is polled

using List = std::vector<std::uint32_t>;

bool Canceled(const std::atomic<bool> *cancel) { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }

// What the workers of one pass append to, one per thread.
struct Output {
    List next;    // layouts whose count is now known to be the next level
    List level;   // states joining this level
};

// Runs body(item, output) for every item, spread over the processors, and returns the outputs
// joined. Empty lists when canceled.
template <typename Body>
void ParallelPass(const List &items, const std::atomic<bool> *cancel, List &next, List &level, const Body &body) {
    tbb::enumerable_thread_specific<Output> outputs;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, items.size(), GRAIN), [&](const tbb::blocked_range<std::size_t> &r) {
        if (Canceled(cancel)) return;
        Output &out = outputs.local();
        for (std::size_t i = r.begin(); i != r.end(); ++i) body(items[i], out);
    });
    level.clear();
    for (Output &out : outputs) {
        next.insert(next.end(), out.next.begin(), out.next.end());
        level.insert(level.end(), out.level.begin(), out.level.end());
    }
}

// The index of a move's origin: a move of small pieces only keeps the frame.
inline std::uint32_t OriginIndex(const LayoutSpace &space, std::uint32_t frame, const Pieces &origin, bool frameMoved) {
    return frameMoved ? space.IndexOf(origin) : space.IndexIn(frame, origin.anchors[SMALL_GROUP]);
}

// The goal layouts: every frame with the big piece on the goal, with every placement of smalls.
List GoalLayouts(const LayoutSpace &space) {
    List goals;
    for (std::uint32_t f = 0; f < space.FrameCount(); ++f)
        if (space.FrameAt(f).big == GOAL_ANCHOR)
            for (std::uint32_t c = 0; c < space.Combinations(); ++c) goals.push_back(f * space.Combinations() + c);
    return goals;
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
    List current = GoalLayouts(space), next, unused;
    for (std::uint32_t g : current) steps[g] = 0;
    for (int level = 0; !current.empty() && level < MAX_STEPS; ++level) {
        const std::uint8_t value = static_cast<std::uint8_t>(level + 1);
        next.clear();
        ParallelPass(current, cancel, next, unused, [&](std::uint32_t index, Output &out) {
            const Pieces p = space.At(index);
            const Cells occupied = Occupied(p);
            const std::uint32_t frame = index / space.Combinations();
            ForEachPiece(p, [&](int k, Cells anchor) {
                MoveOrigins<PUSH>(p, occupied, k, anchor, [&](const Pieces &origin, Cells, bool frameMoved) {
                    const std::uint32_t o = OriginIndex(space, frame, origin, frameMoved);
                    if (Claim(steps[o], value)) out.next.push_back(o);
                });
            });
        });
        if (Canceled(cancel)) return 0;
        current.swap(next);
    }
    return 1;
}

constexpr int STATE_SHIFT = 5;   // a state: layout index << STATE_SHIFT | the piece's anchor bit number

template <bool PUSH>
int SolveContinuous(const LayoutSpace &space, std::uint8_t *steps, const std::atomic<bool> *cancel) {
    // cheaper[i]: the anchors of layout i's pieces whose state costs one step less than i.
    std::vector<Cells> cheaper(space.LayoutCount(), 0);
    List layouts = GoalLayouts(space), next, states, joined;
    for (std::uint32_t g : layouts) steps[g] = 0;
    for (int level = 0; !layouts.empty() && level < MAX_STEPS; ++level) {
        const std::uint8_t value = static_cast<std::uint8_t>(level + 1);
        // The origins of a state of this level, through moves of its piece.
        const auto expand = [&](std::uint32_t index, Cells anchor, Output &out) {
            const Pieces p = space.At(index);
            const Cells occupied = Occupied(p);
            const std::uint32_t frame = index / space.Combinations();
            Cells unusedAnchor;
            const int k = GroupAt(p, anchor, unusedAnchor);
            MoveOrigins<PUSH>(p, occupied, k, anchor, [&](const Pieces &origin, Cells moved, bool frameMoved) {
                const std::uint32_t o = OriginIndex(space, frame, origin, frameMoved);
                if (Claim(steps[o], value)) out.next.push_back(o);
                else if (std::atomic_ref<std::uint8_t>(steps[o]).load(std::memory_order_relaxed) != value) return;
                const Cells before = std::atomic_ref<Cells>(cheaper[o]).fetch_or(moved, std::memory_order_relaxed);
                if ((before & moved) == 0) out.level.push_back(o << STATE_SHIFT | static_cast<std::uint32_t>(__builtin_ctz(moved)));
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
    return 1;
}

}  // namespace

int SolveAllLayouts(const LayoutSpace &space, const RuleFlags &rules, std::uint8_t *steps,
                    const std::atomic<bool> *cancel) {
    std::fill(steps, steps + space.LayoutCount(), UNSOLVABLE);
    if (space.Set().EmptyCells() < 2) {   // the big piece cannot move: only the goal layouts are solved
        for (std::uint32_t g : GoalLayouts(space)) steps[g] = 0;
        return 1;
    }
    if (rules.continuousMovement)
        return rules.pushOthers ? SolveContinuous<true>(space, steps, cancel) : SolveContinuous<false>(space, steps, cancel);
    return rules.pushOthers ? SolveStepByStep<true>(space, steps, cancel) : SolveStepByStep<false>(space, steps, cancel);
}

namespace {

// The root of x's class; halves the path on the way.
std::uint32_t Root(std::vector<std::uint32_t> &parent, std::uint32_t x) {
    for (;;) {
        std::atomic_ref<std::uint32_t> up(parent[x]);
        std::uint32_t p = up.load(std::memory_order_relaxed);
        if (p == x) return x;
        const std::uint32_t grand = std::atomic_ref<std::uint32_t>(parent[p]).load(std::memory_order_relaxed);
        if (grand != p) up.compare_exchange_weak(p, grand, std::memory_order_relaxed);
        x = grand;
    }
}

// Joins the classes of a and b: the larger root is linked under the smaller one.
void Join(std::vector<std::uint32_t> &parent, std::uint32_t a, std::uint32_t b) {
    for (;;) {
        a = Root(parent, a);
        b = Root(parent, b);
        if (a == b) return;
        if (a < b) std::swap(a, b);
        std::uint32_t expected = a;
        if (std::atomic_ref<std::uint32_t>(parent[a]).compare_exchange_strong(expected, b, std::memory_order_relaxed)) return;
    }
}

}  // namespace

std::uint32_t CountGroups(const LayoutSpace &space, const std::atomic<bool> *cancel) {
    const std::uint32_t n = space.LayoutCount();
    std::vector<std::uint32_t> parent(n);
    for (std::uint32_t i = 0; i < n; ++i) parent[i] = i;
    tbb::parallel_for(tbb::blocked_range<std::uint32_t>(0, n, GRAIN), [&](const tbb::blocked_range<std::uint32_t> &r) {
        if (Canceled(cancel)) return;
        for (std::uint32_t index = r.begin(); index != r.end(); ++index) {
            const Pieces p = space.At(index);
            const Cells occupied = Occupied(p);
            const std::uint32_t frame = index / space.Combinations();
            ForEachPiece(p, [&](int k, Cells anchor) {
                MoveOrigins<false>(p, occupied, k, anchor, [&](const Pieces &other, Cells, bool frameMoved) {
                    const std::uint32_t o = OriginIndex(space, frame, other, frameMoved);
                    if (o > index) Join(parent, index, o);
                });
            });
        }
    });
    if (Canceled(cancel)) return 0;
    std::uint32_t groups = 0;
    for (std::uint32_t i = 0; i < n; ++i) groups += parent[i] == i;
    return groups;
}

}  // namespace analysis
