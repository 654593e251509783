#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace cointoss {

// The program's state. Counters are 16-bit: a run ends when a face reaches
// 3,900, far from the limit.
struct CoinToss {
    std::int16_t tosses = 0;
    std::int16_t heads = 0; // "Cap"
    std::int16_t tails = 0; // "Pajura"
    bool overflow = false;
    std::int16_t page = 0; // page the next frame draws on; never reset
    std::mt19937 generator;
};

void startRun(CoinToss& state);
// One toss and one complete picture of the run so far.
void drawFrame(CoinToss& state);
// One frame, then the end-of-frame checks: false when a key waits (the
// program ends); after an overflow the next run starts from zero.
bool step(CoinToss& state);
// Runs until a key is pressed: runs of frames, a new run after an overflow.
void run(CoinToss& state);

// The Pajura share of the circle in degrees, rounded half to even.
int sweepDegrees(int tails, int tosses);
// 100 * count / tosses with three decimals and "%": "50.000%".
std::string shareText(int count, int tosses);

} // namespace cointoss
