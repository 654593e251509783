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
#include <cmath>
#include <limits>

namespace wheel {
namespace {

constexpr std::uint32_t noDate = std::numeric_limits<std::uint32_t>::max();

// The bad lines named in PastDraws::firstErrors; the rest are only counted.
constexpr std::size_t errorsNamed = 5;

// Progress is said about once a megabyte, as the pieces come.
constexpr std::size_t pieceSize = 1 << 20;

// A count of past draws says its progress and looks at its stop once every
// so many draws: soon enough to answer at once, and without a cost to see.
constexpr std::size_t tallyStep = 16384;

// A line that is no draw of a game: ten million times less likely than a
// draw of the game with the most draws.
constexpr double mistakeOdds = 1e7;

// Another game explains the lines clearly better when it makes them a
// million times likelier: ln 10^6.
constexpr double clearlyLikelier = 13.815510557964274;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool hasLetter(std::string_view word) { return std::any_of(word.begin(), word.end(), isLetter); }
bool isDigits(std::string_view word) { return !word.empty() && std::all_of(word.begin(), word.end(), isDigit); }
bool isFieldSeparator(char c) { return c == ',' || c == ';' || c == ' ' || c == '\t'; }

// The numbers of a line that holds only numbers of one or two digits and
// separators: every game reads such a line alike, so it is read once, with
// what each game asks of it laid out, and then tried against each game
// without allocating.
struct PlainNumbers {
    std::array<int, maxDrawn + 2> values{};
    std::size_t count = 0;
    std::size_t distinct = 0;           // how many of the first values are from 1 on and all different
    std::array<int, maxDrawn + 2> most{}; // most[i]: the largest of the first i + 1 values
};

bool readPlain(std::string_view text, PlainNumbers& plain) {
    std::size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        if (isFieldSeparator(*at)) {
            ++at;
            continue;
        }
        if (!isDigit(*at) || count == plain.values.size()) {
            return false; // a word, a sign, a point: the general rules say what
        }
        int value = *at++ - '0';
        if (at != end && isDigit(*at)) {
            value = value * 10 + (*at++ - '0');
        }
        if (at != end && !isFieldSeparator(*at)) {
            return false; // a longer number, or a word after the digits
        }
        plain.values[count++] = value;
    }
    plain.count = count;
    // Then what the games ask of them, over a few numbers at most.
    __extension__ typedef unsigned __int128 Values; // a bit for each of the values 0..99
    Values seen = 0;
    plain.distinct = count;
    int most = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int value = plain.values[i];
        most = std::max(most, value);
        plain.most[i] = most;
        const Values bit = Values{1} << value;
        if (plain.distinct == count && (value == 0 || (seen & bit) != 0)) {
            plain.distinct = i;
        }
        seen |= bit;
    }
    return true;
}

// What a game asks of plain numbers, laid out once: what parseDraw asks.
struct PlainRule {
    explicit PlainRule(const Game& game)
        : drawn(static_cast<std::size_t>(game.drawn)), count(drawn + (game.jokerHighest > 0 ? 1 : 0)),
          highest(game.highest), jokerHighest(game.jokerHighest) {}

    bool draw(const PlainNumbers& plain) const {
        return plain.count == count && plain.distinct >= drawn && plain.most[drawn - 1] <= highest &&
               (jokerHighest == 0 || (plain.values[drawn] >= 1 && plain.values[drawn] <= jokerHighest));
    }

    std::size_t drawn;
    std::size_t count;
    int highest;
    int jokerHighest;
};

// The ordered draws of a game: its numbers in the order drawn, times its Joker numbers.
double orderedDraws(const Game& game) {
    double draws = std::max(1, game.jokerHighest);
    for (int i = 0; i < game.drawn; ++i) {
        draws *= game.highest - i;
    }
    return draws;
}

// What the lines with numbers say of a game, in natural logarithms, lower
// for likelier (history.h).
double gameCost(const Game& game, std::int64_t drawLines, std::int64_t linesWithNumbers) {
    double most = 0;
    for (const Game& any : games()) {
        most = std::max(most, orderedDraws(any));
    }
    const double mistake = std::log(most) + std::log(mistakeOdds);
    return static_cast<double>(drawLines) * std::log(orderedDraws(game)) +
           static_cast<double>(linesWithNumbers - drawLines) * mistake;
}

// Lines of a draws file, as the rules of parsePastDraws take them, tried
// against every game: the draws of the game asked for (or of each game,
// when none is) are kept, and of every game how many lines are its draws,
// so that a file of another game's draws is told apart.
class DrawLineReader {
public:
    DrawLineReader(const Game* game, std::string fileName, const DrawReading& reading)
        : asked_(game), fileName_(std::move(fileName)), reading_(reading) {
        for (const Game& each : games()) {
            read_.push_back({&each, PlainRule(each), 0, game == nullptr || game == &each, {}});
        }
    }

    void take(std::string_view line, std::int32_t number) {
        // Most lines of a large file: the numbers alone, or after a date.
        if (readPlain(line, plain_)) {
            if (plain_.count == 0) {
                ++skipped_; // blank, or separators only
                return;
            }
            takePlain(number, {}, line);
            return;
        }
        if (const auto separator = line.find_first_of(",; \t");
            separator != std::string_view::npos && isDate(line.substr(0, separator)) &&
            readPlain(line.substr(separator + 1), plain_) && plain_.count > 0) {
            takePlain(number, line.substr(0, separator), line.substr(separator + 1));
            return;
        }
        if (std::none_of(line.begin(), line.end(), isDigit)) {
            ++skipped_; // words only
            return;
        }
        std::string_view date;
        // A label up to a colon after a word: "Tragerea 12: 3 7 11 14 19 22";
        // the colon of a time ("20:30") is none.
        if (const auto colon = labelColon(line); colon != std::string_view::npos && hasLetter(line.substr(0, colon))) {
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
        if (words > 0 && words >= numbers && linesWithNumbers_ == 0) {
            ++skipped_; // a header: "Data;Nr 1;Nr 2;Nr 3;Nr 4;Nr 5;Nr 6"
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
        ++linesWithNumbers_;
        for (GameRead& read : read_) {
            std::string error;
            const auto drawn = parseDraw(joined, *read.game, error);
            if (drawn) {
                ++read.lines;
                if (read.kept) {
                    read.draws.add(drawn->numbers, number, date, drawn->joker);
                }
            } else if (read.kept) {
                bad(read, number, error);
            }
        }
    }

    void overlong(std::int32_t number) {
        ++linesWithNumbers_;
        for (GameRead& read : read_) {
            if (read.kept) {
                bad(read, number, "linia are peste " + decimalText(static_cast<std::int64_t>(longestDrawsLine)) +
                                      " de caractere");
            }
        }
    }

    bool stopRequested() const { return reading_.stop != nullptr && reading_.stop->load(std::memory_order_relaxed); }

    void progress(std::int64_t done, std::int64_t total) {
        if (reading_.progress) {
            reading_.progress(done, total);
        }
    }

    PastDraws finish(bool stopped) {
        GameRead* chosen = asked_ != nullptr ? &readOf(*asked_) : likeliest();
        if (!stopped) {
            if (asked_ == nullptr) {
                refuseUnclear(chosen);
            }
            refuseOtherGames(*chosen);
            if (reading_.strict && !chosen->draws.firstErrors.empty()) {
                throw WheelReadError(chosen->draws.firstErrors.front()); // the first bad line, as with a game given
            }
        }
        PastDraws draws = std::move(chosen->draws);
        draws.skipped = skipped_;
        draws.stopped = stopped;
        draws.game = chosen->game;
        return draws;
    }

private:
    struct GameRead {
        const Game* game;
        PlainRule plain;
        std::int64_t lines; // lines with numbers read as its draws
        bool kept;          // its draws are kept
        PastDraws draws;    // ... with its bad lines
    };

    GameRead& readOf(const Game& game) {
        return *std::find_if(read_.begin(), read_.end(), [&](const GameRead& read) { return read.game == &game; });
    }

    double cost(const GameRead& read) const { return gameCost(*read.game, read.lines, linesWithNumbers_); }

    // The game that makes the lines likeliest (the first of games() on a tie).
    GameRead* likeliest() {
        return &*std::min_element(read_.begin(), read_.end(),
                                  [&](const GameRead& a, const GameRead& b) { return cost(a) < cost(b); });
    }

    // "Loto Joker", "Loto 5/40 sau Loto 6/49": the games that read more than
    // half of the lines and are not clearly less likely than the likeliest;
    // empty when none.
    std::string lookText() {
        const double best = cost(*likeliest());
        std::vector<const GameRead*> looks;
        for (const GameRead& read : read_) {
            if (read.lines * 2 > linesWithNumbers_ && cost(read) < best + clearlyLikelier) {
                looks.push_back(&read);
            }
        }
        std::stable_sort(looks.begin(), looks.end(), [&](const GameRead* a, const GameRead* b) { return cost(*a) < cost(*b); });
        std::string text;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == looks.size() ? " sau " : ", ") + std::string(looks[i]->game->name);
        }
        return text;
    }

    std::string linesText(std::int64_t lines) const { return quantityText(lines, "linie", "linii"); }

    // Refuses the draws of `chosen` when they are not what the file holds:
    // none, most of its lines bad, or another game's that explain it clearly better.
    void refuseOtherGames(GameRead& chosen) {
        const std::string name(chosen.game->name);
        const std::string looks = lookText();
        if (chosen.draws.empty()) {
            std::string what = fileName_ + ": nicio extragere " + name + " in fisier (" +
                               quantityText(skipped_, "linie sarita", "linii sarite");
            if (chosen.draws.badLines > 0) {
                what += ", " + quantityText(chosen.draws.badLines, "linie gresita", "linii gresite") + "; prima: " +
                        chosen.draws.firstErrors.front();
            }
            what += ")";
            if (!looks.empty()) {
                what += "; liniile par extrageri " + looks;
            }
            throw WheelReadError(what);
        }
        const GameRead& best = *likeliest();
        if (&best != &chosen && cost(best) + clearlyLikelier <= cost(chosen)) {
            throw WheelReadError(fileName_ + ": liniile par extrageri " + looks + ", nu " + name + ": din " +
                                 linesText(linesWithNumbers_) + " cu numere, " + decimalText(best.lines) +
                                 " se citesc ca " + std::string(best.game->name) + " si " +
                                 decimalText(chosen.lines) + " ca " + name);
        }
        if (chosen.draws.badLines * std::int64_t{2} > linesWithNumbers_) {
            throw WheelReadError(fileName_ + ": " + decimalText(chosen.draws.badLines) + " din " +
                                 linesText(linesWithNumbers_) + " cu numere nu sunt extrageri " + name +
                                 " (prima: " + chosen.draws.firstErrors.front() + "); liniile " +
                                 (looks.empty() ? "nu par extrageri ale vreunui joc cunoscut"
                                                : "par extrageri " + looks));
        }
    }

    // Without a game asked for: refuses when another game reads the lines
    // about as likely as the likeliest.
    void refuseUnclear(const GameRead* chosen) {
        for (const GameRead& read : read_) {
            if (&read != chosen && read.lines > 0 && cost(read) < cost(*chosen) + clearlyLikelier) {
                throw DrawsGameUnclear(fileName_ + ": nu se poate spune al carui joc sunt extragerile: din " +
                                       linesText(linesWithNumbers_) + " cu numere, " + decimalText(chosen->lines) +
                                       " se citesc ca " + std::string(chosen->game->name) + " si " +
                                       decimalText(read.lines) + " ca " + std::string(read.game->name) +
                                       "; spuneti jocul");
            }
        }
    }

    // A line of plain numbers, after its date if it has one.
    void takePlain(std::int32_t number, std::string_view date, std::string_view numbers) {
        ++linesWithNumbers_;
        for (GameRead& read : read_) {
            const bool drawn = read.plain.draw(plain_);
            read.lines += drawn ? 1 : 0;
            if (!read.kept) {
                continue;
            }
            if (drawn) {
                read.draws.add(std::span<const int>(plain_.values.data(), read.plain.drawn), number, date,
                               read.plain.jokerHighest > 0 ? plain_.values[read.plain.drawn] : 0);
                continue;
            }
            std::string error;
            if (reading_.strict || read.draws.firstErrors.size() < errorsNamed) {
                std::string spaced(numbers); // as parseDraw reads a list
                std::replace(spaced.begin(), spaced.end(), ';', ' ');
                parseDraw(spaced, *read.game, error); // the words of the error
            }
            bad(read, number, error);
        }
    }

    // Where a label ends: the first colon that is not a time's.
    static std::size_t labelColon(std::string_view line) {
        for (std::size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
            std::size_t start = colon;
            while (start > 0 && !isFieldSeparator(line[start - 1])) {
                --start;
            }
            std::size_t end = colon;
            while (end < line.size() && !isFieldSeparator(line[end])) {
                ++end;
            }
            if (!isTime(line.substr(start, end - start))) {
                return colon;
            }
            colon = end;
        }
        return std::string_view::npos;
    }

    void bad(GameRead& read, std::int32_t number, const std::string& error) {
        ++read.draws.badLines;
        const bool named = read.draws.firstErrors.size() < errorsNamed;
        if (!named && !(reading_.strict && asked_ != nullptr)) {
            return;
        }
        std::string text = fileName_ + ":" + decimalText(number) + ": nu este o extragere " +
                           std::string(read.game->name) + ": " + error;
        if (reading_.strict && asked_ != nullptr) {
            throw WheelReadError(text);
        }
        read.draws.firstErrors.push_back(std::move(text));
    }

    const Game* asked_;
    std::string fileName_;
    const DrawReading& reading_;
    std::vector<GameRead> read_; // one per game, in games() order
    PlainNumbers plain_;
    std::int64_t linesWithNumbers_ = 0; // draws or bad lines, of any game
    std::int32_t skipped_ = 0;
};

// Every reader's loop: the pieces of a text into its lines, each line to the
// reader, with the progress and the stop between pieces.
template <typename Pieces>
PastDraws readDrawLines(DrawLineReader& reader, const Pieces& pieces) {
    PieceLines lines(longestDrawsLine, [&](std::string_view line, std::int32_t number, bool overlong) {
        if (overlong) {
            reader.overlong(number);
        } else {
            reader.take(line, number);
        }
    });
    bool stopped = false;
    pieces([&](std::string_view piece, std::int64_t done, std::int64_t size) {
        lines.add(piece);
        reader.progress(done, size);
        stopped = reader.stopRequested();
        return !stopped;
    });
    if (stopped) {
        return reader.finish(true);
    }
    lines.finish();
    return reader.finish(false);
}

PastDraws readDrawsFrom(const TextSource& source, const Game* game, const DrawReading& reading, FileKinds kinds) {
    DrawLineReader reader(game, source.shownName(), reading);
    return readDrawLines(reader, [&](const TextPieceTaker& take) { readTextPieces(source, kinds, take); });
}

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
    DrawLineReader reader(&game, printableExcerpt(fileName, 200), reading);
    return readDrawLines(reader, [&](const TextPieceTaker& take) {
        const auto total = static_cast<std::int64_t>(text.size());
        for (std::size_t at = 0; at < text.size(); at += pieceSize) {
            const std::string_view piece = text.substr(at, pieceSize);
            if (!take(piece, static_cast<std::int64_t>(at + piece.size()), total)) {
                return;
            }
        }
    });
}

PastDraws readPastDraws(const TextSource& source, const Game& game, const DrawReading& reading, FileKinds kinds) {
    return readDrawsFrom(source, &game, reading, kinds);
}

PastDraws readPastDraws(const std::string& fileName, const Game& game, const DrawReading& reading, FileKinds kinds) {
    return readDrawsFrom(TextSource{fileName, {}}, &game, reading, kinds);
}

PastDraws readDrawsOfTheirGame(const TextSource& source, const DrawReading& reading, FileKinds kinds) {
    return readDrawsFrom(source, nullptr, reading, kinds);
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
