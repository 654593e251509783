#pragma once

// The rules of the player's choices: the game, numbers and guarantee, and
// how the shown wheel stands to them. The rest (games, draws, number lists,
// the guarantee in words, documents) is the wheel library's.

#include "wheels/cover/cover.h"
#include "wheels/player/document/document.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/money.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace studio {

inline constexpr int maxNumbers = 30;

struct Choices {
    const wheel::Game* game = &wheel::games().front();
    std::vector<int> numbers;  // ascending, distinct, 1..game->highest, at most 30
    int condition = 6;         // 1..game->drawn
    int prize = 4;             // 1..min(condition, game->ticketSize)
    std::vector<int> setAside; // numbers a game switch left out, ascending; back when they fit again
    std::vector<int> keys;     // key numbers (on every ticket), ascending, among `numbers`
    std::vector<wheel::Guarantee> also; // further guarantees, each within the game's ranges; none with keys
    // Joker numbers (1..20, distinct, in the order the tickets take them in
    // turn); kept through a switch to a game without a Joker, played only in
    // one with it (playedJokers).
    std::vector<int> jokers;
};

// The Joker numbers the tickets play: the choices' in a game with a Joker,
// none in another.
std::vector<int> playedJokers(const Choices& choices);

// Every guarantee the game allows: conditions 1..drawn, prizes up to the
// condition and the ticket, the most asked first.
std::vector<wheel::Guarantee> possibleGuarantees(const wheel::Game& game);

// Adds a further guarantee; false when the game does not allow it or it is
// the main one or listed already.
bool addGuarantee(Choices& choices, wheel::Guarantee guarantee);

// Takes away the further guarantee at `index` (0-based in `also`).
void removeGuarantee(Choices& choices, std::size_t index);

// Marks a chosen number as key, or takes the mark away; false when it is
// not chosen, or there would be as many keys as the condition or a ticket.
bool toggleKey(Choices& choices, int number);

// The keys as positions among the numbers (bit i: the i-th number).
wheel::TicketMask keyMask(const Choices& choices);

// Adds or takes away one number (and its key mark); false when it cannot be
// added (30 chosen already, or outside the game).
bool toggleNumber(Choices& choices, int number);

// Adds a number if it is not chosen yet; false when it cannot be (outside
// the game, 30 chosen already).
bool addNumber(Choices& choices, int number);

// Switches the game. Numbers beyond its highest are set aside, and those set
// aside earlier that fit come back (up to 30); condition and prize are kept
// within the game, and further guarantees it does not allow go. Returns the
// numbers set aside now.
std::vector<int> selectGame(Choices& choices, const wheel::Game& game);

// What keeps a wheel from being made, in the player's words; empty if none.
std::string choicesError(const Choices& choices);

// What the player should know about the chosen guarantees before making a
// wheel, one sentence a line: those that win no prize of the game, and
// those another chosen one implies already. Empty when there is nothing.
std::string guaranteeWarnings(const Choices& choices);

// The fewest tickets any wheel for the choices can have (valid choices):
// enough to tell, before a wheel is made, that it will cost a fortune.
std::int64_t leastTickets(const Choices& choices);

// A wheel whose least cost at one draw is above this (5.000,00 lei) is
// asked about before it is made.
inline constexpr wheel::Bani costToAskAbout = 500'000;

wheel::CoverParameters parametersOf(const Choices& choices);

// How the shown wheel stands to the choices.
enum class WheelFit {
    none,          // no wheel
    current,       // made for these choices
    needsNumbers,  // made for this game and guarantee, over positions: waits for the player's numbers
    earlierChoice, // made for another game, guarantee or count of numbers
};

WheelFit fitOf(const wheel::WheelDocument& wheel, const Choices& choices);

// A wheel stands for any numbers of its count: when only the numbers differ
// (same game and guarantee, as many numbers), it takes the choices' numbers;
// and whatever its numbers, the Joker numbers played (playedJokers), which
// leave its tickets as they are. True when it took either.
bool relabel(wheel::WheelDocument& wheel, const Choices& choices);

} // namespace studio
