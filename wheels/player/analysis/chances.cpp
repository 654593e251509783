// Given that exactly k of the player's n numbers are drawn, those k are
// equally likely to be any k of them, and the other drawn numbers are on no
// ticket. So a ticket's matches are its matches with a random k-set D of
// positions, and the best ticket's are the best match of D, whose
// distribution over all k-sets the guarantee check counts exactly.
//
// A category that counts matches among all drawn numbers is won by the best
// ticket when the best match reaches it. Loto 5/40's first category asks for
// a whole ticket among the first five of six drawn: the last drawn is any of
// the six with equal chance. With k = 5 a ticket inside D wins it when the
// sixth (not the player's) comes last: 1 in 6. With k = 6 a ticket inside D
// wins it when the one number of D outside it comes last; summed over D that
// is (tickets x (n - 5)) / 6 of the C(n, 6) draws.
//
// In a game with a Joker the categories mix the best match of every ticket
// with the best match of the tickets playing the Joker number drawn, so the
// two are counted together for each k-set D: every j-subset of a ticket is
// marked in a table with the Joker it plays, and D looks its subsets up,
// largest first, learning both. Each Joker number of the drum is then as
// likely as any other, whether or not a ticket plays it.

#include "wheels/player/analysis/chances.h"

#include "wheels/core/combinatorics.h"
#include "wheels/cover/guarantee.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace wheel {
namespace {

// The row of byHits for k of the player's numbers drawn, in a game with a
// Joker (1 <= k <= played).
std::vector<double> jokerRow(const Game& game, std::int32_t played, std::span<const TicketMask> tickets,
                             std::span<const int> jokers, int k) {
    const std::size_t categories = game.categories.size();
    // Bit g of a mark: a ticket playing the g-th Joker number (0-based) holds
    // the subset; bit `anyTicket`: some ticket does.
    constexpr int anyTicket = 31;
    assert(game.jokerHighest < anyTicket);
    std::array<std::vector<std::uint32_t>, maxDrawn + 1> marks; // [j][colex rank of a j-set]
    std::uint32_t used = 0; // every bit some ticket marks
    for (int j = 1; j <= k; ++j) {
        marks[static_cast<std::size_t>(j)].assign(static_cast<std::size_t>(choose(played, j)), 0);
    }
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const int joker = ticketJoker(jokers, i);
        assert(joker >= 0 && joker <= game.jokerHighest);
        const std::uint32_t mark = (1u << anyTicket) | (joker > 0 ? 1u << (joker - 1) : 0u);
        used |= mark;
        for (int j = 1; j <= k; ++j) {
            forEachSubsetOfSize(tickets[i], j, [&](TicketMask subset) {
                marks[static_cast<std::size_t>(j)][static_cast<std::size_t>(colexRank(subset))] |= mark;
            });
        }
    }
    // The best category with the best match of all tickets and of those
    // playing the Joker drawn (never more than the first): the better of
    // what the best of all wins without the Joker and what the best of those
    // wins with it; `categories` for none.
    assert(firstDrawnCounted(game) == game.drawn && "a game with a Joker counts matches among all drawn");
    const CategoryTable rule(game);
    const auto category = [&](int best, int bestWithJoker) {
        const int without = rule.won(best, best);
        const int with = rule.won(bestWithJoker, bestWithJoker, true);
        const auto none = static_cast<int>(categories);
        return static_cast<std::size_t>(std::min(without < 0 ? none : without, with < 0 ? none : with));
    };
    std::vector<double> counts(categories + 1, 0.0);
    const std::int64_t sets = choose(played, k);
    TicketMask target = (TicketMask{1} << k) - 1;
    for (std::int64_t s = 0; s < sets; ++s, target = nextCombination(target)) {
        std::array<int, anyTicket + 1> best{}; // per bit of a mark
        std::uint32_t seen = 0;
        for (int j = k; j >= 1 && seen != used; --j) {
            forEachSubsetOfSize(target, j, [&](TicketMask subset) {
                std::uint32_t fresh = marks[static_cast<std::size_t>(j)][static_cast<std::size_t>(colexRank(subset))] & ~seen;
                seen |= fresh;
                for (; fresh != 0; fresh &= fresh - 1) {
                    best[static_cast<std::size_t>(std::countr_zero(fresh))] = j;
                }
            });
        }
        const int bestAll = best[anyTicket];
        for (int joker = 1; joker <= game.jokerHighest; ++joker) {
            counts[category(bestAll, best[static_cast<std::size_t>(joker - 1)])] += 1;
        }
    }
    for (double& count : counts) {
        count /= static_cast<double>(sets) * game.jokerHighest;
    }
    return counts;
}

} // namespace

double anyPrizeChance(std::span<const double> perDraw) {
    double any = 0;
    for (std::size_t c = 0; c + 1 < perDraw.size(); ++c) {
        any += perDraw[c];
    }
    return any;
}

WinChances winChances(const Game& game, std::int32_t played, std::span<const TicketMask> tickets,
                      std::span<const int> jokers) {
    assert(game.ticketSize <= played && played <= maxPlayed && !tickets.empty());
    const std::size_t categories = game.categories.size();
    assert(std::all_of(game.categories.begin(), game.categories.end(),
                       [&](const PrizeCategory& c) {
                           return c.ofFirst == game.drawn ||
                                  (c.matches == game.ticketSize && c.ofFirst == game.drawn - 1);
                       }) &&
           "only a whole ticket among all but the last drawn");
    const CategoryTable rule(game);
    WinChances chances;
    chances.byHits.assign(static_cast<std::size_t>(game.drawn) + 1, std::vector<double>(categories + 1, 0.0));
    for (int k = 0; k <= game.drawn; ++k) {
        auto& row = chances.byHits[static_cast<std::size_t>(k)];
        if (k > played || k == 0) {
            row[categories] = 1;
            continue;
        }
        if (game.jokerHighest > 0) {
            row = jokerRow(game, played, tickets, jokers, k);
            continue;
        }
        // best[j]: the share of k-sets whose best ticket matches exactly j.
        const GuaranteeReport report = checkGuarantee({game.ticketSize, played, k, 1}, tickets, 0);
        const double sets = static_cast<double>(report.targets);
        std::vector<double> best(static_cast<std::size_t>(maxDrawn) + 1, 0.0);
        for (std::size_t j = 0; j < best.size(); ++j) {
            best[j] = static_cast<double>(report.bestMatch[j]) / sets;
        }
        // The chance that a ticket wins a "whole ticket among the first" category.
        double firstWhole = 0;
        if (k == game.ticketSize) {
            firstWhole = best[static_cast<std::size_t>(k)] * (game.drawn - k) / game.drawn;
        } else if (k == game.ticketSize + 1) {
            firstWhole = static_cast<double>(tickets.size()) * (played - game.ticketSize) / game.drawn / sets;
        }
        // The best ticket with j matches wins rule.won(early, j) when it is
        // not a whole ticket among the first drawn (early: any count short of
        // the whole ticket gives the same category), and, with the chance
        // firstWhole of its whole matches, rule.won(size, size).
        const int size = game.ticketSize;
        const auto orBetter = [](int won, std::size_t c) { return won >= 0 && static_cast<std::size_t>(won) <= c; };
        double taken = 0; // the chance given to better categories
        for (std::size_t c = 0; c < categories; ++c) {
            double reach = 0; // the chance the best ticket qualifies for this category or a better one
            for (int j = 0; j <= maxDrawn; ++j) {
                if (orBetter(rule.won(std::min(j, size - 1), j), c)) {
                    reach += best[static_cast<std::size_t>(j)];
                } else if (j == size && orBetter(rule.won(size, size), c)) {
                    reach += firstWhole;
                }
            }
            row[c] = std::max(0.0, reach - taken);
            taken = std::max(taken, reach);
        }
        row[categories] = std::max(0.0, 1 - taken);
    }
    // Over the game: k of the player's n among the d drawn of N, hypergeometric.
    const double draws = chooseReal(game.highest, game.drawn);
    chances.hitChance.resize(chances.byHits.size());
    chances.perDraw.assign(categories + 1, 0.0);
    for (int k = 0; k <= game.drawn; ++k) {
        const double chance = chooseReal(played, k) * chooseReal(game.highest - played, game.drawn - k) / draws;
        chances.hitChance[static_cast<std::size_t>(k)] = chance;
        for (std::size_t c = 0; c <= categories; ++c) {
            chances.perDraw[c] += chance * chances.byHits[static_cast<std::size_t>(k)][c];
        }
    }
    return chances;
}

} // namespace wheel
