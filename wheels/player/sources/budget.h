#pragma once

// What a draw's budget buys: for every guarantee of a game ("t daca m",
// conditions up to the game's drawn count) and every count of the player's
// numbers looked at, the smallest wheel at hand and its cost, whether it
// fits, and which of those that fit are the strongest.
//
// "Strongest". A cell is a count of numbers played n and a guarantee
// "t daca m". Cell A = (n', t' daca m') implies cell B = (n, t daca m) when
// n' >= n and "t' daca m'" implies "t daca m" (wheels/cover/cover.h:
// implies): playing B's n numbers among A's n', every draw with m of B's
// numbers has m of A's, and A's wheel then has a ticket with at least t of
// them. The strongest cells are those that fit the budget, win a prize of
// the game, and are implied by no other cell that fits: every other cell
// that fits is implied by one of them or wins nothing. With one count of
// numbers this is the plain order of guarantees.
//
// "At hand": the smallest of the library's and the player's stored wheels
// (wheels/player/sources/library.h, wheelstore.h), else the greedy's. The greedy is
// made only where it can fit and matters, so the answer never waits on a
// long making: for a guarantee that wins a prize, at a count whose least
// possible size (wheelLowerBound) is within the budget and all of whose
// smaller counts fit. Other cells show a ready wheel, or their least size.

#include "wheels/cover/cover.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"
#include "wheels/player/sources/wheelstore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wheel {

struct BudgetRequest {
    const Game* game = nullptr;
    // The counts of numbers looked at: fewestPlayed..mostPlayed, within
    // game->ticketSize..30; equal when the player says how many they play.
    int fewestPlayed = 0;
    int mostPlayed = 0;
    std::int64_t mostTickets = 0; // what a draw may cost, in tickets; >= 0
    Bani price = 0;               // of one ticket; > 0
};

// The most tickets `amount` buys at `price` a ticket (price > 0).
std::int64_t ticketsFor(Bani amount, Bani price);

// The size of one cell's wheel at hand, and where it comes from.
struct CellWheel {
    std::int64_t tickets = 0; // > 0
    WheelSource source = WheelSource::greedy;
};

// Looks one cell up (parameters with one guarantee). `mayMake`: whether
// making the greedy's wheel is worth it; when false and no ready wheel is
// at hand, nothing.
using CellLookUp = std::function<std::optional<CellWheel>(const CoverParameters& cell, bool mayMake)>;

// The look-up of the programs: the smaller of the library's wheel in
// `library` and the player's stored one in `playerFolder` (either may be
// empty: not looked in), else the greedy's when mayMake.
CellLookUp wheelsAtHand(std::filesystem::path library, std::string playerFolder);

struct BudgetCell {
    CoverParameters parameters; // ticket size, played, one guarantee
    bool winsAPrize = false;    // a ticket with `prize` of the numbers drawn wins a category
    std::optional<CellWheel> wheel; // nothing: none ready, and not made (see the file's head)
    std::int64_t leastTickets = 0;  // no wheel of the cell has fewer (wheelLowerBound)
    bool fits = false;              // a wheel at hand within mostTickets
    bool strongest = false;         // see the file's head

    Guarantee guarantee() const { return {parameters.condition, parameters.prize}; }
    // Tickets shown: the wheel's, else the least possible.
    std::int64_t tickets() const { return wheel ? wheel->tickets : leastTickets; }
};

struct BudgetAnswer {
    BudgetRequest request;
    // Guarantee by guarantee in budgetGuarantees' order, each with its
    // counts ascending.
    std::vector<BudgetCell> cells;
};

// Whether a ticket holding `guarantee.prize` of the numbers drawn wins a
// category of the game whatever their order and whatever the Joker drawn:
// only categories over the whole draw that ask for no Joker count ("2 daca 6"
// wins nothing in Loto 6/49, "3 daca 6" nothing in Loto 5/40, "2 daca 5" in
// Loto Joker only with the ticket's Joker).
bool winsAPrize(const Game& game, Guarantee guarantee);

// Whether such a ticket wins a category when the ticket's Joker number is
// drawn too ("2 daca 5" in Loto Joker: category VII).
bool winsWithTheJoker(const Game& game, Guarantee guarantee);

// Every guarantee "t daca m" of the game, 1 <= m <= drawn, 1 <= t <=
// min(m, ticketSize): those that win a prize first, each part by prize
// descending, then condition ascending (the stronger first).
std::vector<Guarantee> budgetGuarantees(const Game& game);

// Whether cell `a` implies cell `b` (see the file's head).
bool cellImplies(const CoverParameters& a, const CoverParameters& b);

// The budget's answer. Each cell is looked up once, with mayMake as the
// file's head says. Precondition: the request is valid
// (budgetRequestError empty).
BudgetAnswer budgetAnswer(const BudgetRequest& request, const CellLookUp& lookUp);

// What is wrong with a request, in the player's words; empty when nothing.
std::string budgetRequestError(const BudgetRequest& request);

// Per guarantee, the cell with the most numbers that fits; nothing for a
// guarantee none of whose counts fits. In the answer's guarantee order.
std::vector<std::pair<Guarantee, std::optional<BudgetCell>>> mostNumbersPerGuarantee(const BudgetAnswer& answer);

// Cost of a cell's tickets at the request's price.
inline Bani cellCost(const BudgetAnswer& answer, const BudgetCell& cell) {
    return cell.tickets() * answer.request.price;
}

// "biblioteca", "desfasuratele tale", "metoda lacoma", or "-" when none was made.
std::string sourceName(const BudgetCell& cell);

} // namespace wheel
