/*
 * Reads a file of past draws into a table and counts a wheel's wins against it. The table carries
 * the path, size, time and game it was read for, by which isCurrent tells whether it still holds.
 * Reading and counting pass the stop flag to the library, and a table from a stopped reading must
 * not be given to countDraws.
 */
#include "wheelstudio/model/drawscount.h"
#include "wheelstudio/model/texts.h"

#include "wheels/files/wheelread.h"
#include "wheels/player/draws/dates.h"

#include <QFile>
#include <QFileInfo>

#include <cassert>

QString DrawsTable::date(std::size_t index) const { return qText(wheel::romanianDateText(draws.date(index))); }

bool DrawsTable::isCurrent(const QString& file, const wheel::Game& forGame) const {
    const QFileInfo info(file);
    return game == &forGame && path == file && info.size() == size && info.lastModified() == modified;
}

DrawsTable readDraws(const QString& path, const wheel::Game& game, const std::atomic<bool>& stop,
                     const std::function<void(double)>& progress) {
    DrawsTable table;
    // Size and time are taken before the reading: if the file is written to meanwhile, they no
    // longer match and isCurrent asks for a new reading.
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
        // A total of 0 counts as done, which avoids dividing by zero.
        progress(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0);
    };
    table.draws = wheel::readPastDraws(localFileName(path), game, reading,
                                       wheel::FileKinds::regularOnly);
    return table;
}

bool countDraws(const DrawsTable& draws, std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                DrawsCount& count, const std::atomic<bool>& stop, const std::function<void(double)>& progress,
                std::span<const int> jokers) {
    assert(!draws.draws.stopped);
    count = DrawsCount{};
    count.tally = wheel::tallyHistory(*draws.game, tickets, numbers, draws.draws, jokers, &stop, progress);
    // On a stop winningDraws stays empty, as it is filled only from a full tally.
    if (count.tally.stopped) {
        return false;
    }
    for (std::size_t d = 0; d < draws.count(); ++d) {
        for (std::size_t c = 0; c < count.tally.categories; ++c) {
            if (count.tally.wins(d, c) > 0) {
                count.winningDraws.push_back(static_cast<std::uint32_t>(d));
                // One winning category is enough: a draw is listed once however many it wins in.
                break;
            }
        }
    }
    return true;
}
