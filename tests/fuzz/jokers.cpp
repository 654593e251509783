// The player's Joker numbers, in every game with a Joker
// (wheels/player/games/draw.h): parseJokers.
// Properties: the numbers read are 1..jokerHighest of them, distinct,
// within the drum, in the order typed, and read back the same from their
// text; a refusal says why.

#include "harness.h"

#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    for (const wheel::Game& game : wheel::games()) {
        if (game.jokerHighest == 0) {
            continue;
        }
        std::string error;
        const auto jokers = wheel::parseJokers(text, game, error);
        if (!jokers) {
            FUZZ_CHECK(!error.empty(), std::string(text));
            continue;
        }
        std::vector<int> sorted = *jokers;
        std::sort(sorted.begin(), sorted.end());
        FUZZ_CHECK(!sorted.empty() && static_cast<int>(sorted.size()) <= game.jokerHighest &&
                       std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && sorted.front() >= 1 &&
                       sorted.back() <= game.jokerHighest,
                   std::string(text));
        const std::string written = wheel::joinNumbers(*jokers, " ");
        FUZZ_CHECK(wheel::parseJokers(written, game, error) == jokers, written + ": " + error);
    }
    return 0;
}
