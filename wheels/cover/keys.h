#pragma once

// Key numbers: positions on every ticket. A key wheel guarantees `prize` if
// `condition` only for the draws that hold every key and `condition` of the
// player's numbers in all (the keys among them); a draw missing a key has no
// guarantee at all. See docs/keys.md.
//
// Every such ticket is the keys plus a set of the other positions, and
// every such target the keys plus a set of the others, sharing the keys and
// whatever their other parts share. So a key wheel over n positions with r
// keys is a plain wheel over the n - r other positions, with tickets of
// drawn - r, condition - r and prize - r (or any one ticket, when the keys
// alone reach the prize), its positions mapped back in order.

#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"

#include <array>
#include <bit>
#include <string>
#include <vector>

namespace wheel {

// The positions outside the keys, in order: the reduced problem's 0, 1, ...
class OtherPositions {
public:
    OtherPositions(std::int32_t played, TicketMask keys) {
        for (int position = 0; position < played; ++position) {
            if (((keys >> position) & 1u) == 0) {
                bits_[static_cast<std::size_t>(count_++)] = TicketMask{1} << position;
            }
        }
    }
    int count() const { return count_; }
    // A set of other positions, in the reduced numbering.
    TicketMask reduce(TicketMask set) const {
        TicketMask reduced = 0;
        for (int i = 0; i < count_; ++i) {
            reduced |= (set & bits_[static_cast<std::size_t>(i)]) != 0 ? TicketMask{1} << i : 0;
        }
        return reduced;
    }
    TicketMask expand(TicketMask reduced) const {
        TicketMask set = 0;
        for (; reduced != 0; reduced &= reduced - 1) {
            set |= bits_[static_cast<std::size_t>(std::countr_zero(reduced))];
        }
        return set;
    }

private:
    std::array<TicketMask, maxPlayed> bits_{};
    int count_ = 0;
};

// The plain problem a key wheel with `keyCount` keys reduces to: every
// count less the keys.
CoverParameters reducedByKeys(const CoverParameters& p, int keyCount);

// What is wrong with the keys, in the player's words; empty when every key
// is a position 1..played and there are fewer keys than the condition and
// the numbers on a ticket, and the wheel has one guarantee.
std::string keyError(const CoverParameters& parameters, TicketMask keys);

// The greedy key wheel. Preconditions: coverParameterError and keyError empty.
std::vector<TicketMask> makeKeyWheel(const CoverParameters& parameters, TicketMask keys,
                                     const CoverProgress& progress = {});

// The guarantee over the draws holding every key: targets are the condition-
// sets holding them. Tickets without every key are never needed to cover them,
// but count: any ticket is checked. Preconditions as for makeKeyWheel.
GuaranteeReport checkKeyGuarantee(const CoverParameters& parameters, TicketMask keys,
                                  std::span<const TicketMask> tickets, std::size_t maxHoles);

// Whether every guarantee holds: those of `parameters` without keys, the key
// guarantee with them.
bool meetsKeyGuarantees(const CoverParameters& parameters, TicketMask keys, std::span<const TicketMask> tickets);

} // namespace wheel
