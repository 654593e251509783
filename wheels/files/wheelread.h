#pragma once

// Reading a wheel file back: the calculator's own files, and ones edited by
// hand (LF line ends, missing trailing blanks, blank lines at the end).

#include "wheels/cover/cover.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

// What is wrong, with the file name and, where it applies, the line number,
// in the user's words: "roata.txt:3: pozitia 31 depaseste cele 30 jucate".
class WheelReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a wheel text, as the readers take them: LF or CR LF line
// ends, numbered from 1.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text) {}
    // The next line without its line end; false at the end of the text.
    bool next(std::string_view& line);
    // The number of the line `next` gave last; 0 before the first.
    std::int32_t number() const { return number_; }
    // What follows the lines given so far.
    std::string_view rest() const { return text_.substr(at_); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::int32_t number_ = 0;
};

// A whole decimal number as wheel files write it, "-" allowed, within
// +-9,999,999; nothing otherwise.
std::optional<std::int32_t> wholeNumber(std::string_view text);

// The words of a line: split at any of `separators` (blanks and tabs
// unless told), empty ones dropped.
std::vector<std::string_view> wordsOfLine(std::string_view line, std::string_view separators = " \t");

struct ReadWheel {
    // From the header. Prize and condition are as written there (the
    // calculator may write 0 or negative ones); drawn is 5 or 6 and played
    // drawn..30, since the tickets are checked against them.
    CoverParameters parameters;
    std::vector<TicketMask> tickets; // as many as the header says
};

// Parses the text of a wheel file; `fileName` only names it in errors. What
// an error shows of the text is quoted (printableExcerpt).
ReadWheel parseWheel(std::string_view text, const std::string& fileName);

// What readWheelFile opens: any file a command line may name (a pipe such as
// /dev/stdin included), or regular files only, for a window that must not
// wait on a FIFO.
enum class FileKinds { any, regularOnly };

// Reads and parses a file. Throws WheelReadError when it cannot be read
// (missing, a folder, too large, not a regular file when asked) or is not a
// wheel.
ReadWheel readWheelFile(const std::string& fileName, FileKinds kinds = FileKinds::any);

// The bytes of a file for a wheel reader, with the same checks and errors
// (at most 64 MB).
std::string readWheelText(const std::string& fileName, FileKinds kinds = FileKinds::any);

// Takes each piece read (up to 1 MB), the bytes read so far and the file's
// size (as read so far, for a pipe); returns false to stop reading.
using TextPieceTaker = std::function<bool(std::string_view piece, std::int64_t done, std::int64_t size)>;

// Reads a file piece by piece, for a reader that keeps less than the text:
// the same checks and errors as readWheelText, and no limit of size.
void readTextPieces(const std::string& fileName, FileKinds kinds, const TextPieceTaker& take);

} // namespace wheel
