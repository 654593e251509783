#pragma once

// The player's numbers: position i of a wheel stands for the i-th number the
// player gave; lists of numbers as players type them, and tickets written in
// them.

#include "wheels/core/mask.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

// The numbers of a ticket, ascending. Precondition: numbers holds at least
// as many entries as the ticket's highest position.
std::vector<int> ticketNumbers(TicketMask ticket, std::span<const int> numbers);

// How many of `numbers` (ascending) are in `draw` (ascending).
int matchCount(std::span<const int> numbers, std::span<const int> draw);

// What a list of numbers must be: exactly `count` of them, distinct, each
// within 1..highest (count 1..99, highest 1..99).
struct NumberRule {
    int count;
    int highest;
};

// Reads whole numbers separated by commas and/or blanks, in the order
// given, and checks them against the rule. On a mistake, nothing, and
// `error` says what is wrong in the player's words, lower case first:
// "numarul 50 nu este intre 1 si 49", "trebuie exact 6 numere, nu 5".
// What it shows of the text is quoted (printableExcerpt).
std::optional<std::vector<int>> parseNumbers(std::string_view text, NumberRule rule, std::string& error);

// The numbers a wheel for `count` of the player's plays when the player gave
// more (a budget's or the library's wheel for fewer numbers): the lowest
// `count`, ascending, whatever order they were given in; all of them when
// there are no more. The window and the command line keep the same ones.
std::vector<int> lowestNumbers(std::span<const int> numbers, std::size_t count);
// Which of the player's `numbers` a wheel playing `kept` (ascending, among
// them) keeps and leaves out, in the player's words: "joci 11 din cele 15
// numere: raman 3, 5, ..., 31; scoti 33, 36, 38, 40"; empty when it leaves
// none out.
std::string leftOutText(std::span<const int> numbers, std::span<const int> kept);

// "3 8 12" with separator " ", "3,8,12" with ",".
std::string joinNumbers(std::span<const int> numbers, std::string_view separator);

// The wheel in the player's numbers: one ticket a line, numbers ascending,
// joined by `separator`, each line ending in LF.
std::string wheelInNumbers(std::span<const TicketMask> tickets, std::span<const int> numbers,
                           std::string_view separator);

} // namespace wheel
