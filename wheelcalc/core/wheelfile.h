#pragma once

#include "wheel.h"

#include <stdexcept>
#include <string>

namespace wheel {

class WheelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The wheel as text: the header line, then one ticketText line per ticket,
// every line ending in CR LF.
std::string wheelHeader(const WheelState& state);

// Writes the wheel of `state` to `fileName`. A regular file is replaced only
// once the new content is complete on disk (written to a temporary file in the
// same folder, then renamed over it); on any failure the old file is left as
// it was, no temporary file remains and WheelFileError is thrown. A target
// that exists but is no regular file (a device, a FIFO) is written in place.
void writeWheelFile(const WheelState& state, const std::string& fileName);

} // namespace wheel
