#pragma once

// Past draws as the window keeps them, and the shown wheel counted against
// them. A file of millions of draws is read and counted on a job
// (wheelworker.h), never on the window's thread: the library reads it in
// pieces into its compact PastDraws and counts it, and both tell their
// progress and answer a stop soon.

#include "wheels/cover/cover.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct DrawsTable {
    QString path;              // the file, and the version of it read
    qint64 size = -1;
    QDateTime modified;
    const wheel::Game* game = nullptr;
    wheel::PastDraws draws;    // read to the end: never a stopped reading's part

    std::size_t count() const { return draws.size(); }
    std::int32_t line(std::size_t index) const { return draws.line(index); }
    // The date the file gives the draw, as the window shows every date
    // whatever the file wrote ("02.01.2025" for "2025-01-02"); empty when none.
    QString date(std::size_t index) const;
    // Whether this is what the file at `path` holds now, read for `game`.
    bool isCurrent(const QString& path, const wheel::Game& game) const;
};

// The draws of the file at `path` for `game` (readPastDraws's rules: a line
// that is not a draw is skipped, counted and the first few named; a file
// that cannot be read or holds no draw throws WheelReadError). `progress` hears the share read now and then; a set
// `stop` ends the reading early, and then the table's draws are `stopped`.
DrawsTable readDraws(const QString& path, const wheel::Game& game, const std::atomic<bool>& stop,
                     const std::function<void(double)>& progress);

struct DrawsCount {
    wheel::HistoryTally tally;               // over all draws
    std::vector<std::uint32_t> winningDraws; // the draws where some ticket won something, in file order
};

// The wheel (tickets over the player's `numbers`, playing `jokers` in turn
// in a game with a Joker) against every draw (tallyHistory): `progress`
// hears the share done now and then, and a set `stop` ends it early (the
// count is then incomplete, and false is returned).
bool countDraws(const DrawsTable& draws, std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                DrawsCount& count, const std::atomic<bool>& stop, const std::function<void(double)>& progress,
                std::span<const int> jokers = {});
