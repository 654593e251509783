#pragma once

// Past draws as the window keeps them, and the shown wheel counted against
// them. A file of millions of draws is read and counted on the worker
// (wheelworker.h), never on the window's thread, so both are kept compact:
// a draw is its numbers as bytes, its line, its date; a count is a row of
// small integers per draw.

#include "wheels/cover/cover.h"
#include "wheels/player/game.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct DrawsTable {
    QString path;              // the file, and the version of it read
    qint64 size = -1;
    QDateTime modified;
    const wheel::Game* game = nullptr;
    std::int32_t skipped = 0;  // lines that are not draws (blank, a header)
    std::vector<std::uint8_t> numbers; // game->drawn per draw, in the order drawn
    std::vector<std::int32_t> lines;   // per draw: its line in the file, from 1
    std::string dates;                 // the dates as the file writes them, one after another
    std::vector<std::uint32_t> dateEnds; // per draw: where its date ends in `dates` (empty date: no date)

    std::size_t count() const { return lines.size(); }
    std::span<const std::uint8_t> draw(std::size_t index) const;
    // The date the file gives the draw ("2025-01-02", "02.01.2025"); empty when none.
    QString date(std::size_t index) const;
    // Whether this is what the file at `path` holds now, read for `game`.
    bool isCurrent(const QString& path, const wheel::Game& game) const;
};

// The date a line of draws starts with, as the draws parser takes it: a
// first word (before a comma, semicolon, blank or tab) with "-", "." or "/"
// and a digit in it; empty when the line has none.
std::string_view dateOfLine(std::string_view line);

// The draws of `text` (parsePastDraws's rules and errors, which throw
// WheelReadError), kept compact with their dates.
DrawsTable compactDraws(std::string_view text, const wheel::Game& game, const std::string& fileName);

struct DrawsCount {
    std::size_t categories = 0;
    std::vector<std::int32_t> wins;            // [draw * categories + c]: tickets winning category c
    std::vector<std::int64_t> totals;          // per category, over all draws
    std::vector<std::int64_t> drawsWithAWin;   // per category
    std::vector<std::uint32_t> winningDraws;   // the draws where some ticket won something, in file order

    std::int32_t win(std::size_t draw, std::size_t category) const { return wins[draw * categories + category]; }
};

// The wheel (tickets over the player's `numbers`) against every draw, a
// block of draws at a time: `progress` hears the share done after each,
// and a set `stop` ends it early (the count is then incomplete, and false
// is returned).
bool countDraws(const DrawsTable& draws, std::span<const wheel::TicketMask> tickets, std::span<const int> numbers,
                DrawsCount& count, const std::atomic<bool>& stop, const std::function<void(double)>& progress);

// Money as Romanian writes it, whatever the locale: "1.234,50 lei"; from bani
// (hundredths of a leu).
QString moneyText(std::int64_t bani);
