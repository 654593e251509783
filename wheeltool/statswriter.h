#pragma once

// wheeltool stats: what a file of past draws says, as text or CSV.

#include "wheels/player/draws/drawstats.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <iosfwd>

namespace wheeltool {

// The text report: the draws read, the fair band, one line a number (its
// count, where it falls against the band, the draws since it came out),
// the most frequent pairs, the fairness test and the plain sentences
// (what a fair draw is, what the band means, that the next draw does not
// depend on the past ones).
void writeDrawStats(std::ostream& out, const wheel::Game& game, const wheel::PastDraws& draws,
                    const wheel::DrawStatistics& statistics);

// The tables as CSV: one line a number ("numar,iesiri,banda de la,banda
// pana la,fata de banda,extrageri de la ultima"), then, after an empty
// line, one a pair when pairs are asked for.
void writeDrawStatsCsv(std::ostream& out, const wheel::DrawStatistics& statistics);

} // namespace wheeltool
