#pragma once

// A wheel checked against past draws: how many tickets would have won each
// prize category at each draw, in the player's numbers.
//
// A draws file may hold millions of draws (every draw of a game since it
// began, several times over), so a draw is kept in a few bytes: its numbers
// as bytes, its line and, when the file gives one, an offset into one text
// of all the dates.

#include "wheels/core/mask.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/games/game.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

class PastDraws {
public:
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // The draw's numbers, in the order drawn (the game's drawn count).
    std::span<const std::uint8_t> numbers(std::size_t draw) const {
        return {numbers_.data() + draw * drawn_, drawn_};
    }
    std::vector<int> numberList(std::size_t draw) const;
    // The Joker number drawn, in a game with a Joker; 0 otherwise.
    int joker(std::size_t draw) const { return jokers_.empty() ? 0 : jokers_[draw]; }
    std::int32_t line(std::size_t draw) const { return lines_[draw]; } // in the file, from 1
    // The date before the numbers, as the file writes it; empty when none.
    std::string_view date(std::size_t draw) const;
    bool hasDates() const { return dated_; }

    // `joker`: the Joker number drawn, given for every draw of a game with a
    // Joker and for none of another.
    void add(std::span<const int> numbers, std::int32_t line, std::string_view date, int joker = 0);

    std::int32_t skipped = 0;  // lines that are not draws: blank, without numbers, a header
    std::int32_t badLines = 0; // lines with numbers that are not a draw of the game, skipped
    std::vector<std::string> firstErrors; // the first few bad lines, named: "istoric.csv:7: ..."
    bool stopped = false;      // reading was stopped: the draws read until then
    const Game* game = nullptr; // the game the draws are of, as read

private:
    std::size_t drawn_ = 0;
    std::vector<std::uint8_t> numbers_;  // drawn_ a draw
    std::vector<std::int32_t> lines_;
    std::vector<std::uint8_t> jokers_;   // one a draw in a game with a Joker, else empty
    bool dated_ = false;                 // some draw has a date
    std::vector<std::uint32_t> dateAt_;  // per draw once one has: offset in dates_, or noDate
    std::string dates_;                  // each date followed by '\n'
};

// How draws are read.
struct DrawReading {
    // A bad line ends the reading with a WheelReadError naming it, instead of
    // being skipped, counted and named in PastDraws::firstErrors.
    bool strict = false;
    // Called now and then with the bytes read and the bytes in all.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    // Set by another thread: the reading ends soon after, with `stopped`.
    const std::atomic<bool>* stop = nullptr;
};

// Reads draws, one a line: the game's drawn count of numbers separated by
// commas, semicolons, blanks or tabs, in the order drawn (in a game with a
// Joker, then the Joker number: "3 11 20 31 44 7"). Before the numbers
// a line may have a label (words, or anything up to a colon after a word:
// "Tragerea 12:"; the colon of a time is no label's) and a date
// ("2025-03-02", "02.03.2025", "2/3/2025", with a time "20:30" after it),
// kept as the file writes it. Blank lines, lines without a number and,
// before the first line with numbers, lines of more words than numbers (a
// header: "Data;Nr 1;Nr 2;...") are skipped and counted. Every other line is
// a draw or a bad line, named with its file and line ("istoric.csv:7: nu
// este o extragere Loto 6/49: trebuie exact 6 numere, nu 5"): skipped and
// counted, or with `strict` a WheelReadError. Lines are TextLines' (a byte
// order mark skipped; LF, CR LF or CR line ends); a line of more than
// longestDrawsLine bytes is a bad line.
//
// A file of another game's draws is refused, never counted in part: a
// WheelReadError saying which game the lines look like ("liniile par
// extrageri Loto Joker, nu Loto 6/49 ..."), when more than half of the lines
// with numbers are not draws of the game, or another game makes the lines a
// million times likelier. How likely: each line read as a draw of a game is
// one of its ordered draws, all alike (so that lines fitting both are
// likelier as 5/40's draws, of 40 numbers, than as 6/49's), and each other
// line a mistake, ten million times less likely than a draw of the game
// with the most draws. A file without a single draw is a WheelReadError
// too. A reading that was stopped gives the draws read until then, none of
// this decided.
//
// One reader for every source: a text held whole, a file and standard input
// give the same draws, errors and limits.
PastDraws parsePastDraws(std::string_view text, const Game& game, const std::string& fileName,
                         const DrawReading& reading = {});
PastDraws readPastDraws(const TextSource& source, const Game& game, const DrawReading& reading = {},
                        FileKinds kinds = FileKinds::any);
PastDraws readPastDraws(const std::string& fileName, const Game& game, const DrawReading& reading = {},
                        FileKinds kinds = FileKinds::any);

// The same, for the game whose draws the lines are (PastDraws::game): the
// likeliest as above. When another game is not clearly less likely,
// DrawsGameUnclear says which games read the lines, and that the game must
// be given.
PastDraws readDrawsOfTheirGame(const TextSource& source, const DrawReading& reading = {},
                               FileKinds kinds = FileKinds::any);

class DrawsGameUnclear : public WheelReadError {
public:
    using WheelReadError::WheelReadError;
};

// A line longer than this, without its line end, is not a draw.
inline constexpr std::size_t longestDrawsLine = 4096;

struct HistoryTally {
    std::size_t categories = 0;
    // Tickets winning category c at draw d (the game's order) at d * categories + c.
    std::vector<std::uint32_t> winsByDraw;
    std::vector<std::int64_t> totals;          // per category, over all draws
    std::vector<std::int64_t> drawsWithAWin;   // per category: draws where some ticket won it
    bool stopped = false;                      // stopped: the counts of the draws before only

    std::int64_t wins(std::size_t draw, std::size_t category) const {
        return winsByDraw[draw * categories + category];
    }
};

// `numbers`: the player's numbers, position i the i-th (at least the
// wheel's highest position); tickets of game.ticketSize positions. In a game
// with a Joker the tickets play `jokers` in turn (ticketJoker). As with
// readPastDraws, `progress` hears the share of the draws counted now and
// then (and 1 at the end), and a `stop` set by another thread ends the
// count soon after, `stopped`, with what the draws before it won.
HistoryTally tallyHistory(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                          const PastDraws& draws, std::span<const int> jokers = {},
                          const std::atomic<bool>* stop = nullptr, const std::function<void(double)>& progress = {});

} // namespace wheel
