#pragma once

// The draws file of history and stats: read by name or from standard input
// ("-"), through the same reader, for a game, its bad lines skipped and named on standard error (the
// first few, then how many), or refused with --strict.

#include "arguments.h"
#include "streams.h"

#include "wheels/player/draws/history.h"
#include "wheels/player/games/game.h"

#include <iosfwd>
#include <string>

namespace wheeltool {

// Without a game (nullptr), the lines' own game (PastDraws::game), said on
// `err`; a file whose game is unclear is a UsageError asking for --game.
wheel::PastDraws readDrawsFile(Input& input, const std::string& name, const wheel::Game* game,
                               const Arguments& arguments, std::ostream& err);

// The first line of history's and stats' reports: how many draws were read
// and which lines were skipped.
void writeDrawsRead(std::ostream& out, const wheel::Game& game, const wheel::PastDraws& past);

} // namespace wheeltool
