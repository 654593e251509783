#include "wheels/core/mask.h"

#include <cassert>

namespace wheel {

std::int32_t popCount(std::uint32_t value) {
    std::int32_t count = 0;
    while (value != 0) {
        value &= value - 1; // clears the lowest set bit
        ++count;
    }
    return count;
}

std::string ticketText(TicketMask mask) {
    assert((mask & 0x80000000u) == 0);
    std::string text;
    for (std::int32_t position = 1; mask != 0; ++position, mask >>= 1) {
        if (mask & 1u) {
            text += std::to_string(position);
            text += ' ';
        }
    }
    return text;
}

std::string decimalText(std::int64_t value) { return std::to_string(value); }

} // namespace wheel
