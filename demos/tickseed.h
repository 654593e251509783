#pragma once

#include <cstdint>
#include <ctime>

// Milliseconds since the system started, as a 32-bit count (wraps after
// about 49 days): the demonstrations' random seed.
inline std::uint32_t millisecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                      static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u);
}
