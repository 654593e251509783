// The statistics of past draws against plain loops and against the
// binomial and chi-square distributions computed another way.

#include "wheels/core/numbertext.h"
#include "wheels/player/draws/dates.h"
#include "wheels/player/draws/drawstats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using wheel::DrawStatistics;

// `count` fair draws of `drawn` distinct numbers of 1..highest, one after another.
std::vector<std::uint8_t> fairDraws(int highest, int drawn, int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<int> pool(static_cast<std::size_t>(highest));
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<std::uint8_t> numbers;
    for (int d = 0; d < count; ++d) {
        std::shuffle(pool.begin(), pool.end(), random);
        numbers.insert(numbers.end(), pool.begin(), pool.begin() + drawn);
    }
    return numbers;
}

struct GameCase {
    int highest;
    int drawn;
    int draws;
};

// The binomial distribution of `draws` tries at chance `p`, summed directly
// term by term from the factorials in long double, and its 2.5 % and
// 97.5 % quantiles: the cumulative sums, and the band's ends.
struct BinomialBand {
    std::vector<long double> cdf;
    int low = 0;
    int high = 0;
};

BinomialBand binomialBand(int draws, long double p) {
    BinomialBand band;
    long double sum = 0;
    for (int k = 0; k <= draws; ++k) {
        sum += p == 0 ? (k == 0 ? 1 : 0)
                      : std::exp(std::lgamma(draws + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(draws - k + 1.0L) +
                                 k * std::log(p) + (draws - k) * std::log1p(-p));
        band.cdf.push_back(sum);
    }
    while (band.cdf[static_cast<std::size_t>(band.low)] <= 0.025L) {
        ++band.low;
    }
    while (band.cdf[static_cast<std::size_t>(band.high)] < 0.975L) {
        ++band.high;
    }
    return band;
}

// Counts, draws since last seen and the top pairs, each by the most direct
// loop over the draws.
TEST(DrawStatistics, CountsGapsAndPairsMatchPlainLoops) {
    const GameCase cases[] = {{49, 6, 200}, {40, 6, 150}, {20, 1, 300}, {49, 6, 3}};
    for (const GameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.drawn) + " of " + std::to_string(c.highest));
        const auto numbers = fairDraws(c.highest, c.drawn, c.draws, 7u + static_cast<unsigned>(c.highest));
        const DrawStatistics s = wheel::drawStatistics(c.highest, c.drawn, numbers, 10);
        ASSERT_EQ(s.draws, c.draws);
        const auto in = [&](int draw, int n) {
            for (int i = 0; i < c.drawn; ++i) {
                if (numbers[static_cast<std::size_t>(draw * c.drawn + i)] == n) {
                    return true;
                }
            }
            return false;
        };
        for (int n = 1; n <= c.highest; ++n) {
            std::int64_t count = 0;
            for (int d = 0; d < c.draws; ++d) {
                count += in(d, n) ? 1 : 0;
            }
            std::int64_t since = DrawStatistics::notDrawn;
            for (int d = c.draws - 1; d >= 0; --d) {
                if (in(d, n)) {
                    since = c.draws - 1 - d;
                    break;
                }
            }
            EXPECT_EQ(s.counts[static_cast<std::size_t>(n - 1)], count) << n;
            EXPECT_EQ(s.sinceLast[static_cast<std::size_t>(n - 1)], since) << n;
        }
        std::vector<wheel::PairCount> pairs;
        for (int a = 1; a <= c.highest; ++a) {
            for (int b = a + 1; b <= c.highest; ++b) {
                std::int64_t count = 0;
                for (int d = 0; d < c.draws; ++d) {
                    count += in(d, a) && in(d, b) ? 1 : 0;
                }
                if (count > 0) {
                    pairs.push_back({a, b, count});
                }
            }
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.count > y.count; });
        pairs.resize(std::min<std::size_t>(pairs.size(), 10));
        ASSERT_EQ(s.topPairs.size(), pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(s.topPairs[i].first, pairs[i].first) << i;
            EXPECT_EQ(s.topPairs[i].second, pairs[i].second) << i;
            EXPECT_EQ(s.topPairs[i].count, pairs[i].count) << i;
        }
        EXPECT_EQ(std::accumulate(s.counts.begin(), s.counts.end(), std::int64_t{0}),
                  std::int64_t{c.draws} * c.drawn);
    }
}

// A file read for its game: 5/40 counts all 6 numbers of a draw, a file
// listing the latest draw first is read from its end, and numbers never
// drawn are said so.
TEST(DrawStatistics, ReadsTheFileInTheOrderItsDatesGive) {
    const wheel::Game& loto540 = *wheel::gameByKey("5/40");
    const std::string oldestFirst = "Data;N1;N2;N3;N4;N5;N6\n"
                                    "02.01.2025;1,2,3,4,5,6\n"
                                    "05.01.2025;1,7,8,9,10,40\n"
                                    "09.01.2025;2,7,11,12,13,14\n";
    const std::string newestFirst = "Data;N1;N2;N3;N4;N5;N6\n"
                                    "2025-01-09;2,7,11,12,13,14\n"
                                    "2025-01-05;1,7,8,9,10,40\n"
                                    "2025-01-02;1,2,3,4,5,6\n";
    // Two-digit years as POSIX reads them: 99 is 1999, 05 is 2005.
    const std::string acrossTheCentury = "Data;N1;N2;N3;N4;N5;N6\n"
                                         "03.01.99;1,2,3,4,5,6\n"
                                         "31.12.99;1,7,8,9,10,40\n"
                                         "28.12.05;2,7,11,12,13,14\n";
    for (const auto& [text, latestOnTop] :
         {std::pair{oldestFirst, false}, std::pair{newestFirst, true}, std::pair{acrossTheCentury, false}}) {
        const auto draws = wheel::parsePastDraws(text, loto540, "istoric.csv");
        const DrawStatistics s = wheel::drawStatistics(loto540, draws, 3);
        EXPECT_EQ(s.newestFirst, latestOnTop);
        EXPECT_EQ(s.draws, 3);
        EXPECT_EQ(s.counts[6 - 1], 1);   // the sixth number of a 5/40 draw counts
        EXPECT_EQ(s.counts[40 - 1], 1);
        EXPECT_EQ(s.counts[7 - 1], 2);
        EXPECT_EQ(s.sinceLast[2 - 1], 0);
        EXPECT_EQ(s.sinceLast[1 - 1], 1);
        EXPECT_EQ(s.sinceLast[3 - 1], 2);
        EXPECT_EQ(s.sinceLast[39 - 1], DrawStatistics::notDrawn);
        ASSERT_EQ(s.topPairs.size(), 3u);
        EXPECT_EQ(s.topPairs[0].count, 1); // no pair twice: the smallest pairs first
        EXPECT_EQ(s.topPairs[0].first, 1);
        EXPECT_EQ(s.topPairs[0].second, 2);
    }
}

// The band against the binomial distribution summed directly, term by term
// from the factorials, in long double.
TEST(FairBand, IsTheBinomialQuantilesComputedDirectly) {
    const GameCase cases[] = {{49, 6, 200}, {49, 6, 1}, {40, 6, 10}, {20, 1, 2000}, {49, 6, 37}, {45, 5, 5000}};
    for (const GameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.draws) + " draws of " + std::to_string(c.drawn) + "/" + std::to_string(c.highest));
        const long double p = static_cast<long double>(c.drawn) / c.highest;
        const auto [cdf, low, high] = binomialBand(c.draws, p);
        const wheel::FairBand band = wheel::fairBand(c.draws, c.highest, c.drawn);
        EXPECT_EQ(band.low, low);
        EXPECT_EQ(band.high, high);
        const long double coverage = cdf[static_cast<std::size_t>(high)] - (low > 0 ? cdf[static_cast<std::size_t>(low - 1)] : 0);
        EXPECT_NEAR(band.coverage, static_cast<double>(coverage), 1e-9);
        EXPECT_GE(band.coverage, 0.95);
        EXPECT_DOUBLE_EQ(band.expected, static_cast<double>(c.draws) * c.drawn / c.highest);
    }
    // Half a million draws: the same rule, without overflow or underflow.
    const wheel::FairBand many = wheel::fairBand(500000, 49, 6);
    EXPECT_LT(many.low, many.expected);
    EXPECT_GT(many.high, many.expected);
    EXPECT_NEAR(many.high - many.expected, many.expected - many.low, 2.0); // nearly normal by now
    EXPECT_NEAR((many.high - many.expected) / std::sqrt(many.expected * 43.0 / 49.0), 1.96, 0.02);
}

// A pair's band against its chance counted plainly, draw by draw over every
// draw of a small game, and the binomial summed directly; every pair of a
// file set against it by a plain loop.
TEST(PairBand, IsTheBinomialOfThePairsCountedChance) {
    const GameCase cases[] = {{12, 4, 60}, {20, 6, 500}, {45, 5, 2000}, {20, 1, 100}, {49, 6, 0}};
    for (const GameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.draws) + " draws of " + std::to_string(c.drawn) + "/" + std::to_string(c.highest));
        // Every draw of the game, and those holding both 1 and 2.
        std::vector<bool> drawn(static_cast<std::size_t>(c.highest), false);
        std::fill(drawn.begin(), drawn.begin() + c.drawn, true);
        long double all = 0, both = 0;
        do {
            ++all;
            both += drawn[0] && drawn[1] ? 1 : 0;
        } while (std::prev_permutation(drawn.begin(), drawn.end()));
        const long double p = both / all;
        const wheel::FairBand band = wheel::pairBand(c.draws, c.highest, c.drawn);
        EXPECT_NEAR(band.expected, static_cast<double>(c.draws * p), 1e-9);
        const BinomialBand plain = binomialBand(c.draws, p);
        EXPECT_EQ(band.low, plain.low);
        EXPECT_EQ(band.high, plain.high);
        EXPECT_GE(band.coverage, 0.95);
    }

    const int draws = 2000;
    const auto numbers = fairDraws(49, 6, draws, 2000u);
    const DrawStatistics s = wheel::drawStatistics(49, 6, numbers, 0);
    EXPECT_DOUBLE_EQ(s.expectedPair, s.pairBand.expected);
    EXPECT_NEAR(s.expectedPair, 2000.0 * 15 / 1176, 1e-9); // C(6,2) of the C(49,2) pairs a draw
    std::int64_t below = 0, above = 0;
    for (int a = 1; a <= 49; ++a) {
        for (int b = a + 1; b <= 49; ++b) {
            std::int64_t together = 0;
            for (int d = 0; d < draws; ++d) {
                const auto first = numbers.begin() + d * 6;
                together += std::count(first, first + 6, a) > 0 && std::count(first, first + 6, b) > 0 ? 1 : 0;
            }
            below += together < s.pairBand.low ? 1 : 0;
            above += together > s.pairBand.high ? 1 : 0;
        }
    }
    EXPECT_EQ(s.pairsBelowBand, below);
    EXPECT_EQ(s.pairsAboveBand, above);
    EXPECT_GT(below + above, 0); // a fair file too has some, about 1 in 20 of the 1.176
    EXPECT_LT(below + above, 1176 / 10);
}

// The p-value against closed forms of the chi-square tail (even degrees:
// a finite sum; 1 and 3 degrees: erfc) on both sides of the mean, where
// different expansions compute it, and against table values.
TEST(ChiSquare, UpperTailMatchesKnownValues) {
    const auto evenTail = [](double x, int degrees) {
        long double term = 1;
        long double sum = 0;
        for (int i = 0; i < degrees / 2; ++i) {
            sum += term;
            term *= x / 2 / (i + 1);
        }
        return static_cast<double>(std::exp(-x / 2.0L) * sum);
    };
    for (const int degrees : {2, 4, 38, 48}) {
        for (const double x : {0.3, 5.0, 30.0, 47.0, 49.0, 65.0, 120.0}) {
            const double expected = evenTail(x, degrees);
            EXPECT_NEAR(wheel::chiSquareUpperTail(x, degrees), expected, 1e-12 + 1e-10 * expected)
                << degrees << " " << x;
        }
    }
    for (const double x : {0.01, 1.0, 3.0, 9.0, 40.0}) {
        EXPECT_NEAR(wheel::chiSquareUpperTail(x, 1), std::erfc(std::sqrt(x / 2)), 1e-12) << x;
        EXPECT_NEAR(wheel::chiSquareUpperTail(x, 3),
                    std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / M_PI) * std::exp(-x / 2), 1e-12)
            << x;
    }
    struct Tabled {
        double x;
        int degrees;
        double p;
    };
    // Critical values as statistics tables print them (5 significant digits).
    for (const Tabled& t : {Tabled{3.8415, 1, 0.05}, Tabled{18.307, 10, 0.05}, Tabled{54.572, 39, 0.05},
                            Tabled{65.171, 48, 0.05}, Tabled{73.683, 48, 0.01}, Tabled{30.144, 19, 0.05}}) {
        EXPECT_NEAR(wheel::chiSquareUpperTail(t.x, t.degrees), t.p, 2e-5) << t.degrees << " " << t.x;
    }
    EXPECT_EQ(wheel::chiSquareUpperTail(0, 48), 1.0);
}

// The statistic on hand-made counts, the correction for numbers drawn
// without replacement included.
TEST(FairnessTest, HandMadeCounts) {
    // 10 draws of 2 of 5: 4 expected each; (4 + 0 + 0 + 1 + 1) / 4 = 1.5,
    // corrected by 4/3 to 2, and P(chi-square(4) >= 2) = 2/e.
    const std::vector<std::int64_t> counts{6, 4, 4, 3, 3};
    const wheel::FairnessTest test = wheel::fairnessTest(counts, 10, 2);
    EXPECT_DOUBLE_EQ(test.plain, 1.5);
    EXPECT_DOUBLE_EQ(test.factor, 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(test.statistic, 2.0);
    EXPECT_EQ(test.degrees, 4);
    EXPECT_NEAR(test.pValue, 2 / std::exp(1.0), 1e-13);
    EXPECT_FALSE(test.enoughDraws); // 4 expected: under 5

    // 49 draws of 6/49 where every number comes out exactly 6 times: nothing off.
    std::vector<std::uint8_t> even;
    for (int d = 0; d < 49; ++d) {
        for (int i = 0; i < 6; ++i) {
            even.push_back(static_cast<std::uint8_t>((d * 6 + i) % 49 + 1));
        }
    }
    const DrawStatistics flat = wheel::drawStatistics(49, 6, even, 5);
    EXPECT_EQ(flat.test.plain, 0);
    EXPECT_EQ(flat.test.pValue, 1.0);
    EXPECT_TRUE(flat.test.enoughDraws);

    // 10 draws of 1 2 3 4 5 6: expected 60/49 each.
    std::vector<std::uint8_t> same;
    for (int d = 0; d < 10; ++d) {
        same.insert(same.end(), {1, 2, 3, 4, 5, 6});
    }
    const DrawStatistics skewed = wheel::drawStatistics(49, 6, same, 1);
    const double e = 60.0 / 49.0;
    EXPECT_NEAR(skewed.test.plain, 6 * (10 - e) * (10 - e) / e + 43 * e, 1e-9);
    EXPECT_NEAR(skewed.test.statistic, skewed.test.plain * 48 / 43, 1e-9);
    EXPECT_LT(skewed.test.pValue, 1e-30);
    EXPECT_EQ(skewed.topPairs[0].count, 10);
}

// The chi-square is trusted from 5 expected counts a number on: for Loto
// Joker's 45 numbers, 5 drawn, from 45 draws; for 6/49 from 41 (40.8). The
// statistics' notes say when there are too few.
TEST(FairnessTest, EnoughDrawsFromFiveExpectedANumber) {
    const struct {
        int highest, drawn, draws;
        bool enough;
    } cases[] = {{45, 5, 44, false}, {45, 5, 45, true}, {45, 5, 46, true},
                 {49, 6, 40, false}, {49, 6, 41, true}, {20, 1, 99, false}, {20, 1, 100, true}};
    for (const auto& c : cases) {
        // Draws running through the numbers in turn, distinct within a draw.
        std::vector<std::uint8_t> numbers;
        for (int d = 0; d < c.draws; ++d) {
            for (int i = 0; i < c.drawn; ++i) {
                numbers.push_back(static_cast<std::uint8_t>((d * c.drawn + i) % c.highest + 1));
            }
        }
        const DrawStatistics s = wheel::drawStatistics(c.highest, c.drawn, numbers, 0);
        EXPECT_EQ(s.test.enoughDraws, c.enough) << c.draws << " draws of " << c.drawn << "/" << c.highest;
        bool tooFew = false;
        for (const std::string& note : wheel::drawStatsNotes(s)) {
            tooFew = tooFew || note.starts_with("Prea putine extrageri");
        }
        EXPECT_EQ(tooFew, !c.enough) << c.draws << " draws of " << c.drawn << "/" << c.highest;
    }
}

// Fair files pass about 95 times in 100; the corrected statistic averages
// its degrees of freedom, where the plain one would fall short by 5.
TEST(FairnessTest, FairDrawsLookFair) {
    int rejected = 0;
    double sum = 0;
    constexpr int files = 400;
    for (int f = 0; f < files; ++f) {
        const auto numbers = fairDraws(49, 6, 200, 1000u + static_cast<unsigned>(f));
        const DrawStatistics s = wheel::drawStatistics(49, 6, numbers, 0);
        rejected += s.test.pValue < 0.05 ? 1 : 0;
        sum += s.test.statistic;
    }
    EXPECT_NEAR(sum / files, 48.0, 1.5);
    EXPECT_LE(rejected, 40); // 20 expected; more than 40 has a chance below 1e-5
}

TEST(DrawStatistics, NotesSayTheBandAndThatThePastDoesNotCount) {
    const auto numbers = fairDraws(49, 6, 200, 3);
    const DrawStatistics s = wheel::drawStatistics(49, 6, numbers, 5);
    std::string all;
    for (const std::string& note : wheel::drawStatsNotes(s)) {
        all += note + "\n";
    }
    EXPECT_NE(all.find("1 numar din 20"), std::string::npos);
    EXPECT_NE(all.find("Urmatoarea extragere nu depinde de cele trecute"), std::string::npos);
    EXPECT_NE(all.find("48/43"), std::string::npos);
    EXPECT_NE(all.find(std::to_string(s.band.low)), std::string::npos);
    EXPECT_EQ(wheel::commaText(24.489, 2), "24,49");
    EXPECT_EQ(wheel::commaText(101918.574, 2), "101.918,57");
    EXPECT_EQ(wheel::commaText(-1234567.0, 0), "-1.234.567");
    EXPECT_EQ(wheel::commaText(999.5, 1), "999,5");
}

} // namespace
