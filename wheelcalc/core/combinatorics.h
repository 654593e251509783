#pragma once

// Sets of positions 1..30 as 32-bit masks (bit i-1 for position i), ranked
// among the sets of their size in colexicographic order: the order of their
// masks as numbers. Shared by the wheel engines and the guarantee check.

#include "wheel.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace wheel {

inline constexpr int maxDrawn = 6;

using BinomialTable = std::array<std::array<std::int64_t, maxPlayed + 1>, maxPlayed + 1>;

inline constexpr BinomialTable binomialTable = [] {
    BinomialTable table{};
    for (std::size_t n = 0; n <= maxPlayed; ++n) {
        table[n][0] = 1;
        for (std::size_t k = 1; k <= n; ++k) {
            table[n][k] = table[n - 1][k - 1] + (k <= n - 1 ? table[n - 1][k] : 0);
        }
    }
    return table;
}();

// C(n, k) for n in 0..30; 0 outside 0 <= k <= n.
constexpr std::int64_t choose(int n, int k) {
    return (k < 0 || n < 0 || k > n) ? 0
                                     : binomialTable[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// Colex rank among the sets of the same size, 0 .. C(30, size) - 1: the i-th
// lowest position q (0-based, i from 1) adds C(q, i). Fits 32 bits for sets
// of up to 6 positions (C(30, 6) = 593,775) and up to 15 in general.
constexpr std::int32_t colexRank(TicketMask mask) {
    std::int64_t rank = 0;
    for (int order = 1; mask != 0; ++order, mask &= mask - 1) {
        rank += choose(std::countr_zero(mask), order);
    }
    return static_cast<std::int32_t>(rank);
}

// The next larger mask with the same number of bits (Gosper's hack); the
// sets of one size in colex order.
constexpr TicketMask nextCombination(TicketMask mask) {
    const TicketMask lowest = mask & (0u - mask);
    const TicketMask ripple = mask + lowest;
    return ripple | (((mask ^ ripple) >> 2) / lowest);
}

// Calls visit(subset) for every subset of `mask` with `size` bits, in colex order.
template <typename Visit>
void forEachSubsetOfSize(TicketMask mask, int size, Visit visit) {
    std::array<TicketMask, 32> bits{};
    int count = 0;
    for (TicketMask rest = mask; rest != 0; rest &= rest - 1) {
        bits[static_cast<std::size_t>(count++)] = rest & (0u - rest);
    }
    if (size < 0 || size > count) {
        return;
    }
    if (size == 0) {
        visit(TicketMask{0});
        return;
    }
    // Walk the size-bit patterns over `count` slots and map them onto the bits.
    for (std::uint64_t pattern = (1u << size) - 1; pattern < (std::uint64_t{1} << count);
         pattern = nextCombination(static_cast<TicketMask>(pattern))) {
        TicketMask subset = 0;
        for (TicketMask rest = static_cast<TicketMask>(pattern); rest != 0; rest &= rest - 1) {
            subset |= bits[static_cast<std::size_t>(std::countr_zero(rest))];
        }
        visit(subset);
        if (pattern == (std::uint64_t{1} << count) - (std::uint64_t{1} << (count - size))) {
            break; // the last pattern; Gosper's next would need bit 32
        }
    }
}

} // namespace wheel
