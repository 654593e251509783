#pragma once

// The wheel document of the player's programs: a wheel with the game and the
// player's numbers it stands for, so that nothing the player chose is lost
// between sessions. Format (text, LF or CR LF, ASCII), docs/document.md:
//
//   desfasurata lotosuite 1
//   joc 6/49
//   numere 3 7 11 14 19 22 25 28 31 33 36 40 42 45 48
//   chei 1 2
//   joker 7 12
//   garantie 4/6
//   premii I=5000000,00 IV=30,00
//   pret 7,00
//   variante 19
//   1 2 3 4 5 6
//   ...
//
// The "numere" line may be left out (a wheel over positions only): the
// document is then version 2 and says how many numbers are played on a line
// "jucate 15" after "joc", since the tickets need not use every position.
// "chei" (the key positions, on every ticket; wheels/cover/keys.h) may be
// left out too, and "premii" (the amounts the player gave the prize
// categories, as amountsText writes them; wheels/player/money/prizes.h), and
// "pret" (what one ticket costs, in lei); ticket lines hold positions 1..played, as in the
// calculator's files. Version 1 documents without numbers still read, their
// count taken from the highest position used. "joker" (a game with a Joker
// only, and optional there) lists the player's Joker numbers in the order
// the tickets take them in turn.

#include "wheels/cover/cover.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/games/game.h"
#include "wheels/player/money/prizes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

struct WheelDocument {
    const Game* game = &games().front();
    std::vector<int> numbers;    // the player's numbers, ascending, or empty: positions only
    TicketMask keys = 0;         // key positions, on every ticket; 0 for none
    std::vector<int> jokers;     // a game with a Joker: ticket i plays jokers[i % size]; empty: none chosen
    CoverParameters parameters;  // drawn = game->ticketSize; prize/condition the guarantee
    std::vector<TicketMask> tickets;
    PrizeAmounts amounts;        // what the player says each category pays; none by default
    std::optional<Bani> price;   // what one ticket costs, 0..maxTicketPrice; none when the document does not say
};

// The most a ticket's price may be in a document: 1.000,00 lei.
inline constexpr Bani maxTicketPrice = 100'000;

inline constexpr std::string_view documentExtension = ".roata";

// Whether a file name asks for a document (it ends in ".roata").
bool isDocumentName(std::string_view fileName);

std::string documentText(const WheelDocument& document);

// Parses a document; errors name the file and line, as parseWheel's do.
WheelDocument parseDocument(std::string_view text, const std::string& fileName);

// Parses a document or a calculator's wheel file (then: the game of its
// ticket size, no numbers), told apart by the first line; `fileName` only
// names it in errors.
WheelDocument parseWheelDocument(std::string_view text, const std::string& fileName);

// Reads a file and parses it as parseWheelDocument does.
WheelDocument readWheelDocument(const std::string& fileName, FileKinds kinds = FileKinds::any);
// The same, handing back the bytes read in `text` (for a program that
// remembers what it read: wheelstudio's stamp of an open document).
WheelDocument readWheelDocument(const std::string& fileName, FileKinds kinds, std::string& text);

// Writes a document the way the wheel writer writes (complete or not at all).
void writeDocumentFile(const WheelDocument& document, const std::string& fileName);

} // namespace wheel
