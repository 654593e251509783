#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace lottodraws {

// The program's state; counts are 16-bit (a run ends by draw 5456, no count
// passes 669). Per-number arrays are indexed by the number, 1..49.
struct LottoDraws {
    std::int16_t draws = 0;
    std::array<std::int16_t, 50> frequency{};
    std::array<std::int16_t, 50> available{};
    double mean = 0;
    std::int16_t page = 0; // page the next frame draws on; never reset
    bool overflow = false;
    std::array<int, 6> lastDraw{}; // the numbers of the latest frame, in draw order
    std::mt19937 generator;
};

void startRun(LottoDraws& state);
// One 6/49 draw and one complete picture of the run so far.
void drawFrame(LottoDraws& state);
// One frame, then the end-of-frame checks: false when a key waits (the
// program ends); after an overflow the next run starts from zero.
bool step(LottoDraws& state);
// Runs until a key is pressed: runs of frames, a new run after an overflow.
void run(LottoDraws& state);

// A random number 0..48: the upper half of the 64-bit product of the next
// output and 49.
int randomBelow49(std::mt19937& generator);
// Height of the mean line above the bottom row: mean * 3 / 4, halves to even.
int meanLineHeight(double mean);
// "Medie : " text of the mean: three decimals.
std::string meanText(double mean);

} // namespace lottodraws
