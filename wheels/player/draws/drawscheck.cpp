#include "wheels/player/draws/drawscheck.h"

#include "wheels/files/wheelread.h"

#include <cassert>
#include <cctype>

namespace wheel {
namespace {

// The reader names a file's lines "NAME:7:" and the file "NAME: "; typed
// lines have no file, so they are read under this name and then said as
// "linia 7:", the reader's words about the file dropped.
constexpr std::string_view typedName = "linia";

std::string typedLinesText(std::string message) {
    const std::string file = std::string(typedName) + ": ";
    if (message.starts_with(file)) {
        message.erase(0, file.size());
    }
    const std::string line = std::string(typedName) + ":";
    // Turns "linia:7:" into "linia 7:". The colon is replaced only when digits and a second colon
    // follow it, so the word in another place stays as it is. One character replaces another, so
    // the length and the later positions don't shift.
    for (std::size_t at = message.find(line); at != std::string::npos; at = message.find(line, at + 1)) {
        std::size_t end = at + line.size();
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end]))) {
            ++end;
        }
        if (end > at + line.size() && end < message.size() && message[end] == ':') {
            message[at + typedName.size()] = ' ';
        }
    }
    if (const auto inFile = message.find(" in fisier"); inFile != std::string::npos) {
        message.erase(inFile, std::string_view(" in fisier").size());
    }
    return message;
}

} // namespace

TypedDrawsCheck checkTypedDraws(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                                std::span<const int> jokers, std::string_view text, const PrizeAmounts& amounts,
                                Bani price, const std::atomic<bool>* stop) {
    assert(amountsFit(game, amounts) && price >= 0);
    TypedDrawsCheck check;
    DrawReading reading;
    reading.stop = stop;
    try {
        check.draws = parsePastDraws(text, game, std::string(typedName), reading);
    } catch (const WheelReadError& error) {
        check.error = typedLinesText(error.what());
        return check;
    }
    if (check.draws.stopped) {
        check.stopped = true;
        return check;
    }
    for (const std::string& error : check.draws.firstErrors) {
        check.badLineErrors.push_back(typedLinesText(error));
    }
    check.badLines = check.draws.badLines;
    check.tally = tallyHistory(game, tickets, numbers, check.draws, jokers, stop);
    if (check.tally.stopped) {
        check.stopped = true;
        return check;
    }
    const auto ticketCount = static_cast<std::int64_t>(tickets.size());
    check.money = historyMoney(game, check.tally.totals, amounts, static_cast<std::int64_t>(check.draws.size()),
                               ticketCount, price);
    // wonByDraw stays empty when there is no money; otherwise its entry d belongs to draw d. Each
    // call covers a single draw, and just the winnings are kept from it.
    if (check.money) {
        std::vector<std::int64_t> wins(game.categories.size());
        for (std::size_t d = 0; d < check.draws.size(); ++d) {
            for (std::size_t c = 0; c < wins.size(); ++c) {
                wins[c] = check.tally.wins(d, c);
            }
            check.wonByDraw.push_back(historyMoney(game, wins, amounts, 1, ticketCount, price)->won);
        }
    }
    return check;
}

} // namespace wheel
