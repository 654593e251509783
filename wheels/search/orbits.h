#pragma once

// Permutations of the played positions, whose orbits of tickets the
// symmetric searches and the orbit completions move as one.
// docs/improve.md, "Symmetric wheels".

#include "wheels/core/mask.h"
#include "wheels/search/targets.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace wheel {

class Permutation {
public:
    // The identity.
    Permutation() {
        for (int position = 0; position < maxPlayed; ++position) {
            image_[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(position);
        }
    }
    // `cycles` cycles of `length` positions each, the rest fixed: position i
    // of cycle c is c * length + i and goes to c * length + (i + 1) % length.
    static Permutation ofCycles(int cycles, int length) {
        Permutation permutation;
        for (int position = 0; position < cycles * length; ++position) {
            const int cycle = position / length;
            permutation.image_[static_cast<std::size_t>(position)] =
                static_cast<std::uint8_t>(cycle * length + (position % length + 1) % length);
        }
        return permutation;
    }
    // Position i of `played` goes to (i + shift) mod played.
    static Permutation ofShift(int played, int shift) {
        Permutation permutation;
        for (int position = 0; position < played; ++position) {
            permutation.image_[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>((position + shift) % played);
        }
        return permutation;
    }

    TicketMask apply(TicketMask mask) const {
        TicketMask mapped = 0;
        for (; mask != 0; mask &= mask - 1) {
            mapped |= TicketMask{1} << image_[static_cast<std::size_t>(std::countr_zero(mask))];
        }
        return mapped;
    }
    // How many different sets the powers of the permutation make of `mask`.
    std::int32_t orbitSize(TicketMask mask) const {
        std::int32_t size = 1;
        for (TicketMask next = apply(mask); next != mask; next = apply(next)) {
            ++size;
        }
        return size;
    }
    // Calls visit(image) for `mask` and each other set of its orbit, in the
    // order the powers make them.
    template <typename Visit>
    void forEachImage(TicketMask mask, Visit visit) const {
        TicketMask image = mask;
        do {
            visit(image);
            image = apply(image);
        } while (image != mask);
    }

private:
    std::array<std::uint8_t, maxPlayed> image_{};
};

// The targets of a TargetSpace grouped into orbits under a permutation.
// Orbits are numbered by their lowest flat rank; each lists its members
// (flat ranks) from that one, in the order the powers of the permutation
// reach them.
class TargetOrbits {
public:
    TargetOrbits() = default;
    // `masks`: every target of `space` by flat rank (TargetSpace::masks).
    TargetOrbits(const TargetSpace& space, const std::vector<TicketMask>& masks, const Permutation& permutation) {
        orbitOf_.assign(masks.size(), -1);
        for (const TargetSpace::Family& family : space.families()) {
            const auto end = static_cast<std::size_t>(family.offset + choose(space.played(), family.condition));
            for (auto flat = static_cast<std::size_t>(family.offset); flat < end; ++flat) {
                if (orbitOf_[flat] >= 0) {
                    continue;
                }
                const auto orbit = static_cast<std::int32_t>(start_.size());
                start_.push_back(static_cast<std::int32_t>(members_.size()));
                permutation.forEachImage(masks[flat], [&](TicketMask image) {
                    const std::int32_t rank = family.offset + space.rankOf(image);
                    if (orbitOf_[static_cast<std::size_t>(rank)] < 0) {
                        orbitOf_[static_cast<std::size_t>(rank)] = orbit;
                        members_.push_back(rank);
                    }
                });
            }
        }
        start_.push_back(static_cast<std::int32_t>(members_.size()));
    }

    std::size_t size() const { return start_.empty() ? 0 : start_.size() - 1; }
    std::int32_t orbitOf(std::int32_t flat) const { return orbitOf_[static_cast<std::size_t>(flat)]; }
    std::span<const std::int32_t> members(std::size_t orbit) const {
        const auto first = static_cast<std::size_t>(start_[orbit]);
        return {members_.data() + first, static_cast<std::size_t>(start_[orbit + 1]) - first};
    }

private:
    std::vector<std::int32_t> orbitOf_; // per flat rank: its orbit
    std::vector<std::int32_t> start_;   // per orbit: where its members start in members_; one more at the end
    std::vector<std::int32_t> members_; // flat ranks, orbit by orbit
};

} // namespace wheel
