#pragma once

// The calculator's wheel file: the header line, then one ticketText line per
// ticket, every line ending in CR LF. Written through the atomic writer.

#include "wheels/calculator/wheel.h"
#include "wheels/files/atomicfile.h"

#include <iosfwd>
#include <string>

namespace wheel {

// The header line: "12 numere la 4/6 pentru extragerea cu 6 numere in 6
// variante simple." and CR LF.
std::string wheelHeader(const WheelState& state);

// The wheel's bytes, handed over in pieces: a large wheel never sits in
// memory as text.
ByteSource wheelBytes(const WheelState& state);

// The same bytes into a stream; the caller checks the stream's state.
void writeWheel(const WheelState& state, std::ostream& out);

// Writes the wheel of `state` to `fileName` with writeFileAtomically's
// guarantees; a failure throws FileWriteError.
void writeWheelFile(const WheelState& state, const std::string& fileName);

} // namespace wheel
