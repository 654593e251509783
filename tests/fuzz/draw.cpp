// A draw as the player types it, for every game (wheels/player/games/draw.h):
// parseDraw.
// Properties: a draw read has the game's count of distinct numbers within
// its range and, in a game with a Joker, a Joker number within its drum;
// typed again either way ("3 11 20 31 44 7", "3,11,20,31,44 + 7") it reads
// the same; a refusal says why.

#include "harness.h"

#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    for (const wheel::Game& game : wheel::games()) {
        std::string error;
        const auto draw = wheel::parseDraw(text, game, error);
        if (!draw) {
            FUZZ_CHECK(!error.empty(), std::string(text));
            continue;
        }
        std::vector<int> sorted = draw->numbers;
        std::sort(sorted.begin(), sorted.end());
        FUZZ_CHECK(static_cast<int>(sorted.size()) == game.drawn &&
                       std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() && sorted.front() >= 1 &&
                       sorted.back() <= game.highest,
                   std::string(text));
        FUZZ_CHECK(game.jokerHighest == 0 ? draw->joker == 0 : draw->joker >= 1 && draw->joker <= game.jokerHighest,
                   std::string(text));
        std::vector<std::string> typed = {wheel::joinNumbers(draw->numbers, " ")};
        if (game.jokerHighest > 0) {
            typed = {typed.front() + " " + std::to_string(draw->joker),
                     wheel::joinNumbers(draw->numbers, ",") + " + " + std::to_string(draw->joker)};
        }
        for (const std::string& again : typed) {
            const auto read = wheel::parseDraw(again, game, error);
            FUZZ_CHECK(read && read->numbers == draw->numbers && read->joker == draw->joker,
                       std::string(text) + " typed again " + again + ": " + error);
        }
    }
    return 0;
}
