/*
 * Counts how often numbers and pairs came up in past draws and measures how far that is from a
 * fair draw. Both drawStatistics overloads feed tallyDraws, which needs the draws oldest first; it
 * makes one pass over them, then derives the gaps, the bands, the top pairs and the chi-square
 * test from the counts. The bands come from exact binomial sums, and the test's p-value from the
 * incomplete gamma function. The text functions at the end turn a finished DrawStatistics into
 * Romanian sentences and compute little of their own.
 */
#include "wheels/player/draws/drawstats.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/player/draws/dates.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace wheel {
namespace {

// Below this a binomial weight, relative to the mode's, adds nothing a
// double can hold to the sums.
constexpr double negligible = 1e-300;

// The regularized lower incomplete gamma P(a, x) by its series; for x < a + 1.
double lowerGammaSeries(double a, double x) {
    // Term n is x^n / (a (a+1) ... (a+n)), each made from the one before. With a = 1 and x = 1 the
    // sum is 1 + 1/2 + 1/6 + ... = 1.718, and the factor e^-1 on return gives 0.632, which is 1 -
    // e^-1.
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < 100000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-17) {
            break;
        }
    }
    // The factor x^a e^-x / Gamma(a) is put together from logarithms, because for a large a the
    // power and the gamma function would overflow a double on their own.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// The regularized upper incomplete gamma Q(a, x) by its continued fraction
// (modified Lentz); for x >= a + 1.
double upperGammaFraction(double a, double x) {
    // Stands in for a zero denominator, so that the divisions below stay finite; c starts at its
    // inverse for the same reason.
    constexpr double tiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        // The i-th partial numerator, with b growing by 2 at each step. For a = 1 the first one is
        // 0, so the fraction stays at its start 1/x and the result is e^-x.
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) {
            d = tiny;
        }
        c = b + an / c;
        if (std::fabs(c) < tiny) {
            c = tiny;
        }
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-17) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// "p = 0,54", "p = 0,0031", "p sub 0,0001".
std::string pText(double p) {
    // Two decimals would show a p such as 0.0031 as zero, so below 0.01 four are written; under
    // 0.0001 even four would not do, and a bound is given instead.
    return p < 0.0001 ? "p sub 0,0001" : "p = " + commaText(p, p < 0.01 ? 4 : 2);
}

// The band of a Binomial(draws, p) count (0 <= p < 1): the least k with
// P(count <= k) > 2.5 % to the least k with P(count <= k) >= 97.5 %.
FairBand binomialBand(std::int64_t draws, double p) {
    assert(draws >= 0 && p >= 0 && p < 1);
    const double q = 1.0 - p;
    FairBand band;
    band.expected = static_cast<double>(draws) * p;
    // The count is certain to be 0 here, so the band covers everything. Returning now also keeps p
    // = 0 out of the division q / p below; pairBand gives p = 0 when one number is drawn.
    if (draws == 0 || p == 0) {
        band.coverage = 1;
        return band;
    }
    // The binomial weights relative to the mode's, by the ratio of
    // neighbours, then normalized: exact to a double's precision for any
    // number of draws, without the factorials.
    const std::int64_t mode = std::min(draws, static_cast<std::int64_t>(std::floor((draws + 1) * p)));
    // Weights fall steadily on both sides of the mode, so the first negligible one ends the walk:
    // those beyond it are smaller still.
    std::vector<double> below; // mode - 1, mode - 2, ...
    for (std::int64_t k = mode; k > 0; --k) {
        const double previous = below.empty() ? 1.0 : below.back();
        // P(k - 1) / P(k) = k / (draws - k + 1) * q / p. For 10 draws and p = 0.5 the mode is 5
        // and the weight of 4 is 5/6.
        const double next = previous * static_cast<double>(k) / static_cast<double>(draws - k + 1) * (q / p);
        if (next < negligible) {
            break;
        }
        below.push_back(next);
    }
    // Reversed, so that weights[i] belongs to the count first + i, rising through the mode, whose
    // weight is 1.
    std::vector<double> weights(below.rbegin(), below.rend());
    const std::int64_t first = mode - static_cast<std::int64_t>(below.size());
    weights.push_back(1.0);
    for (std::int64_t k = mode; k < draws; ++k) {
        const double next = weights.back() * static_cast<double>(draws - k) / static_cast<double>(k + 1) * (p / q);
        if (next < negligible) {
            break;
        }
        weights.push_back(next);
    }
    double total = 0;
    for (const double weight : weights) {
        total += weight;
    }
    // low: the least k with P(count <= k) > 2.5 %; high: the least k with
    // P(count <= k) >= 97.5 %.
    double cumulative = 0;
    bool lowFound = false;
    double belowLow = 0;
    // For 10 draws and p = 0.5: P(count <= 1) = 0.011 and P(count <= 2) = 0.055, so low is 2;
    // P(count <= 7) = 0.945 and P(count <= 8) = 0.989, so high is 8. The coverage is 0.989 - 0.011
    // = 0.979, more than 95 % because counts are whole.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double before = cumulative;
        cumulative += weights[i] / total;
        const std::int64_t k = first + static_cast<std::int64_t>(i);
        if (!lowFound && cumulative > 0.025) {
            band.low = k;
            // The sum before low's own weight was added, since low itself lies inside the band.
            belowLow = before;
            lowFound = true;
        }
        if (cumulative >= 0.975) {
            band.high = k;
            band.coverage = cumulative - belowLow;
            return band;
        }
    }
    // Rounding left the last weights short of 97.5 %: the band reaches the top.
    band.high = first + static_cast<std::int64_t>(weights.size()) - 1;
    band.coverage = 1.0 - belowLow;
    return band;
}

// The statistics of `count` draws, `drawAt(d)` the numbers of the d-th
// oldest; read once each, in order, so a file's draws need no copy.
template <typename DrawAt>
DrawStatistics tallyDraws(int highest, int drawn, std::int64_t count, const DrawAt& drawAt, std::size_t pairsShown) {
    // Numbers are held in one byte, hence the limit of 255. drawn must be below highest, or
    // fairnessTest would divide by zero.
    assert(drawn > 0 && drawn < highest && highest <= 255);
    DrawStatistics s;
    s.highest = highest;
    s.drawn = drawn;
    s.draws = count;
    const auto size = static_cast<std::size_t>(highest);
    s.counts.assign(size, 0);
    // The index of the latest draw holding the number, -1 while it has not come up. Later draws
    // overwrite earlier ones, which is why the order must be oldest first.
    std::vector<std::int64_t> lastSeen(size, -1);
    std::vector<std::int64_t> pairs(size * size, 0); // [smaller - 1][larger - 1]
    for (std::int64_t d = 0; d < s.draws; ++d) {
        const std::span<const std::uint8_t> draw = drawAt(d);
        assert(static_cast<int>(draw.size()) == drawn);
        for (std::size_t i = 0; i < draw.size(); ++i) {
            assert(draw[i] >= 1 && draw[i] <= highest);
            const std::size_t a = draw[i] - 1u;
            ++s.counts[a];
            lastSeen[a] = d;
            for (std::size_t j = i + 1; j < draw.size(); ++j) {
                const std::size_t b = draw[j] - 1u;
                assert(a != b);
                // The smaller number picks the row whatever order the draw lists them in, so a
                // pair has one cell and the lower half of the table stays zero.
                ++pairs[std::min(a, b) * size + std::max(a, b)];
            }
        }
    }
    s.sinceLast.resize(size);
    for (std::size_t n = 0; n < size; ++n) {
        // Draws passed since the number last came up: 0 when it is in the latest draw, 2 when it
        // was last seen at index 7 of 10 draws.
        s.sinceLast[n] = lastSeen[n] < 0 ? DrawStatistics::notDrawn : s.draws - 1 - lastSeen[n];
    }
    s.pairBand = pairBand(s.draws, highest, drawn);
    std::vector<PairCount> all;
    for (std::size_t a = 0; a < size; ++a) {
        for (std::size_t b = a + 1; b < size; ++b) {
            // Pairs that never came up are counted here too, and fall below the band once its low
            // end is above 0. The list for topPairs leaves them out, so it may end up shorter than
            // pairsShown.
            s.pairsBelowBand += pairs[a * size + b] < s.pairBand.low ? 1 : 0;
            s.pairsAboveBand += pairs[a * size + b] > s.pairBand.high ? 1 : 0;
            if (pairs[a * size + b] > 0) {
                all.push_back({static_cast<int>(a + 1), static_cast<int>(b + 1), pairs[a * size + b]});
            }
        }
    }
    const std::size_t shown = std::min(pairsShown, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown), all.end(),
                      [](const PairCount& x, const PairCount& y) {
                          // Most frequent first; equal counts go by the smaller numbers, so the
                          // same draws always give the same list.
                          return x.count != y.count     ? x.count > y.count
                                 : x.first != y.first ? x.first < y.first
                                                      : x.second < y.second;
                      });
    all.resize(shown);
    s.topPairs = std::move(all);
    s.expectedPair = s.pairBand.expected;
    s.band = fairBand(s.draws, highest, drawn);
    s.test = fairnessTest(s.counts, s.draws, drawn);
    return s;
}

} // namespace

// The band for how often one number comes up. A draw holds a given number with chance drawn /
// highest: 6/49 = 0.122, or about 122 times in 1000 draws.
FairBand fairBand(std::int64_t draws, int highest, int drawn) {
    assert(draws >= 0 && drawn > 0 && drawn < highest);
    return binomialBand(draws, static_cast<double>(drawn) / highest);
}

// The same for two given numbers in one draw: for 6 of 49 the chance is 6 * 5 / (49 * 48) =
// 0.0128, or about 12.8 times in 1000 draws.
FairBand pairBand(std::int64_t draws, int highest, int drawn) {
    assert(draws >= 0 && drawn > 0 && drawn < highest);
    return binomialBand(draws, static_cast<double>(drawn) * (drawn - 1) / (static_cast<double>(highest) * (highest - 1)));
}

// The chance that a chi-square value is at least x, which is Q(degrees / 2, x / 2). The series
// converges well below a + 1 and the fraction above it, so the split picks the method by the
// argument. With 2 degrees and x = 2, a and half are both 1, and the result is 1 - 0.632 = 0.368.
// x = 0 is answered first because its logarithm is not finite.
double chiSquareUpperTail(double x, int degrees) {
    assert(degrees > 0 && x >= 0);
    if (x == 0) {
        return 1.0;
    }
    const double a = degrees / 2.0;
    const double half = x / 2.0;
    return half < a + 1.0 ? 1.0 - lowerGammaSeries(a, half) : upperGammaFraction(a, half);
}

// Expects one count for each number 1..highest, from `draws` draws of `drawn` different numbers.
FairnessTest fairnessTest(std::span<const std::int64_t> counts, std::int64_t draws, int drawn) {
    const int highest = static_cast<int>(counts.size());
    assert(drawn > 0 && drawn < highest);
    FairnessTest test;
    test.degrees = highest - 1;
    // Numbers within a draw can't repeat, so the counts vary less than independent picks would:
    // the plain sum averages highest - drawn in a fair draw, not highest - 1. For 6 of 49 it
    // averages 43, and the factor 48/43 brings it to the 48 degrees the p-value is taken with.
    test.factor = static_cast<double>(highest - 1) / (highest - drawn);
    const double expected = static_cast<double>(draws) * drawn / highest;
    // The usual rule of thumb for a chi-square test. For 6 of 49 it takes 41 draws: 41 * 6 / 49 =
    // 5.02, while 40 give 4.90.
    test.enoughDraws = expected >= 5.0;
    // Without draws the expected count is 0 and the division below would have no meaning, so the
    // remaining fields keep their defaults.
    if (draws == 0) {
        return test;
    }
    for (const std::int64_t count : counts) {
        const double off = static_cast<double>(count) - expected;
        test.plain += off * off / expected;
    }
    test.statistic = test.plain * test.factor;
    test.pValue = chiSquareUpperTail(test.statistic, test.degrees);
    return test;
}

// `numbers` holds the draws one after another, oldest first, `drawn` numbers apiece; draw d starts
// at d * drawn.
DrawStatistics drawStatistics(int highest, int drawn, std::span<const std::uint8_t> numbers, std::size_t pairsShown) {
    assert(numbers.size() % static_cast<std::size_t>(drawn) == 0);
    const auto size = static_cast<std::size_t>(drawn);
    return tallyDraws(
        highest, drawn, static_cast<std::int64_t>(numbers.size() / size),
        [&](std::int64_t d) { return numbers.subspan(static_cast<std::size_t>(d) * size, size); }, pairsShown);
}

DrawStatistics drawStatistics(const Game& game, const PastDraws& draws, std::size_t pairsShown) {
    // The dates, where the file gives them, say which end is the latest draw.
    std::int64_t firstDate = -1;
    // The first readable date from each end is used, so undated lines at the start or the end
    // don't matter. If no date is found, or both ends have the same one, the file's order is taken
    // as oldest first.
    std::int64_t lastDate = -1;
    for (std::size_t d = 0; d < draws.size() && firstDate < 0; ++d) {
        firstDate = dateOrder(draws.date(d));
    }
    for (std::size_t d = draws.size(); d > 0 && lastDate < 0; --d) {
        lastDate = dateOrder(draws.date(d - 1));
    }
    const bool newestFirst = firstDate >= 0 && lastDate >= 0 && firstDate > lastDate;
    const auto last = static_cast<std::int64_t>(draws.size()) - 1;
    // A file with the newest draw first is read from its end: with 10 draws, index 0 maps to draw
    // 9. Of the statistics, just sinceLast depends on this order. An empty file has last = -1 and
    // so a count of 0.
    DrawStatistics s = tallyDraws(
        game.highest, game.drawn, last + 1,
        [&](std::int64_t d) { return draws.numbers(static_cast<std::size_t>(newestFirst ? last - d : d)); }, pairsShown);
    s.newestFirst = newestFirst;
    return s;
}

std::string fairnessText(const FairnessTest& test) {
    return "Testul hi-patrat pe frecvente: " + commaText(test.statistic, 2) + " cu " +
           quantityText(test.degrees, "grad de libertate", "grade de libertate") + ", " + pText(test.pValue) + ". " +
           (test.pValue < 0.05 ? "Frecventele se abat de la o extragere corecta mai mult decat ar fi de asteptat "
                                 "(p sub 0,05). Un p sub 0,05 iese si la o extragere corecta, la 1 fisier din 20; "
                                 "cu cat p e mai mic, cu atat abaterea e mai greu de pus pe seama intamplarii."
                               : "Nimic neobisnuit: frecventele arata ca ale unei extrageri corecte.");
}

// The notes come in a fixed order; the one on pairs and the warning about too few draws are added
// only when they apply.
std::vector<std::string> drawStatsNotes(const DrawStatistics& s) {
    std::vector<std::string> notes;
    const std::string draws = groupedQuantityText(s.draws, "extragere", "extrageri");
    notes.push_back("O extragere corecta: la fiecare extragere, fiecare numar din 1.." + decimalText(s.highest) +
                    " are aceeasi sansa sa fie printre cele " + decimalText(s.drawn) + " extrase, oricare ar fi fost "
                    "extragerile dinainte.");
    notes.push_back("Urmatoarea extragere nu depinde de cele trecute: un numar iesit des, sau care nu a iesit de "
                    "mult, are aceeasi sansa ca oricare altul. Alegerea numerelor dupa aceste statistici nu mareste "
                    "nicio sansa de castig.");
    // The closing average is highest times the chance of falling outside the band: with 49 numbers
    // and a coverage of 95.6 %, 49 * 0.044 = 2.2 numbers.
    notes.push_back("Banda: intr-o extragere corecta, in " + draws + " un numar iese in medie de " +
                    commaText(s.band.expected, 2) + " ori, si cu " + commaText(100 * s.band.coverage, 1) +
                    " % sansa intre " + decimalText(s.band.low) + " si " + quantityText(s.band.high, "data", "ori") +
                    ". Cam 1 numar din 20 cade in afara ei doar din intamplare: din " +
                    quantityText(s.highest, "numar", "numere") + ", in medie " + commaText(s.highest * (1 - s.band.coverage), 1) + ".");
    // The fraction written out is the test's factor, such as 48/43 for 6 of 49, so a reader can
    // get from the plain value to the statistic.
    notes.push_back(fairnessText(s.test) + " Hi-patratul simplu, " + commaText(s.test.plain, 2) + ", este inmultit cu " +
                    decimalText(s.test.degrees) + "/" + decimalText(s.highest - s.drawn) +
                    ", pentru ca numerele unei extrageri sunt diferite intre ele.");
    // Empty when no pair came up or when the caller asked for none to be shown.
    if (!s.topPairs.empty()) {
        // Pairs of different numbers, order ignored: 49 * 48 / 2 = 1176.
        const std::int64_t pairs = std::int64_t{s.highest} * (s.highest - 1) / 2;
        notes.push_back("Perechi: o pereche iese impreuna in medie de " + commaText(s.expectedPair, 2) +
                        " ori; din " + groupedQuantityText(pairs, "pereche", "perechi") +
                        " posibile, cateva ies mult mai des doar din intamplare.");
    }
    if (!s.test.enoughDraws) {
        notes.push_back("Prea putine extrageri pentru test: un numar ar iesi in medie de mai putin de 5 ori, "
                        "asa ca p este doar orientativ.");
    }
    return notes;
}

} // namespace wheel
