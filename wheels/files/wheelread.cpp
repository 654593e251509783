/*
 * Turns the text of a wheel into its header's parameters and one bit mask per ticket, or throws
 * WheelReadError with the file name and, for bad content, the line. For a file, readTextPieces
 * hands over raw pieces, readWheelText joins them up to a size limit, and parseWheel runs a Parser
 * over the result. The Parser takes lines from TextLines, splits them with wordsOfLine and
 * converts numbers with wholeNumber. The header has to come first, because the ticket lines are
 * checked against its numbers. Lines and words are views, so the text must outlive the parsing.
 */
#include "wheels/files/wheelread.h"

#include "wheels/core/text.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheel {

// Accepts digits with an optional leading minus and nothing else: "+5", "5 " and a lone "-" give
// nullopt.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    // Seven digits reach at most 9,999,999, so the loop below cannot overflow 32 bits. Leading
    // zeros count towards the seven.
    if (text.empty() || text.size() > 7) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

namespace {

// The largest wheel file of the calculator (6 of 30, all 593,775 draws) is
// about 12 MB; anything far beyond is not a wheel.
constexpr std::size_t maxFileSize = 64 << 20;


// Good for one parse, since lines_ only moves forward. It keeps a view of the text and a reference
// to the file name, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : lines_(text), fileName_(fileName) {}

    ReadWheel parse() {
        ReadWheel wheel;
        std::string_view line;
        if (!nextLine(line)) {
            fail(1, "fisierul este gol; o desfasurata incepe cu antetul \"12 numere la 4/6 pentru "
                    "extragerea cu 6 numere in 6 variante simple.\"");
        }
        const std::int32_t declared = parseHeader(line, wheel.parameters);
        const CoverParameters& p = wheel.parameters;
        std::int32_t blankLine = 0; // the first blank line since the last ticket
        while (nextLine(line)) {
            if (wordsOfLine(line).empty()) {
                // Keeps the first blank line of a run, so that an error names the gap and not the
                // ticket after it.
                blankLine = blankLine == 0 ? lineNumber_ : blankLine; // fine at the end only
                continue;
            }
            if (blankLine != 0) {
                fail(blankLine, "linie goala intre variante");
            }
            if (static_cast<std::int32_t>(wheel.tickets.size()) == declared) {
                fail(lineNumber_, "antetul anunta " + decimalText(declared) +
                                      " variante, dar fisierul are mai multe");
            }
            wheel.tickets.push_back(parseTicket(line, p));
        }
        if (static_cast<std::int32_t>(wheel.tickets.size()) != declared) {
            fail(1, "antetul anunta " + decimalText(declared) + " variante, dar fisierul are " +
                        decimalText(static_cast<std::int64_t>(wheel.tickets.size())));
        }
        return wheel;
    }

private:
    [[noreturn]] void fail(std::int32_t line, const std::string& what) const {
        throw WheelReadError(fileName_ + ":" + decimalText(line) + ": " + what);
    }

    // The next line without its CR LF or LF.
    bool nextLine(std::string_view& line) {
        const bool got = lines_.next(line);
        lineNumber_ = lines_.number();
        return got;
    }

    // "P numere la T/M pentru extragerea cu D numere in N variante simple."
    std::int32_t parseHeader(std::string_view line, CoverParameters& p) {
        const auto w = wordsOfLine(line);
        const auto bad = [&] {
            fail(1, "antetul nu este al unei desfasurate; se asteapta \"P numere la T/M pentru "
                    "extragerea cu D numere in N variante simple.\"");
        };
        // The word count is tested first, which makes the indexes valid. Words 0, 3, 7 and 10 hold
        // the numbers; in "12 numere la 4/6 pentru extragerea cu 6 numere in 6 variante simple."
        // they are 12, 4/6, 6 and 6.
        if (w.size() != 13 || w[1] != "numere" || w[2] != "la" || w[4] != "pentru" ||
            w[5] != "extragerea" || w[6] != "cu" || w[8] != "numere" || w[9] != "in" ||
            w[11] != "variante" || w[12] != "simple.") {
            bad();
        }
        // Splits at the first slash: "4/6" gives prize 4 and condition 6, while "4/6/2" leaves
        // "6/2", which wholeNumber refuses.
        const auto slash = w[3].find('/');
        const auto played = wholeNumber(w[0]);
        const auto prize = slash == std::string_view::npos ? std::nullopt : wholeNumber(w[3].substr(0, slash));
        const auto condition =
            slash == std::string_view::npos ? std::nullopt : wholeNumber(w[3].substr(slash + 1));
        const auto drawn = wholeNumber(w[7]);
        const auto count = wholeNumber(w[10]);
        if (!played || !prize || !condition || !drawn || !count) {
            bad();
        }
        // The fields are not in the order of the text: the example header gives {6, 12, 6, 4}.
        p = {*drawn, *played, *condition, *prize};
        if (p.drawn != 5 && p.drawn != 6) {
            fail(1, "antetul spune " + decimalText(p.drawn) + " numere extrase; pot fi doar 5 sau 6");
        }
        if (p.played < p.drawn || p.played > maxPlayed) {
            fail(1, "antetul spune " + decimalText(p.played) + " numere jucate; pot fi intre " +
                        decimalText(p.drawn) + " si 30");
        }
        if (*count < 1 || *count > MaskArray::capacity) {
            fail(1, "antetul anunta " + decimalText(*count) + " variante; pot fi intre 1 si " +
                        decimalText(MaskArray::capacity));
        }
        return *count;
    }

    // Sets one bit per position, so the order within the line is lost: "1 2 3 5 8" and "8 5 3 2 1"
    // both give 1+2+4+16+128 = 151.
    TicketMask parseTicket(std::string_view line, const CoverParameters& p) const {
        TicketMask ticket = 0;
        const auto w = wordsOfLine(line);
        for (const std::string_view word : w) {
            const auto position = wholeNumber(word);
            if (!position) {
                fail(lineNumber_, "\"" + printableExcerpt(word) + "\" nu este un numar");
            }
            if (*position < 1 || *position > p.played) {
                fail(lineNumber_, "pozitia " + decimalText(*position) + " nu este intre 1 si " +
                                      decimalText(p.played));
            }
            // Position 1 is bit 0. The range check above has to precede this shift, as a negative
            // shift count is undefined.
            const TicketMask bit = 1u << (*position - 1);
            if (ticket & bit) {
                fail(lineNumber_, "pozitia " + decimalText(*position) + " se repeta");
            }
            ticket |= bit;
        }
        // Repeats were refused above, so the number of words equals the number of bits set.
        if (static_cast<std::int32_t>(w.size()) != p.drawn) {
            fail(lineNumber_, "varianta are " + decimalText(static_cast<std::int64_t>(w.size())) +
                                  " pozitii in loc de " + decimalText(p.drawn));
        }
        return ticket;
    }

    TextLines lines_;
    const std::string& fileName_;
    std::int32_t lineNumber_ = 0;
};

} // namespace

// A final LF ends the last line and does not start another: "a\nb\n" and "a\nb" both give two
// lines, while "a\n\n" gives "a" and an empty one.
bool TextLines::next(std::string_view& line) {
    if (at_ >= text_.size()) {
        return false;
    }
    const std::size_t end = text_.find('\n', at_);
    line = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    ++number_;
    return true;
}

// Runs of separators produce no empty words, so a line of separators alone gives an empty result,
// which is how parse() recognises a blank line.
std::vector<std::string_view> wordsOfLine(std::string_view line, std::string_view separators) {
    const auto isBlank = [&](char c) { return separators.find(c) != std::string_view::npos; };
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !isBlank(line[at])) {
            ++at;
        }
        if (at > start) {
            result.push_back(line.substr(start, at - start));
        }
    }
    return result;
}

ReadWheel parseWheel(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).parse();
}

// Both temporaries live until parseWheel returns, which keeps the Parser's view and reference
// valid.
ReadWheel readWheelFile(const std::string& fileName, FileKinds kinds) {
    return parseWheel(readWheelText(fileName, kinds), printableExcerpt(fileName, 200));
}

// Calls `take` with each piece, the bytes read so far and the expected total; returning false
// stops the reading without an error. Pieces may end in the middle of a line, and the buffer is
// reused, so a piece is valid only during its call. An empty file causes no call.
void readTextPieces(const std::string& fileName, FileKinds kinds, const TextPieceTaker& take) {
    const std::string shown = printableExcerpt(fileName, 200);
    const auto cannotRead = [&](int error) {
        return WheelReadError(shown + ": nu pot citi fisierul (" + systemErrorText(error) + ")");
    };
    // Regular files only: opened without waiting, so that a FIFO nobody
    // writes to is refused below instead of blocking the caller.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY |
                                                        (kinds == FileKinds::regularOnly ? O_NONBLOCK : 0));
    if (descriptor < 0) {
        throw cannotRead(errno);
    }
    // Closes the descriptor on every way out, including an exception thrown by `take`.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    // Asks about the open descriptor, not the name, so the answer concerns the file being read
    // even if the name is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0) {
        throw cannotRead(errno);
    }
    // Opening a folder for reading succeeds, so it has to be caught here.
    if (S_ISDIR(status.st_mode)) {
        throw WheelReadError(shown + ": este un dosar, nu un fisier");
    }
    if (!S_ISREG(status.st_mode) && kinds == FileKinds::regularOnly) {
        throw WheelReadError(shown + ": nu este un fisier obisnuit (o conducta sau un dispozitiv)");
    }
    const std::int64_t size = S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : 0;
    std::vector<char> buffer(1 << 20);
    std::int64_t done = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw cannotRead(errno);
        }
        if (got == 0) {
            return;
        }
        done += got;
        // A file that grows while being read, or one without a known size, never shows more bytes
        // done than its total: with size 100 and 150 read, the total passed is 150.
        if (!take(std::string_view(buffer.data(), static_cast<std::size_t>(got)), done, std::max(size, done))) {
            return;
        }
    }
}

std::string readWheelText(const std::string& fileName, FileKinds kinds) {
    std::string text;
    readTextPieces(fileName, kinds, [&](std::string_view piece, std::int64_t, std::int64_t) {
        text.append(piece);
        // Tested per piece, so an endless device is stopped too, at most one buffer past the
        // limit.
        if (text.size() > maxFileSize) {
            throw WheelReadError(printableExcerpt(fileName, 200) + ": prea mare pentru o desfasurata");
        }
        return true;
    });
    return text;
}

} // namespace wheel
