#pragma once

// What a file of past draws says, and what it cannot say.
//
// Each number's count, the draws since it last came out and the pairs seen
// most often, set beside what a fair draw gives: in a fair draw every
// number is one of the `drawn` of `highest` with the same chance at every
// draw, whatever came before, so a number's count over N draws is
// Binomial(N, drawn/highest). The band of that distribution holding 95 % of
// a number's counts, and Pearson's chi-square over all the counts, tell
// whether the file looks like a fair draw. None of it tells anything about
// the next draw: the texts in drawStatsNotes say so, and nothing here ranks
// numbers as better to play.
//
// Everything goes through the game's range and drawn count only (all the
// numbers of a draw count: 6 in 5/40 as in 6/49), so a further pool of a
// game (a Joker number of 1..20, one a draw) is the same functions over its
// own counts with highest 20 and drawn 1.

#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

// The range of counts where a number of a fair draw falls with at least 95 %
// chance: P(count < low) <= 2.5 % and P(count > high) <= 2.5 %, from the
// binomial distribution itself (no normal approximation). About 1 number in
// 20 falls outside it in a fair draw, by chance alone.
struct FairBand {
    std::int64_t low = 0;
    std::int64_t high = 0;
    double expected = 0;     // draws * drawn / highest
    double coverage = 0;     // P(low <= count <= high), at least 0.95
};

// The band of a number's count over `draws` draws of `drawn` numbers of
// 1..`highest` (0 < drawn < highest).
FairBand fairBand(std::int64_t draws, int highest, int drawn);

// The same for a pair of numbers drawn together: at each draw of a fair
// draw a given pair is among the `drawn` with chance drawn(drawn - 1) /
// (highest(highest - 1)) (C(highest - 2, drawn - 2) of the C(highest, drawn)
// draws hold both), so its count over `draws` draws is binomial too. With
// one number a draw no pair is ever drawn: the band is 0..0.
FairBand pairBand(std::int64_t draws, int highest, int drawn);

// Pearson's chi-square of the counts against the fair draw's expectation.
// Within a draw the numbers are drawn without replacement, so two counts
// are slightly anti-correlated and the plain statistic runs small: its mean
// is highest - drawn, not highest - 1. Multiplied by (highest - 1) /
// (highest - drawn) it is, for many draws, chi-square with highest - 1
// degrees of freedom (the counts always add up to draws * drawn, hence one
// less than the numbers); that corrected value gives the p-value.
struct FairnessTest {
    double plain = 0;        // sum over numbers of (count - expected)^2 / expected
    double factor = 1;       // (highest - 1) / (highest - drawn)
    double statistic = 0;    // plain * factor
    int degrees = 0;         // highest - 1
    double pValue = 1;       // P(chi-square(degrees) >= statistic)
    bool enoughDraws = false; // expected count at least 5: the chi-square is a fair approximation
};

// `counts[n - 1]`: how often n came out in `draws` draws.
FairnessTest fairnessTest(std::span<const std::int64_t> counts, std::int64_t draws, int drawn);

// P(X >= x) for X chi-square with `degrees` degrees of freedom (x >= 0).
double chiSquareUpperTail(double x, int degrees);

struct PairCount {
    int first = 0;  // first < second
    int second = 0;
    std::int64_t count = 0;
};

struct DrawStatistics {
    int highest = 0;
    int drawn = 0;
    std::int64_t draws = 0;
    // Index n - 1 for the number n.
    std::vector<std::int64_t> counts;
    // Draws after the last one holding n (0: in the latest draw), or
    // notDrawn when n is in none.
    std::vector<std::int64_t> sinceLast;
    static constexpr std::int64_t notDrawn = -1;
    // The file lists the latest draw first (its first date is later than
    // its last); else the last line is the latest draw.
    bool newestFirst = false;
    // The pairs seen most often, most first (ties by the smaller numbers).
    std::vector<PairCount> topPairs;
    double expectedPair = 0; // a pair's expected count: draws * drawn(drawn-1) / (highest(highest-1))
    FairBand band;
    // Every pair of 1..highest against the band of a pair (pairBand), those
    // never drawn together too: a fair draw puts about 1 pair in 20 outside.
    FairBand pairBand;
    std::int64_t pairsBelowBand = 0;
    std::int64_t pairsAboveBand = 0;
    FairnessTest test;
};

// Everything above for the draws of `game` (numbers 1..game.highest,
// game.drawn a draw), with the `pairsShown` most frequent pairs.
DrawStatistics drawStatistics(const Game& game, const PastDraws& draws, std::size_t pairsShown);

// The same from the draws' numbers, draw by draw, oldest first.
DrawStatistics drawStatistics(int highest, int drawn, std::span<const std::uint8_t> numbers, std::size_t pairsShown);

// The plain sentences every view of these statistics shows, in Romanian:
// what a fair draw is, what the band means, how the test reads, and that
// the next draw does not depend on the past ones.
std::vector<std::string> drawStatsNotes(const DrawStatistics& statistics);

// The test's outcome in one sentence, with its figures.
std::string fairnessText(const FairnessTest& test);

} // namespace wheel
