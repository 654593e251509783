#pragma once

// Where wheeltool reads and writes: files, or standard input and output for
// "-"; the formats a wheel is written in.

#include "arguments.h"

#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/document/document.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace wheeltool {

// The files a command reads, by name; "-" is standard input, which can be
// read once per command.
class Input {
public:
    // `standardInput` may be null: then "-" cannot be read.
    explicit Input(std::istream* standardInput) : standardInput_(standardInput) {}

    // Where the bytes of a file or of standard input come from, for any
    // reader: the same loop reads both (wheel::readTextPieces). Throws
    // UsageError for "-" read twice or not at hand.
    wheel::TextSource source(const std::string& name);
    // The bytes of a file or of standard input, with the checks and limits
    // of the wheel readers. Throws WheelReadError or UsageError.
    std::string text(const std::string& name);
    // A wheel document or a calculator's file, as readWheelDocument reads it.
    wheel::WheelDocument document(const std::string& name);

private:
    std::istream* standardInput_;
    bool used_ = false;
};

// A file name as messages show it ("intrarea standard" for "-").
std::string shownFile(const std::string& name);

// What a wheel is written as.
enum class WheelFormat {
    text,       // header and tickets, LF, no trailing blanks: for the terminal, grep and diff
    calculator, // the calculator's bytes (CR LF, a blank after each number)
    document,   // a wheel document (.roata)
};

// The file of -o, or none for standard output (no -o, or -o -).
std::optional<std::string> outputFile(const Arguments& arguments);

// --format, or else: a document for a name ending in .roata, the
// calculator's format for any other file, text for standard output.
WheelFormat outputFormat(const Arguments& arguments);

// The wheel as plain text: the calculator's header and ticket lines without
// the CR and the blanks at the ends.
std::string plainWheelText(const wheel::WheelState& state);

// Whether `descriptor` is a pipe or socket whose reader has gone (a
// "| head" that has read what it wanted): writing there fails with EPIPE.
bool readerHasGone(int descriptor);

// Why standard output cannot take a wheel, seen before a long search: closed,
// open for reading only, or a pipe whose reader has gone. Empty when it looks
// writable (a full disk shows only when written).
std::string standardOutputProblem(int descriptor);

} // namespace wheeltool
