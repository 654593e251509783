#pragma once

#include "wheels/calculator/wheel.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wheel {

// A failed write, as data: the step that failed, the file name as given and
// the system's error number. Programs word it for their users (fileErrorText
// below); what() is a short English line for developers' tools.
class WheelFileError : public std::runtime_error {
public:
    enum class Step { noName, open, create, write, flush, close, replace, permissions };

    WheelFileError(Step step, std::string fileName, int systemError);

    Step step() const { return step_; }
    const std::string& fileName() const { return fileName_; }
    int systemError() const { return systemError_; } // an errno value; 0 with Step::noName

private:
    Step step_;
    std::string fileName_;
    int systemError_;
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
//
// The new content never has a name of its own before it is complete: where
// the file system allows, it is written to an unnamed file that is linked
// into place, so a program killed while writing leaves nothing behind.
// Elsewhere it is written under a temporary name, ".wheel-" eight hex digits
// ".tmp", which its writer holds locked (flock); a write into a folder first
// removes the files of that pattern, this user's, that no writer holds (where
// the file system has no locks: untouched for a minute), the leftovers of
// writers killed with SIGKILL.
void writeWheelFile(const WheelState& state, const std::string& fileName);

// Writes `text` to `fileName` the same way, with the same guarantees.
void writeTextFile(std::string_view text, const std::string& fileName);

// Throws the WheelFileError that writeWheelFile would throw before writing
// anything (no name, a folder, a read-only file, a new file in a folder
// without write access, a link loop, ...); writes nothing. A long search
// asks this first, so that it does not find a wheel it cannot save.
void checkWheelFileWritable(const std::string& fileName);

// "nu pot crea roata.txt: nu ai drept de scriere".
std::string fileErrorText(const WheelFileError& error);

} // namespace wheel
