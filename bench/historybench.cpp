// historybench
//
// A wheel checked against past draws: 10,000 made-up 6/49 draws (as a CSV
// text) against a 1,000-ticket wheel over 30 numbers. Prints the median of
// five runs of reading the draws and of counting the wins.

#include "wheels/cover/cover.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

int main() {
    const wheel::Game& game = *wheel::gameByKey("6/49");
    std::vector<wheel::TicketMask> tickets = wheel::makeWheel({6, 30, 6, 5});
    tickets.resize(1000);
    std::vector<int> numbers(30);
    std::iota(numbers.begin(), numbers.end(), 10); // 10..39
    std::mt19937 random(1);
    std::string text = "Data,N1,N2,N3,N4,N5,N6\n";
    for (int d = 0; d < 10'000; ++d) {
        std::vector<int> pool(49);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        text += "2020-01-01";
        for (int i = 0; i < 6; ++i) {
            text += "," + std::to_string(pool[static_cast<std::size_t>(i)]);
        }
        text += "\n";
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> reading, counting;
    std::int64_t checksum = 0;
    for (int run = 0; run < 5; ++run) {
        const auto begun = Clock::now();
        const wheel::PastDraws past = wheel::parsePastDraws(text, game, "bench.csv");
        const auto read = Clock::now();
        const wheel::HistoryTally tally = wheel::tallyHistory(game, tickets, numbers, past);
        const auto counted = Clock::now();
        reading.push_back(std::chrono::duration<double>(read - begun).count());
        counting.push_back(std::chrono::duration<double>(counted - read).count());
        checksum = std::accumulate(tally.totals.begin(), tally.totals.end(), std::int64_t{0});
    }
    std::sort(reading.begin(), reading.end());
    std::sort(counting.begin(), counting.end());
    std::printf("history: 10000 draws x %zu tickets: reading %.4f s, counting %.4f s (medians of 5); %lld wins\n",
                tickets.size(), reading[2], counting[2], static_cast<long long>(checksum));
    return 0;
}
