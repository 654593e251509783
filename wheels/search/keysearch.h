#pragma once

// The improving search on key wheels: it runs on the plain problem a key
// wheel reduces to (wheels/cover/keys.h) and lays the keys back on.

#include "wheels/cover/keys.h"
#include "wheels/search/improve.h"

#include <atomic>
#include <functional>
#include <vector>

namespace wheel {

// improveWheel for a key wheel whose tickets all hold the keys; the result
// holds them too.
std::vector<TicketMask> improveKeyWheel(const CoverParameters& parameters, TicketMask keys,
                                        const std::vector<TicketMask>& start, const ImproveOptions& options,
                                        const std::atomic<bool>& stop,
                                        const std::function<void(const ImproveProgress&)>& progress = {});

} // namespace wheel
