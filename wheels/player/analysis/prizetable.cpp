// Given that exactly k of the player's n numbers are drawn, those k are
// equally likely to be any k-set D of the positions, and the other drawn
// numbers are on no ticket. A ticket's matches are then its matches with D.
//
// Categories that count among the first drawn - L numbers only (Loto 5/40's
// I: L = 1) also depend on which L numbers are drawn last: a uniform L-set
// of the drawn ones. Its part E inside D, of e numbers, is a given e-subset
// of D for C(drawn - k, L - e) of the C(drawn, L) equally likely choices; so
// every (D, E) counts with the whole weight C(drawn - k, L - |E|), and the
// row's draws weigh C(n, k) x C(drawn, L) in all (Vandermonde).
//
// Counting the tickets of a (D, E) by their matches: with containing[S] the
// tickets holding a set S, the sum of containing[S] over the subsets S of D
// with s positions outside E and u inside is, over the tickets, C(a, s) x
// C(x, u) for a ticket with a matches in D - E and x in E. Binomial
// inversion in both counts turns these 2^k look-ups into the number of
// tickets with exactly (a, x), whose category the game's rules give.
//
// In a game with a Joker (whose categories count among all drawn) the
// tickets are counted apart by the Joker number they play. With the Joker
// v drawn, the tickets playing v win by the Joker categories too, the
// others without them: so each draw of the numbers gives jokerHighest
// draws, each the tickets' wins without the Joker, changed for those
// playing v.

#include "wheels/player/analysis/prizetable.h"

#include "wheels/core/combinatorics.h"
#include "wheels/core/numbertext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>

namespace wheel {
namespace {

constexpr int maxSize = maxDrawn; // numbers on a ticket, and drawn

// What the rows are counted from: containing[s][colex rank]: the tickets
// holding that set of s positions, for s up to the ticket size.
using Containing = std::vector<std::vector<std::int32_t>>;

} // namespace

PrizeTable prizeTable(const Game& game, std::int32_t played, std::span<const TicketMask> tickets,
                      const std::atomic<bool>* stop, const std::function<void(double)>& progress,
                      std::span<const int> jokers) {
    assert(game.ticketSize <= played && played <= maxPlayed && game.drawn <= maxSize);
    const int size = game.ticketSize;
    // How many numbers are drawn after those some category counts among (0
    // when every category counts among all drawn).
    const int late = game.drawn - firstDrawnCounted(game);
    // Group g: the tickets playing the Joker number g; group 0 those playing
    // none, and every ticket of a game without a Joker.
    const int jokerDrum = game.jokerHighest;
    assert(jokerDrum == 0 || late == 0);
    const auto groupOf = [&](std::size_t ticket) { return jokerDrum == 0 ? 0 : ticketJoker(jokers, ticket); };
    std::vector<bool> used(static_cast<std::size_t>(jokerDrum) + 1, false);
    used[0] = jokerDrum == 0;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        used[static_cast<std::size_t>(groupOf(i))] = true;
    }
    const int top = std::min<int>(game.drawn, played);
    const std::size_t categories = game.categories.size();

    double work = static_cast<double>(tickets.size());
    for (int k = 0; k <= top; ++k) {
        work += static_cast<double>(choose(played, k));
    }
    double done = 0;
    // Every 4096 steps: whether to go on, and the share done.
    const auto goOn = [&](double steps) {
        done += steps;
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            return false;
        }
        if (progress) {
            progress(std::min(1.0, done / work));
        }
        return true;
    };
    PrizeTable table;
    const auto stopped = [&table] {
        table.rows.clear();
        table.stopped = true;
        return table;
    };

    std::vector<Containing> containingByGroup(used.size());
    for (std::size_t g = 0; g < used.size(); ++g) {
        if (used[g]) {
            Containing& containing = containingByGroup[g];
            containing.resize(static_cast<std::size_t>(size) + 1);
            for (int s = 0; s <= size; ++s) {
                containing[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(choose(played, s)), 0);
            }
        }
    }
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const TicketMask ticket = tickets[i];
        assert(bitCount(ticket) == size && (ticket >> played) == 0);
        Containing& containing = containingByGroup[static_cast<std::size_t>(groupOf(i))];
        for (TicketMask subset = ticket;; subset = (subset - 1) & ticket) {
            ++containing[static_cast<std::size_t>(bitCount(subset))][static_cast<std::size_t>(colexRank(subset))];
            if (subset == 0) {
                break;
            }
        }
        if ((i + 1) % 4096 == 0 && !goOn(4096)) {
            return stopped();
        }
    }
    done = static_cast<double>(tickets.size());

    // The category a ticket wins by its matches among the first drawn - late
    // and among all drawn, its Joker drawn or not (categoryWon).
    const CategoryTable rule(game);
    const double allDraws = chooseReal(game.highest, game.drawn);
    for (int k = 0; k <= top; ++k) {
        // weight[e]: of a draw whose last `late` numbers hold e of D.
        std::array<std::int64_t, maxSize + 1> weight{};
        for (int e = 0; e <= std::min(k, late); ++e) {
            weight[static_cast<std::size_t>(e)] = choose(game.drawn - k, late - e);
        }
        const std::uint32_t patterns = 1u << k; // subsets of D, as patterns over its k positions
        std::vector<std::uint32_t> lateParts;  // the E that can be, as patterns
        for (std::uint32_t e = 0; e < patterns; ++e) {
            if (bitCount(e) <= late && weight[static_cast<std::size_t>(bitCount(e))] > 0) {
                lateParts.push_back(e);
            }
        }
        std::vector<std::int64_t> least(categories, std::numeric_limits<std::int64_t>::max());
        std::vector<std::int64_t> leastOrBetter(categories, std::numeric_limits<std::int64_t>::max());
        std::vector<std::int64_t> most(categories, 0);
        std::vector<std::int64_t> weighted(categories, 0);
        const std::vector<std::uint32_t> noParts; // a game with a Joker counts its draws above
        std::vector<std::int32_t> rank(patterns);
        std::vector<std::vector<std::int32_t>> holdingByGroup(used.size());
        for (std::size_t g = 0; g < used.size(); ++g) {
            if (used[g]) {
                holdingByGroup[g].resize(patterns);
            }
        }
        std::vector<std::int64_t> wins(categories);
        // One draw's wins into the row, `w` draws of its kind.
        const auto record = [&](const std::vector<std::int64_t>& drawWins, std::int64_t w) {
            std::int64_t orBetter = 0;
            for (std::size_t c = 0; c < categories; ++c) {
                orBetter += drawWins[c];
                leastOrBetter[c] = std::min(leastOrBetter[c], orBetter);
                least[c] = std::min(least[c], drawWins[c]);
                most[c] = std::max(most[c], drawWins[c]);
                weighted[c] += drawWins[c] * w;
            }
        };
        // exactly[g][a]: tickets of group g with a matches in D (a game with a Joker).
        std::vector<std::array<std::int64_t, maxSize + 1>> exactly(used.size());
        std::array<int, maxSize> positions{};

        const std::int64_t sets = choose(played, k);
        TicketMask hit = (TicketMask{1} << k) - 1;
        for (std::int64_t index = 0; index < sets; ++index) {
            int count = 0;
            for (TicketMask rest = hit; rest != 0; rest &= rest - 1) {
                positions[static_cast<std::size_t>(count++)] = std::countr_zero(rest);
            }
            // The colex rank of a subset: its highest position, the c-th
            // lowest of c, adds C(position, c) to the rank of the rest.
            rank[0] = 0;
            for (std::uint32_t p = 1; p < patterns; ++p) {
                const int highest = 31 - std::countl_zero(p);
                rank[p] = rank[p ^ (1u << highest)] +
                          static_cast<std::int32_t>(choose(positions[static_cast<std::size_t>(highest)], bitCount(p)));
            }
            for (std::size_t g = 0; g < used.size(); ++g) {
                if (!used[g]) {
                    continue;
                }
                const Containing& containing = containingByGroup[g];
                std::vector<std::int32_t>& holding = holdingByGroup[g];
                for (std::uint32_t p = 0; p < patterns; ++p) {
                    const int c = bitCount(p);
                    holding[p] = c <= size ? containing[static_cast<std::size_t>(c)][static_cast<std::size_t>(rank[p])] : 0;
                }
            }
            if (jokerDrum > 0) {
                // Each group's tickets by their matches, then every Joker number drawn.
                std::vector<std::int64_t> without(categories, 0); // every ticket's wins, no Joker drawn of theirs
                for (std::size_t g = 0; g < used.size(); ++g) {
                    if (!used[g]) {
                        continue;
                    }
                    std::array<std::int64_t, maxSize + 1> sums{}; // subsets of D held, by size
                    for (std::uint32_t p = 0; p < patterns; ++p) {
                        sums[static_cast<std::size_t>(bitCount(p))] += holdingByGroup[g][p];
                    }
                    for (int a = 0; a <= std::min(size, k); ++a) {
                        std::int64_t count = 0;
                        for (int s = a; s <= k; ++s) {
                            const std::int64_t term = choose(s, a) * sums[static_cast<std::size_t>(s)];
                            count += (s - a) % 2 == 0 ? term : -term;
                        }
                        exactly[g][static_cast<std::size_t>(a)] = count;
                        if (const int category = rule.won(a, a); category >= 0) {
                            without[static_cast<std::size_t>(category)] += count;
                        }
                    }
                }
                for (int drawnJoker = 1; drawnJoker <= jokerDrum; ++drawnJoker) {
                    for (std::size_t c = 0; c < categories; ++c) {
                        wins[c] = without[c];
                    }
                    if (used[static_cast<std::size_t>(drawnJoker)]) {
                        for (int a = 0; a <= std::min(size, k); ++a) {
                            const std::int64_t count = exactly[static_cast<std::size_t>(drawnJoker)][static_cast<std::size_t>(a)];
                            if (const int before = rule.won(a, a); before >= 0) {
                                wins[static_cast<std::size_t>(before)] -= count;
                            }
                            if (const int after = rule.won(a, a, true); after >= 0) {
                                wins[static_cast<std::size_t>(after)] += count;
                            }
                        }
                    }
                    record(wins, 1);
                }
            }
            const std::vector<std::int32_t>& holding = holdingByGroup[0];
            for (const std::uint32_t lastDrawn : jokerDrum > 0 ? noParts : lateParts) {
                // sums[s][u]: subsets with s positions outside E and u inside.
                std::array<std::array<std::int64_t, maxSize + 1>, maxSize + 1> sums{};
                for (std::uint32_t p = 0; p < patterns; ++p) {
                    if (holding[p] != 0) {
                        sums[static_cast<std::size_t>(bitCount(p & ~lastDrawn))][static_cast<std::size_t>(bitCount(p & lastDrawn))] +=
                            holding[p];
                    }
                }
                const int inside = bitCount(lastDrawn);
                std::fill(wins.begin(), wins.end(), 0);
                for (int a = 0; a <= std::min(size, k - inside); ++a) {
                    for (int x = 0; x <= std::min(size - a, inside); ++x) {
                        const int category = rule.won(a, a + x);
                        if (category < 0) {
                            continue;
                        }
                        std::int64_t exactly = 0; // tickets with a matches outside E and x inside
                        for (int s = a; s <= k - inside; ++s) {
                            for (int u = x; u <= inside; ++u) {
                                const std::int64_t term = choose(s, a) * choose(u, x) *
                                                          sums[static_cast<std::size_t>(s)][static_cast<std::size_t>(u)];
                                exactly += ((s - a + u - x) % 2 == 0) ? term : -term;
                            }
                        }
                        wins[static_cast<std::size_t>(category)] += exactly;
                    }
                }
                record(wins, weight[static_cast<std::size_t>(inside)]);
            }
            if ((index + 1) % 4096 == 0 && !goOn(4096)) {
                return stopped();
            }
            if (k > 0 && index + 1 < sets) {
                hit = nextCombination(hit);
            }
        }
        done += static_cast<double>(sets % 4096);

        PrizeTableRow row;
        row.hits = k;
        row.chance = chooseReal(played, k) * chooseReal(game.highest - played, game.drawn - k) / allDraws;
        const double rowWeight = static_cast<double>(sets) * static_cast<double>(choose(game.drawn, late)) *
                                 std::max(1, jokerDrum);
        for (std::size_t c = 0; c < categories; ++c) {
            row.categories.push_back({least[c], static_cast<double>(weighted[c]) / rowWeight, most[c], leastOrBetter[c]});
        }
        table.rows.push_back(std::move(row));
    }
    if (progress) {
        progress(1.0);
    }
    return table;
}

namespace {

// "1 x cat. II, 4 x cat. III si 12 x cat. IV" of the counts that are not 0.
template <typename Count, typename Text>
std::string categoriesText(const Game& game, const std::vector<PrizeSpread>& spreads, Count count, Text text) {
    std::vector<std::string> parts;
    for (std::size_t c = 0; c < spreads.size(); ++c) {
        if (count(spreads[c]) > 0) {
            parts.push_back(text(spreads[c]) + " x cat. " + std::string(game.categories[c].name));
        }
    }
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        joined += (i == 0 ? "" : i + 1 == parts.size() ? " si " : ", ") + parts[i];
    }
    return joined;
}

} // namespace

std::string meanText(double mean) {
    if (mean <= 0) {
        return "0";
    }
    const int decimals = mean >= 10 ? 1 : mean >= 0.01 ? 2 : 2 - static_cast<int>(std::floor(std::log10(mean)));
    std::string text = commaText(mean, decimals); // decimals >= 1: a comma, whose trailing zeros go
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == ',') {
        text.pop_back();
    }
    return text;
}

std::string drawChanceText(double chance) {
    if (chance <= 0) {
        return "0";
    }
    if (chance < 0.01) {
        return "1 la " + groupedText(std::llround(1 / chance));
    }
    return commaText(100 * chance, chance < 0.1 ? 1 : 0, false) + "%";
}

std::string prizeRowText(const Game& game, const PrizeTableRow& row) {
    std::string text = decimalText(row.hits) + " din numerele tale extrase: ";
    const auto& spreads = row.categories;
    const std::string most = categoriesText(
        game, spreads, [](const PrizeSpread& s) { return s.most; }, [](const PrizeSpread& s) { return groupedText(s.most); });
    if (most.empty()) {
        return text + "niciun castig";
    }
    if (std::all_of(spreads.begin(), spreads.end(), [](const PrizeSpread& s) { return s.least == s.most; })) {
        return text + "mereu " + most; // every draw of the row alike, as with the full wheel
    }
    const std::string least = categoriesText(
        game, spreads, [](const PrizeSpread& s) { return s.least; }, [](const PrizeSpread& s) { return groupedText(s.least); });
    const std::string mean = categoriesText(
        game, spreads, [](const PrizeSpread& s) { return s.mean; }, [](const PrizeSpread& s) { return meanText(s.mean); });
    std::string always; // the best category won always, when the counts alone do not say it
    for (std::size_t c = 0; c < spreads.size(); ++c) {
        if (spreads[c].leastOrBetter > 0) {
            if (spreads[c].least == 0) {
                always = "mereu cel putin o varianta la cat. " + std::string(game.categories[c].name) + " sau mai bine";
            }
            break;
        }
    }
    if (least.empty()) {
        text += always.empty() ? "uneori niciun castig" : always;
    } else {
        text += "cel putin " + least + (always.empty() ? "" : "; " + always);
    }
    return text + "; in medie " + mean + "; cel mult " + most;
}

} // namespace wheel
