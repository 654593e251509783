// Each draw becomes two masks over the player's positions: the numbers
// among all drawn, and those among the first drawn some category counts
// (firstDrawnCounted). A ticket's category is then a matter of two bit
// counts and a look-up in the game's rule (CategoryTable), so 10,000 draws
// against a 1,000-ticket wheel take a few tens of milliseconds.

#include "wheels/player/draws/history.h"

#include "wheels/core/combinatorics.h"
#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/player/draws/dates.h"
#include "wheels/player/games/draw.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>

namespace wheel {
namespace {

constexpr std::uint32_t noDate = std::numeric_limits<std::uint32_t>::max();

// The bad lines named in PastDraws::firstErrors; the rest are only counted.
constexpr std::size_t errorsNamed = 5;

// A line longer than this is not a draw; only its start is kept.
constexpr std::size_t longestLine = 4096;

// Progress is said about once a megabyte.
constexpr std::int64_t progressStep = 1 << 20;

// A count of past draws says its progress and looks at its stop once every
// so many draws: soon enough to answer at once, and without a cost to see.
constexpr std::size_t tallyStep = 16384;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool hasLetter(std::string_view word) { return std::any_of(word.begin(), word.end(), isLetter); }
bool isDigits(std::string_view word) { return !word.empty() && std::all_of(word.begin(), word.end(), isDigit); }

// One line of a draws file, as the rules of parsePastDraws take it.
class DrawLineReader {
public:
    DrawLineReader(const Game& game, const std::string& fileName, const DrawReading& reading)
        : game_(game), fileName_(printableExcerpt(fileName, 200)), reading_(reading) {}

    void take(std::string_view line, std::int32_t number) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Most lines of a large file: the numbers alone, or after a date.
        // (A Joker draw, whose last number may repeat another, takes the
        // general rules.)
        if (game_.jokerHighest == 0) {
            if (takePlain(line, number, {})) {
                return;
            }
            if (const auto separator = line.find_first_of(",; \t");
                separator != std::string_view::npos && isDate(line.substr(0, separator)) &&
                takePlain(line.substr(separator + 1), number, line.substr(0, separator))) {
                return;
            }
        }
        if (std::none_of(line.begin(), line.end(), isDigit)) {
            ++draws_.skipped; // blank, or words only
            return;
        }
        std::string_view date;
        // A label up to a colon after a word: "Tragerea 12: 3 7 11 14 19 22".
        if (const auto colon = line.find(':'); colon != std::string_view::npos && hasLetter(line.substr(0, colon))) {
            for (const std::string_view word : wordsOfLine(line.substr(0, colon), ",; \t")) {
                if (date.empty() && isDate(word)) {
                    date = word;
                }
            }
            line.remove_prefix(colon + 1);
        }
        auto fields = wordsOfLine(line, ",; \t");
        const auto words = std::count_if(fields.begin(), fields.end(), hasLetter);
        const auto numbers = std::count_if(fields.begin(), fields.end(), isDigits);
        if (words > 0 && words >= numbers && draws_.empty() && draws_.badLines == 0) {
            ++draws_.skipped; // a header: "Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6"
            return;
        }
        // Words before the numbers are a label, then a date may come.
        auto field = std::find_if_not(fields.begin(), fields.end(), hasLetter);
        if (field != fields.end() && isDate(*field)) {
            const std::string_view day = *field++;
            date = day;
            // Joined only across blanks, so that the date stays one field of a CSV.
            if (field != fields.end() && isTime(*field) &&
                std::all_of(day.data() + day.size(), field->data(), [](char c) { return c == ' ' || c == '\t'; })) {
                // As the file writes it: the date, its separator and the time.
                date = std::string_view(day.data(), static_cast<std::size_t>(field->data() + field->size() - day.data()));
                ++field;
            }
        }
        std::string joined;
        for (; field != fields.end(); ++field) {
            joined.append(*field).push_back(' ');
        }
        std::string error;
        const auto drawn = parseDraw(joined, game_, error);
        if (!drawn) {
            bad(number, error);
            return;
        }
        draws_.add(drawn->numbers, number, date, drawn->joker);
    }

    void badLength(std::int32_t number) {
        bad(number, "linia are peste " + decimalText(static_cast<std::int64_t>(longestLine)) + " de caractere");
    }

    bool stopRequested() const { return reading_.stop != nullptr && reading_.stop->load(std::memory_order_relaxed); }

    void progress(std::int64_t done, std::int64_t total) {
        if (reading_.progress && (done - lastProgress_ >= progressStep || done == total)) {
            lastProgress_ = done;
            reading_.progress(done, total);
        }
    }

    PastDraws finish(bool stopped) {
        draws_.stopped = stopped;
        if (draws_.empty() && !stopped) {
            std::string what = fileName_ + ": nicio extragere " + std::string(game_.name) + " in fisier (" +
                               quantityText(draws_.skipped, "linie sarita", "linii sarite");
            if (draws_.badLines > 0) {
                what += ", " + quantityText(draws_.badLines, "linie gresita", "linii gresite") + "; prima: " +
                        draws_.firstErrors.front();
            }
            throw WheelReadError(what + ")");
        }
        return std::move(draws_);
    }

private:
    // A draw of the game written as numbers and separators only, read
    // without allocating; false for anything else (a header, a label, a
    // bad line), which the general rules then take, with the same result
    // for the lines read here.
    bool takePlain(std::string_view line, std::int32_t number, std::string_view date) {
        std::array<int, maxCondition> drawn{};
        std::size_t count = 0;
        std::uint64_t seen = 0;
        for (std::size_t at = 0; at < line.size();) {
            const char c = line[at];
            if (c == ',' || c == ';' || c == ' ' || c == '\t') {
                ++at;
                continue;
            }
            int value = 0;
            for (std::size_t digits = 0; at < line.size() && isDigit(line[at]); ++at, ++digits) {
                if (digits == 2) {
                    return false;
                }
                value = value * 10 + (line[at] - '0');
            }
            if (value < 1 || value > game_.highest || count == drawn.size() || ((seen >> value) & 1) != 0 ||
                (at < line.size() && !isDigit(line[at]) && line[at] != ',' && line[at] != ';' && line[at] != ' ' &&
                 line[at] != '\t')) {
                return false; // also a word, a sign or a point where a number should start
            }
            seen |= std::uint64_t{1} << value;
            drawn[count++] = value;
        }
        if (static_cast<int>(count) != game_.drawn) {
            return false;
        }
        draws_.add(std::span<const int>(drawn.data(), count), number, date);
        return true;
    }

    void bad(std::int32_t number, const std::string& error) {
        std::string named = fileName_ + ":" + decimalText(number) + ": nu este o extragere " +
                            std::string(game_.name) + ": " + error;
        if (reading_.strict) {
            throw WheelReadError(named);
        }
        ++draws_.badLines;
        if (draws_.firstErrors.size() < errorsNamed) {
            draws_.firstErrors.push_back(std::move(named));
        }
    }

    const Game& game_;
    std::string fileName_;
    const DrawReading& reading_;
    PastDraws draws_;
    std::int64_t lastProgress_ = 0;
};

} // namespace

std::vector<int> PastDraws::numberList(std::size_t draw) const {
    const auto drawn = numbers(draw);
    return {drawn.begin(), drawn.end()};
}

std::string_view PastDraws::date(std::size_t draw) const {
    if (!dated_ || dateAt_[draw] == noDate) {
        return {};
    }
    const std::string_view all = dates_;
    const std::size_t at = dateAt_[draw];
    return all.substr(at, all.find('\n', at) - at);
}

void PastDraws::add(std::span<const int> drawn, std::int32_t line, std::string_view date, int joker) {
    assert(drawn_ == 0 || drawn.size() == drawn_);
    assert(lines_.empty() || (joker > 0) == !jokers_.empty());
    drawn_ = drawn.size();
    if (joker > 0) {
        assert(joker <= 255);
        jokers_.push_back(static_cast<std::uint8_t>(joker));
    }
    for (const int number : drawn) {
        assert(number >= 1 && number <= 255);
        numbers_.push_back(static_cast<std::uint8_t>(number));
    }
    lines_.push_back(line);
    if (!date.empty() && !dated_) {
        dated_ = true;
        dateAt_.assign(lines_.size() - 1, noDate); // the draws before had none
    }
    if (dated_) {
        // A draws file is read whole into at most a few hundred megabytes of
        // dates; past 4 GB of them a date is left out rather than misplaced.
        const bool fits = !date.empty() && dates_.size() + date.size() < noDate;
        dateAt_.push_back(fits ? static_cast<std::uint32_t>(dates_.size()) : noDate);
        if (fits) {
            dates_.append(date).push_back('\n');
        }
    }
}

PastDraws parsePastDraws(std::string_view text, const Game& game, const std::string& fileName,
                         const DrawReading& reading) {
    DrawLineReader reader(game, fileName, reading);
    TextLines lines(text);
    const auto total = static_cast<std::int64_t>(text.size());
    for (std::string_view line; lines.next(line);) {
        if (lines.number() % 4096 == 0) {
            if (reader.stopRequested()) {
                return reader.finish(true);
            }
            reader.progress(total - static_cast<std::int64_t>(lines.rest().size()), total);
        }
        if (line.size() > longestLine) {
            reader.badLength(lines.number());
            continue;
        }
        reader.take(line, lines.number());
    }
    reader.progress(total, total);
    return reader.finish(false);
}

PastDraws readPastDraws(const std::string& fileName, const Game& game, const DrawReading& reading, FileKinds kinds) {
    DrawLineReader reader(game, fileName, reading);
    std::string partial; // a line begun in one piece and ended in a later one
    bool overlong = false;
    std::int32_t number = 0;
    bool stopped = false;
    std::int64_t read = 0;
    readTextPieces(fileName, kinds, [&](std::string_view piece, std::int64_t done, std::int64_t size) {
        read = done;
        for (std::size_t end; (end = piece.find('\n')) != std::string_view::npos; piece.remove_prefix(end + 1)) {
            ++number;
            const std::string_view rest = piece.substr(0, end);
            if (overlong || partial.size() + rest.size() > longestLine + 1) {
                reader.badLength(number);
            } else if (partial.empty()) {
                reader.take(rest, number);
            } else {
                partial.append(rest);
                reader.take(partial, number);
            }
            partial.clear();
            overlong = false;
        }
        // The line goes on in the next piece; a line too long to be a draw is
        // only followed to its end.
        if (!overlong && partial.size() + piece.size() > longestLine + 1) {
            overlong = true;
            partial.clear();
        }
        if (!overlong) {
            partial.append(piece);
        }
        reader.progress(done, size);
        stopped = reader.stopRequested();
        return !stopped;
    });
    if (stopped) {
        return reader.finish(true);
    }
    if (overlong || !partial.empty()) {
        ++number; // the last line, without a line end
        if (overlong) {
            reader.badLength(number);
        } else {
            reader.take(partial, number);
        }
    }
    reader.progress(read, read);
    return reader.finish(false);
}

HistoryTally tallyHistory(const Game& game, std::span<const TicketMask> tickets, std::span<const int> numbers,
                          const PastDraws& draws, std::span<const int> jokers, const std::atomic<bool>* stop,
                          const std::function<void(double)>& progress) {
    const std::size_t categories = game.categories.size();
    HistoryTally tally;
    tally.categories = categories;
    tally.winsByDraw.assign(draws.size() * categories, 0);
    tally.totals.assign(categories, 0);
    tally.drawsWithAWin.assign(categories, 0);
    const CategoryTable rule(game);
    const auto first = static_cast<std::size_t>(firstDrawnCounted(game));
    // position[n]: the position (0-based) of number n among the player's, or -1.
    std::array<int, 256> position{};
    position.fill(-1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        assert(numbers[i] >= 1 && numbers[i] < 100);
        position[static_cast<std::size_t>(numbers[i])] = static_cast<int>(i);
    }
    for (std::size_t d = 0; d < draws.size(); ++d) {
        if (d % tallyStep == 0) {
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                tally.stopped = true;
                return tally;
            }
            if (progress && d > 0) {
                progress(static_cast<double>(d) / static_cast<double>(draws.size()));
            }
        }
        const auto drawn = draws.numbers(d);
        assert(static_cast<int>(drawn.size()) == game.drawn);
        // among[k]: the player's positions among the first k drawn.
        std::array<TicketMask, maxCondition + 1> among{};
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const int at = position[drawn[k]];
            among[k + 1] = among[k] | (at >= 0 ? TicketMask{1} << at : 0);
        }
        std::uint32_t* wins = tally.winsByDraw.data() + d * categories;
        const int drawJoker = draws.joker(d);
        if (among[drawn.size()] != 0) { // no number of the player's drawn: nothing won
            for (std::size_t t = 0; t < tickets.size(); ++t) {
                const TicketMask ticket = tickets[t];
                const bool jokerHit = drawJoker != 0 && ticketJoker(jokers, t) == drawJoker;
                const int won = rule.won(bitCount(ticket & among[first]), bitCount(ticket & among[drawn.size()]), jokerHit);
                if (won >= 0) {
                    ++wins[static_cast<std::size_t>(won)]; // a ticket wins its best category only
                }
            }
        }
        for (std::size_t c = 0; c < categories; ++c) {
            tally.totals[c] += wins[c];
            tally.drawsWithAWin[c] += wins[c] > 0 ? 1 : 0;
        }
    }
    if (progress) {
        progress(1.0);
    }
    return tally;
}

} // namespace wheel
