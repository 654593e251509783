#include "drawscount.h"

#include "wheels/files/wheelread.h"
#include "wheels/player/money/money.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cassert>

QString DrawsTable::date(std::size_t index) const {
    const std::string_view text = draws.date(index);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool DrawsTable::isCurrent(const QString& file, const wheel::Game& forGame) const {
    const QFileInfo info(file);
    return game == &forGame && path == file && info.size() == size && info.lastModified() == modified;
}

DrawsTable readDraws(const QString& path, const wheel::Game& game, const std::atomic<bool>& stop,
                     const std::function<void(double)>& progress) {
    DrawsTable table;
    const QFileInfo before(path);
    table.path = path;
    table.size = before.size();
    table.modified = before.lastModified();
    table.game = &game;
    wheel::DrawReading reading;
    // A line that is not a draw is skipped, counted and named (the summary
    // says so beside the counts), so one typing mistake in a long file does
    // not cost the player every other draw.
    reading.stop = &stop;
    reading.progress = [&progress](std::int64_t done, std::int64_t total) {
        progress(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0);
    };
    table.draws = wheel::readPastDraws(QFile::encodeName(path).toStdString(), game, reading,
                                       wheel::FileKinds::regularOnly);
    return table;
}

bool countDraws(const DrawsTable& draws, std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                DrawsCount& count, const std::atomic<bool>& stop, const std::function<void(double)>& progress,
                std::span<const int> jokers) {
    assert(!draws.draws.stopped);
    const wheel::Game& game = *draws.game;
    const std::size_t categories = game.categories.size();
    count = DrawsCount{};
    wheel::HistoryTally& all = count.tally;
    all.categories = categories;
    all.winsByDraw.assign(draws.count() * categories, 0);
    all.totals.assign(categories, 0);
    all.drawsWithAWin.assign(categories, 0);
    // A block small enough to answer a stop at once, large enough that the
    // library's tally does the work.
    constexpr std::size_t block = 16384;
    std::vector<int> drawn;
    for (std::size_t first = 0; first < draws.count(); first += block) {
        if (stop.load(std::memory_order_relaxed)) {
            return false;
        }
        const std::size_t end = std::min(draws.count(), first + block);
        wheel::PastDraws some;
        for (std::size_t d = first; d < end; ++d) {
            const auto numbersDrawn = draws.draw(d);
            drawn.assign(numbersDrawn.begin(), numbersDrawn.end());
            some.add(drawn, draws.line(d), {}, draws.draws.joker(d));
        }
        const wheel::HistoryTally tally = wheel::tallyHistory(game, tickets, numbers, some, jokers);
        std::copy(tally.winsByDraw.begin(), tally.winsByDraw.end(),
                  all.winsByDraw.begin() + static_cast<std::ptrdiff_t>(first * categories));
        for (std::size_t d = first; d < end; ++d) {
            for (std::size_t c = 0; c < categories; ++c) {
                if (tally.wins(d - first, c) > 0) {
                    count.winningDraws.push_back(static_cast<std::uint32_t>(d));
                    break;
                }
            }
        }
        for (std::size_t c = 0; c < categories; ++c) {
            all.totals[c] += tally.totals[c];
            all.drawsWithAWin[c] += tally.drawsWithAWin[c];
        }
        progress(static_cast<double>(end) / static_cast<double>(draws.count()));
    }
    return true;
}

QString moneyText(std::int64_t bani) { return QString::fromStdString(wheel::moneyText(bani)); }
