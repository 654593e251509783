#pragma once

// Draws of a game as a draws file holds them, from a fixed seed: the tests'
// files of one game's draws, to be read as another's.

#include "wheels/player/games/game.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace oracle {

// `count` draws, one a line, the numbers in the order drawn and blanks
// between them, in a game with a Joker the Joker last ("3 11 20 31 44 7").
inline std::string randomDraws(const wheel::Game& game, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    for (int d = 0; d < count; ++d) {
        std::vector<int> pool(static_cast<std::size_t>(game.highest));
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        pool.resize(static_cast<std::size_t>(game.drawn));
        if (game.jokerHighest > 0) {
            pool.push_back(static_cast<int>(random() % static_cast<unsigned>(game.jokerHighest)) + 1);
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            text += std::to_string(pool[i]) + (i + 1 < pool.size() ? " " : "\n");
        }
    }
    return text;
}

} // namespace oracle
