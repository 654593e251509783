#include "drawscount.h"

#include "wheels/files/wheelread.h"
#include "wheels/player/history.h"

#include <QFileInfo>

#include <algorithm>
#include <cassert>

std::span<const std::uint8_t> DrawsTable::draw(std::size_t index) const {
    const auto drawn = static_cast<std::size_t>(game->drawn);
    return std::span<const std::uint8_t>(numbers).subspan(index * drawn, drawn);
}

QString DrawsTable::date(std::size_t index) const {
    const std::uint32_t begin = index == 0 ? 0 : dateEnds[index - 1];
    return QString::fromUtf8(dates.data() + begin, static_cast<qsizetype>(dateEnds[index] - begin));
}

bool DrawsTable::isCurrent(const QString& file, const wheel::Game& forGame) const {
    const QFileInfo info(file);
    return game == &forGame && path == file && info.size() == size && info.lastModified() == modified;
}

std::string_view dateOfLine(std::string_view line) {
    const std::size_t start = line.find_first_not_of(",; \t");
    if (start == std::string_view::npos) {
        return {};
    }
    const std::string_view word = line.substr(start, line.find_first_of(",; \t", start) - start);
    const bool date = word.find_first_of("-./") != std::string_view::npos &&
                      std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    return date ? word : std::string_view();
}

DrawsTable compactDraws(std::string_view text, const wheel::Game& game, const std::string& fileName) {
    DrawsTable table;
    table.game = &game;
    {
        wheel::PastDraws parsed = wheel::parsePastDraws(text, game, fileName);
        table.skipped = parsed.skipped;
        table.numbers.reserve(parsed.draws.size() * static_cast<std::size_t>(game.drawn));
        table.lines.reserve(parsed.draws.size());
        for (const wheel::PastDraw& draw : parsed.draws) {
            table.lines.push_back(draw.line);
            for (const int number : draw.numbers) {
                assert(number >= 1 && number <= 255);
                table.numbers.push_back(static_cast<std::uint8_t>(number));
            }
        }
    } // the parser's draws, several times larger, go here
    // The dates: the draws are in line order, so one pass over the lines.
    table.dateEnds.reserve(table.lines.size());
    wheel::TextLines lines(text);
    std::string_view line;
    for (const std::int32_t wanted : table.lines) {
        while (lines.number() < wanted && lines.next(line)) {
        }
        table.dates.append(dateOfLine(line));
        table.dateEnds.push_back(static_cast<std::uint32_t>(table.dates.size()));
    }
    table.dates.shrink_to_fit();
    return table;
}

bool countDraws(const DrawsTable& draws, std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                DrawsCount& count, const std::atomic<bool>& stop, const std::function<void(double)>& progress) {
    const wheel::Game& game = *draws.game;
    const std::size_t categories = game.categories.size();
    count = DrawsCount{};
    count.categories = categories;
    count.wins.assign(draws.count() * categories, 0);
    count.totals.assign(categories, 0);
    count.drawsWithAWin.assign(categories, 0);
    // A block small enough to answer a stop at once, large enough that the
    // library's tally does the work.
    constexpr std::size_t block = 16384;
    std::vector<wheel::PastDraw> some;
    for (std::size_t first = 0; first < draws.count(); first += block) {
        if (stop.load(std::memory_order_relaxed)) {
            return false;
        }
        const std::size_t end = std::min(draws.count(), first + block);
        some.resize(end - first);
        for (std::size_t d = first; d < end; ++d) {
            const auto drawn = draws.draw(d);
            some[d - first].line = draws.lines[d];
            some[d - first].numbers.assign(drawn.begin(), drawn.end());
        }
        const wheel::HistoryTally tally = wheel::tallyHistory(game, tickets, numbers, some);
        for (std::size_t d = first; d < end; ++d) {
            bool won = false;
            for (std::size_t c = 0; c < categories; ++c) {
                const std::int64_t wins = tally.wins[d - first][c];
                count.wins[d * categories + c] = static_cast<std::int32_t>(wins);
                won = won || wins > 0;
            }
            if (won) {
                count.winningDraws.push_back(static_cast<std::uint32_t>(d));
            }
        }
        for (std::size_t c = 0; c < categories; ++c) {
            count.totals[c] += tally.totals[c];
            count.drawsWithAWin[c] += tally.drawsWithAWin[c];
        }
        progress(static_cast<double>(end) / static_cast<double>(draws.count()));
    }
    return true;
}

QString moneyText(std::int64_t bani) {
    const bool negative = bani < 0;
    std::uint64_t value = negative ? 0 - static_cast<std::uint64_t>(bani) : static_cast<std::uint64_t>(bani);
    const std::uint64_t fraction = value % 100;
    value /= 100;
    QString whole = QString::number(value);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3) {
        whole.insert(at, u'.');
    }
    return QStringLiteral("%1%2,%3 lei")
        .arg(negative ? QStringLiteral("-") : QString(), whole)
        .arg(fraction, 2, 10, QLatin1Char('0'));
}
