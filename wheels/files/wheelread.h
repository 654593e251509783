#pragma once

// Reading a wheel file back: the calculator's own files, and ones edited by
// hand (LF or CR line ends, a byte order mark, missing trailing blanks,
// blank lines at the end); and the one way every reader takes the bytes of
// a file or of standard input and cuts them into lines.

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

// The UTF-8 byte order mark some editors put before a text; every reader
// skips it at the start of a file.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// `text` without a byte order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

// The lines of a text, as every reader takes them, numbered from 1: a byte
// order mark at the start is skipped; a line ends at LF, at CR LF, at CRs
// before an LF (CR CR LF, as a double conversion leaves it: one line end),
// and at a CR not followed by an LF (old Mac files: each CR one line end).
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(withoutByteOrderMark(text)) {}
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

// The same lines of a text that comes in pieces cut anywhere (a file read a
// megabyte at a time, a pipe), for a reader that never holds the whole text:
// each line is given once it ends, as TextLines gives it from the whole
// text. A line longer than `longest` bytes is given as overlong, without its
// bytes, which are not kept.
class PieceLines {
public:
    // Takes a line (empty when overlong), its number and whether it is overlong.
    using Taker = std::function<void(std::string_view line, std::int32_t number, bool overlong)>;

    PieceLines(std::size_t longest, Taker take) : longest_(longest), take_(std::move(take)) {}
    void add(std::string_view piece);
    // The end of the text: its last line, when it has no line end.
    void finish();
    // The lines given so far.
    std::int32_t number() const { return number_; }

private:
    void give(std::string_view line);
    void keep(std::string_view part); // a part of the line that goes on in the next piece

    std::size_t longest_;
    Taker take_;
    std::string partial_;        // the line begun in earlier pieces
    bool overlong_ = false;      // ... which is too long to keep
    bool started_ = false;       // the line has begun (it may be empty, before a CR)
    std::size_t pendingCr_ = 0;  // CRs ending the earlier pieces: one line end or several, by what follows
    std::size_t markMatched_ = 0; // bytes of a byte order mark seen at the start
    bool markDone_ = false;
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
// /dev/stdin included), or regular files only, opened without waiting, for
// a window or a library that must not wait on a FIFO.
enum class FileKinds { any, regularOnly };

// Where a reader's bytes come from: a file by its name, or a stream that is
// already open (standard input). Both are read by one loop (readTextPieces)
// into the same readers, with the same limits and the same answers.
struct TextSource {
    // The file to open; for a stream, what errors call it ("intrarea standard").
    std::string name;
    // For a stream: fills up to `size` bytes of `buffer` and gives how many,
    // 0 at its end; throws WheelReadError when it cannot be read. Unset: the
    // file `name` is opened.
    std::function<std::size_t(char* buffer, std::size_t size)> read;

    // The name as errors show it: a file's quoted (printableExcerpt), a stream's as given.
    std::string shownName() const;
};

// The most a wheel or document text may hold: the calculator's largest wheel
// file (6 of 30, all 593,775 draws) is about 12 MB, anything far beyond is
// not a wheel.
inline constexpr std::size_t largestWheelText = 64 << 20;

// Reads and parses a file. Throws WheelReadError when it cannot be read
// (missing, a folder, too large, not a regular file when asked) or is not a
// wheel.
ReadWheel readWheelFile(const std::string& fileName, FileKinds kinds = FileKinds::any);

// The bytes of a file or stream for a wheel reader: readTextPieces's checks
// and errors, and at most largestWheelText bytes ("prea mare pentru o
// desfasurata" beyond).
std::string readWheelText(const TextSource& source, FileKinds kinds = FileKinds::any);
std::string readWheelText(const std::string& fileName, FileKinds kinds = FileKinds::any);

// Takes each piece read (up to 1 MB), the bytes read so far and the file's
// size (as read so far, for a pipe or a stream); returns false to stop reading.
using TextPieceTaker = std::function<bool(std::string_view piece, std::int64_t done, std::int64_t size)>;

// Reads a file or stream piece by piece, for a reader that keeps less than
// the text: no limit of size. A file is opened without a controlling
// terminal; it must not be a folder, and with FileKinds::regularOnly it is
// opened without waiting and must be a regular file.
void readTextPieces(const TextSource& source, FileKinds kinds, const TextPieceTaker& take);

} // namespace wheel
