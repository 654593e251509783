#pragma once

// What the prizes of a game are worth, as the player typed them, and what
// that makes of a wheel: the expected return of one draw beside its cost
// (over a file of past draws, what it would have won against what it would
// have cost: wheels/player/draws/historymoney.h). The lottery sets a category's prize anew at every draw,
// so the programs never make one up: a category has the amount the player
// gave it, or none, and sums say which categories they leave out.
//
// Sums are exact in whole bani: the expected return is a fraction of whole
// numbers (every ordered draw of the game counted once), rounded to the
// nearest ban only when it is given.

#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

// One sentence for wherever money won is shown beside money spent.
inline constexpr std::string_view lotteryKeepsNote =
    "O loterie plateste inapoi, in medie, mai putin decat incaseaza: cu cat joci mai mult, cu atat pierzi mai "
    "sigur.";

// The largest amount a category may have: 10.000.000.000,00 lei, far above
// any jackpot, so that sums over a wheel and a file of draws stay exact.
inline constexpr Bani maxPrizeAmount = 1'000'000'000'000;

struct PrizeAmounts {
    // Per category of the game, in its order: the amount, or none. Empty
    // when no category has one (whatever the game).
    std::vector<std::optional<Bani>> byCategory;

    bool any() const;
    bool all() const; // every category has an amount
    friend bool operator==(const PrizeAmounts&, const PrizeAmounts&) = default;
};

// Whether `amounts` fit `game`: none, or one entry per category.
bool amountsFit(const Game& game, const PrizeAmounts& amounts);

// The text form settings and documents keep: "I=5000000,00 IV=30,00", only
// the categories with an amount, in the game's order; empty for none.
std::string amountsText(const Game& game, const PrizeAmounts& amounts);

// The same in the player's words: "I: 5.000.000,00 lei; IV: 30,00 lei";
// "nicio suma" for none.
std::string amountsSummary(const Game& game, const PrizeAmounts& amounts);

// The names of the categories without an amount, "II, III"; empty when
// every category has one (or there are no amounts at all).
std::string categoriesWithoutAmount(const Game& game, const PrizeAmounts& amounts);

// "23,5%": part of whole to a tenth of a percent, a comma as the decimal
// mark; "-" when whole is not above 0.
std::string percentText(Bani part, Bani whole);

struct AmountsReading {
    PrizeAmounts amounts;
    std::string error; // in the player's words; empty when read
};

// Reads amounts as players type them: CATEGORY=AMOUNT items separated by
// blanks, commas or semicolons ("I=1.000.000,50 IV=30", "I=1000000;IV=30
// lei", "i=7,50,iv=30"); an amount as parseMoney reads it, the category by
// its name in any case. An empty text is no amount at all. An unknown or
// repeated category, a missing or unreadable amount, or one above
// maxPrizeAmount is an error naming it.
AmountsReading readAmounts(const Game& game, std::string_view text);

// A single simple ticket against every ordered draw of the game (all
// game.drawn numbers, in the order drawn, each sequence once): how many of
// the draws make it win each category (the game's order) and how many
// draws there are. Tickets are alike, so any ticket's counts are these. In
// a game with a Joker the draws are those of the numbers with each Joker
// number, and the ticket plays a Joker number, as every ticket of the game
// does.
struct TicketOdds {
    std::vector<std::int64_t> winningDraws;
    std::int64_t draws = 0;
};
TicketOdds ticketOdds(const Game& game);

struct ExpectedReturn {
    // Over one draw of the game, the mean of the amounts the wheel's
    // tickets win, to the nearest ban (a half up): the tickets times each
    // category's single-ticket chance times its amount, summed.
    Bani perDraw = 0;
    Bani cost = 0;         // tickets x price
    bool complete = false; // every category has an amount
};

// Nothing when no category has an amount. `amounts` fit the game; at least
// one ticket, price at least 0.
std::optional<ExpectedReturn> expectedReturn(const Game& game, const PrizeAmounts& amounts, std::int64_t tickets,
                                             Bani price);

} // namespace wheel
