#pragma once

// The smallest wheels found so far, kept per guarantee in a folder (the
// player's, ~/.local/share/lotosuite/desfasurate): a search's result is
// stored when it beats what is there and the library's, never when it is
// larger, and the best wheel for a guarantee is the smallest of the stored
// one, the library's (wheels/player/sources/library.h) and the greedy's.

#include "wheels/cover/cover.h"

#include <string>
#include <vector>

namespace wheel {

// The player's folder of wheels: $XDG_DATA_HOME/lotosuite/desfasurate, or
// ~/.local/share/lotosuite/desfasurate; empty when neither is known.
std::string playerWheelFolder();

enum class WheelSource { greedy, library, player };

struct BestWheel {
    std::vector<TicketMask> tickets;
    WheelSource source = WheelSource::greedy;
    std::size_t greedySize = 0; // tickets of the greedy's wheel, made to compare
};

// The stored wheel for these parameters, when there is one that reads back
// and holds every guarantee (a damaged or wrong file is ignored). Wheels are
// kept per set of guarantees; the main guarantee's own is used for several
// when it meets them all and is the smaller.
std::vector<TicketMask> storedWheel(const std::string& folder, const CoverParameters& parameters);

// Stores the wheel when it is smaller than the stored one (or there is
// none) and the library's; true when it did. It must hold every guarantee. Failures to write
// are not errors here: the wheel is only not kept. Any number of programs may
// store into the folder at once: each reads, compares and replaces under an
// exclusive lock on the folder's ".lock" file, so the stored wheel is never
// larger than one for which this returned true, and is always whole.
bool storeWheel(const std::string& folder, const CoverParameters& parameters, const std::vector<TicketMask>& tickets);

// The smallest of the greedy's, the library's and the stored wheel meeting
// every guarantee; on a tie the first of these.
BestWheel bestWheel(const std::string& folder, const CoverParameters& parameters);

} // namespace wheel
