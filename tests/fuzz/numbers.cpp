// A list of numbers as players type them (wheels/player/games/numbers.h):
// parseNumbers, under a rule the input's first two bytes give.
// Properties: a list read is exactly `count` distinct numbers within
// 1..highest, in the order typed, and reads back the same from its text.

#include "harness.h"

#include "wheels/player/games/numbers.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const wheel::NumberRule rule{1 + data[0] % 99, 1 + data[1] % 99};
    const std::string_view text = fuzz::bytes(data + 2, size - 2);
    std::string error;
    const auto numbers = wheel::parseNumbers(text, rule, error);
    if (!numbers) {
        FUZZ_CHECK(!error.empty(), std::string(text));
        return 0;
    }
    FUZZ_CHECK(static_cast<int>(numbers->size()) == rule.count, std::string(text));
    std::vector<int> sorted = *numbers;
    std::sort(sorted.begin(), sorted.end());
    FUZZ_CHECK(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && sorted.front() >= 1 &&
                   sorted.back() <= rule.highest,
               std::string(text));
    for (const std::string_view separator : {",", " ", ", "}) {
        const std::string written = wheel::joinNumbers(*numbers, separator);
        std::string again;
        FUZZ_CHECK(wheel::parseNumbers(written, rule, again) == numbers, written + ": " + again);
    }
    return 0;
}
