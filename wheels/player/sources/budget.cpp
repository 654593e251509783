#include "wheels/player/sources/budget.h"

#include "wheels/core/text.h"
#include "wheels/cover/bounds.h"
#include "wheels/player/sources/library.h"

#include <algorithm>
#include <cassert>

namespace wheel {

namespace {

// The most numbers a wheel plays (CoverParameters).
constexpr int mostPlayedAtAll = 30;

} // namespace

std::int64_t ticketsFor(Bani amount, Bani price) {
    assert(price > 0);
    return amount <= 0 ? 0 : amount / price;
}

CellLookUp wheelsAtHand(std::filesystem::path library, std::string playerFolder) {
    return [library = std::move(library), playerFolder = std::move(playerFolder)](
               const CoverParameters& cell, bool mayMake) -> std::optional<CellWheel> {
        std::optional<CellWheel> best;
        // The stored one is kept only when smaller than the library's, so on
        // a tie (a library grown since) the library's is named.
        for (auto [tickets, source] : {std::pair{libraryWheel(cell, library), WheelSource::library},
                                       std::pair{storedWheel(playerFolder, cell), WheelSource::player}}) {
            const auto size = static_cast<std::int64_t>(tickets.size());
            if (size > 0 && (!best || size < best->tickets)) {
                best = CellWheel{size, source};
            }
        }
        if (!best && mayMake) {
            best = CellWheel{static_cast<std::int64_t>(makeWheel(cell).size()), WheelSource::greedy};
        }
        return best;
    };
}

bool winsAPrize(const Game& game, Guarantee guarantee) {
    return std::any_of(game.categories.begin(), game.categories.end(), [&](const PrizeCategory& category) {
        return category.ofFirst >= game.drawn && !category.joker && category.matches <= guarantee.prize;
    });
}

bool winsWithTheJoker(const Game& game, Guarantee guarantee) {
    return std::any_of(game.categories.begin(), game.categories.end(), [&](const PrizeCategory& category) {
        return category.ofFirst >= game.drawn && category.joker && category.matches <= guarantee.prize;
    });
}

std::vector<Guarantee> budgetGuarantees(const Game& game) {
    std::vector<Guarantee> all;
    for (int condition = 1; condition <= game.drawn; ++condition) {
        for (int prize = 1; prize <= std::min(condition, game.ticketSize); ++prize) {
            all.push_back({condition, prize});
        }
    }
    std::stable_sort(all.begin(), all.end(), [&](Guarantee a, Guarantee b) {
        const bool aWins = winsAPrize(game, a);
        const bool bWins = winsAPrize(game, b);
        if (aWins != bWins) {
            return aWins;
        }
        return a.prize != b.prize ? a.prize > b.prize : a.condition < b.condition;
    });
    return all;
}

bool cellImplies(const CoverParameters& a, const CoverParameters& b) {
    return a.drawn == b.drawn && a.played >= b.played &&
           implies({a.condition, a.prize}, {b.condition, b.prize});
}

std::string budgetRequestError(const BudgetRequest& r) {
    if (r.game == nullptr) {
        return "lipseste jocul";
    }
    if (r.fewestPlayed < r.game->ticketSize || r.mostPlayed > mostPlayedAtAll || r.fewestPlayed > r.mostPlayed) {
        return "numerele jucate trebuie sa fie intre " + decimalText(r.game->ticketSize) + " si " +
               decimalText(mostPlayedAtAll);
    }
    if (r.mostTickets < 0) {
        return "bugetul nu poate fi negativ";
    }
    if (r.price <= 0) {
        return "pretul unei variante trebuie sa fie mai mare decat 0";
    }
    return {};
}

BudgetAnswer budgetAnswer(const BudgetRequest& request, const CellLookUp& lookUp) {
    assert(budgetRequestError(request).empty());
    const Game& game = *request.game;
    BudgetAnswer answer{request, {}};
    for (const Guarantee g : budgetGuarantees(game)) {
        // The fewest tickets for n numbers are never more than for n + 1 (a
        // wheel for n + 1 numbers, its last number replaced in each ticket by
        // one the ticket lacks, serves n): past a count that does not fit,
        // only ready wheels are looked at.
        bool fewerFit = true;
        for (int played = request.fewestPlayed; played <= request.mostPlayed; ++played) {
            if (g.condition > played) {
                continue; // 5/40's "t daca 6" with 5 numbers: no such wheel
            }
            BudgetCell cell;
            cell.parameters = CoverParameters{game.ticketSize, played, g.condition, g.prize};
            cell.winsAPrize = winsAPrize(game, g);
            cell.leastTickets = played == game.ticketSize ? 1 : wheelLowerBound(cell.parameters);
            // A guarantee winning nothing is sized from ready wheels only: its
            // greedy over many numbers takes seconds and buys no prize.
            const bool mayMake = cell.winsAPrize && fewerFit && cell.leastTickets <= request.mostTickets;
            cell.wheel = lookUp(cell.parameters, mayMake);
            assert(!cell.wheel || cell.wheel->tickets >= cell.leastTickets);
            cell.fits = cell.wheel && cell.wheel->tickets <= request.mostTickets;
            fewerFit = fewerFit && cell.fits;
            answer.cells.push_back(cell);
        }
    }
    for (BudgetCell& cell : answer.cells) {
        cell.strongest = cell.fits && cell.winsAPrize &&
                         std::none_of(answer.cells.begin(), answer.cells.end(), [&](const BudgetCell& other) {
                             return &other != &cell && other.fits &&
                                    cellImplies(other.parameters, cell.parameters);
                         });
    }
    return answer;
}

std::vector<std::pair<Guarantee, std::optional<BudgetCell>>> mostNumbersPerGuarantee(const BudgetAnswer& answer) {
    std::vector<std::pair<Guarantee, std::optional<BudgetCell>>> rows;
    for (const BudgetCell& cell : answer.cells) {
        if (rows.empty() || rows.back().first != cell.guarantee()) {
            rows.emplace_back(cell.guarantee(), std::nullopt);
        }
        if (cell.fits) {
            rows.back().second = cell; // counts ascend within a guarantee
        }
    }
    return rows;
}

std::string sourceName(const BudgetCell& cell) {
    if (!cell.wheel) {
        return "-";
    }
    switch (cell.wheel->source) {
    case WheelSource::library:
        return "biblioteca";
    case WheelSource::player:
        return "desfasuratele tale";
    case WheelSource::greedy:
        break;
    }
    return "metoda lacoma";
}

} // namespace wheel
