/*
 * Turns ticket masks into the player's own numbers and counts how many of two number lists agree.
 */
#include "players.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>

namespace wheel {

std::vector<int> ticketNumbers(TicketMask ticket, std::span<const int> numbers) {
    std::vector<int> result;
    // Clears the lowest set bit each round: mask 10110 binary yields positions 1, 2 and 4.
    for (; ticket != 0; ticket &= ticket - 1) {
        const auto position = static_cast<std::size_t>(std::countr_zero(ticket));
        assert(position < numbers.size());
        result.push_back(numbers[position]);
    }
    // The player's numbers may come in any order.
    std::sort(result.begin(), result.end());
    return result;
}

// Both lists must be sorted, or set_intersection misses matches.
int matchCount(std::span<const int> numbers, std::span<const int> draw) {
    std::vector<int> common;
    std::set_intersection(numbers.begin(), numbers.end(), draw.begin(), draw.end(), std::back_inserter(common));
    return static_cast<int>(common.size());
}

} // namespace wheel
