#pragma once

#include "wheel.h"

#include <iosfwd>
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

// The same text, header and tickets with CR LF, into a stream; the caller
// checks the stream's state.
void writeWheel(const WheelState& state, std::ostream& out);

// Writes the wheel of `state` to `fileName`, creating or replacing it; any
// failure throws WheelFileError and leaves no temporary file behind.
//
// Where it changes nothing else, a regular file is replaced only once the new
// content is complete on disk (written to a temporary file in the same folder,
// then renamed over it), so a failure leaves the old file as it was; a symbolic
// link is followed and stays, and the file keeps its permissions and group.
// A file that renaming would change in other ways (one in a folder the user
// cannot write to, with other hard links, or owned by another user) is
// written in place, as a plain "create or replace" does. A FIFO or device is
// written in place too; one that nobody reads fails at once, and a reader that
// goes away is a failed write, not a SIGPIPE.
void writeWheelFile(const WheelState& state, const std::string& fileName);

} // namespace wheel
