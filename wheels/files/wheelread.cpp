/*
 * Reads wheel files: bytes come in pieces of up to 1 MiB from a file or a caller's read function,
 * are gathered into one text of limited size and parsed line by line into parameters and ticket
 * masks. The header is parsed first, because the tickets are checked against its numbers; a text
 * that breaks the format throws WheelReadError with the file name and line. Two splitters follow
 * the same rules for LF, CR LF and lone CR: one walks a whole text, the other takes pieces and
 * carries an unfinished line, a run of CRs or part of a byte order mark over to the next, so
 * finish() must follow its last piece.
 */
#include "wheels/files/wheelread.h"

#include "wheels/core/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wheel {

// Seven digits at most keep the value within 9999999, so the arithmetic cannot overflow; leading
// zeros count among the seven. "-12" gives -12, while "", "-", "+5" and "12a" give nothing.
std::optional<std::int32_t> wholeNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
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
                blankLine = blankLine == 0 ? lineNumber_ : blankLine; // fine at the end only
                continue;
            }
            if (blankLine != 0) {
                fail(blankLine, "linie goala intre variante");
            }
            // Tested before the ticket is parsed, so the list never outgrows the declared count
            // and the line named is the first one too many.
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
        // The word count comes first: the indexes up to 12 rely on it.
        if (w.size() != 13 || w[1] != "numere" || w[2] != "la" || w[4] != "pentru" ||
            w[5] != "extragerea" || w[6] != "cu" || w[8] != "numere" || w[9] != "in" ||
            w[11] != "variante" || w[12] != "simple.") {
            bad();
        }
        const auto slash = w[3].find('/');
        const auto played = wholeNumber(w[0]);
        // "4/6" gives prize 4 and condition 6. Without a slash both stay empty, and a second slash
        // lands in the condition's text, which is then no number.
        const auto prize = slash == std::string_view::npos ? std::nullopt : wholeNumber(w[3].substr(0, slash));
        const auto condition =
            slash == std::string_view::npos ? std::nullopt : wholeNumber(w[3].substr(slash + 1));
        const auto drawn = wholeNumber(w[7]);
        const auto count = wholeNumber(w[10]);
        if (!played || !prize || !condition || !drawn || !count) {
            bad();
        }
        // The order differs from the header's: "12 numere la 4/6 pentru extragerea cu 6" becomes
        // {6, 12, 6, 4}.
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
            // Position 1 is bit 0, so position 12 sets 1 << 11 = 2048. The range check above must
            // come first, as it keeps the shift from going negative or past played - 1.
            const TicketMask bit = 1u << (*position - 1);
            if (ticket & bit) {
                fail(lineNumber_, "pozitia " + decimalText(*position) + " se repeta");
            }
            ticket |= bit;
        }
        // Repeats were refused above, so a ticket with the right number of words has exactly that
        // many bits set.
        if (static_cast<std::int32_t>(w.size()) != p.drawn) {
            fail(lineNumber_, "varianta are " + decimalText(static_cast<std::int64_t>(w.size())) +
                                  " pozitii in loc de " + decimalText(p.drawn));
        }
        return ticket;
    }

    TextLines lines_;
    // A reference, not a copy: the name must outlive the parser, as it does in parseWheel.
    const std::string& fileName_;
    std::int32_t lineNumber_ = 0;
};

} // namespace

std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

bool TextLines::next(std::string_view& line) {
    // A line end that closes the text starts no further line: "a\n" is one line, "a\n\n" two.
    if (at_ >= text_.size()) {
        return false;
    }
    const std::size_t lf = text_.find('\n', at_);
    const std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
    // Lines are short: a CR is looked for only up to the LF.
    const void* cr = std::memchr(text_.data() + at_, '\r', end - at_);
    if (cr == nullptr) {
        line = text_.substr(at_, end - at_);
        at_ = lf == std::string_view::npos ? text_.size() : lf + 1;
    } else {
        const auto crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - text_.data());
        line = text_.substr(at_, crAt - at_);
        // CRs right up to the LF end the line with it; any other CR ends a line alone.
        const bool beforeLf = lf != std::string_view::npos && text_.find_first_not_of('\r', crAt) == lf;
        // "a\r\r\nb" gives "a" and "b", while "a\r\rb" gives "a", an empty line and "b". The test
        // for a found LF matters when CRs end a text that has none: both searches would then
        // answer npos, and npos + 1 would send at_ back to 0.
        at_ = beforeLf ? lf + 1 : crAt + 1;
    }
    ++number_;
    return true;
}

void PieceLines::add(std::string_view piece) {
    // A byte order mark at the start, which a pipe may bring a byte at a time.
    if (!markDone_) {
        // The count of matched bytes survives the call, so a mark cut anywhere between pieces is
        // still recognised.
        while (!piece.empty() && markMatched_ < byteOrderMark.size() && piece[0] == byteOrderMark[markMatched_]) {
            ++markMatched_;
            piece.remove_prefix(1);
        }
        if (markMatched_ == byteOrderMark.size()) {
            markDone_ = true;
        } else if (!piece.empty()) {
            markDone_ = true; // not a mark: what matched of it begins the first line
            // These bytes were already taken off the piece, perhaps in an earlier call, and have
            // to be put back from the constant.
            keep(byteOrderMark.substr(0, markMatched_));
        } else {
            return;
        }
    }
    // CRs that ended the earlier piece: one line end with an LF after them,
    // else one each.
    if (pendingCr_ > 0 && !piece.empty()) {
        const std::size_t crs = std::min(piece.find_first_not_of('\r'), piece.size());
        if (crs == piece.size()) {
            pendingCr_ += crs;
            return;
        }
        const bool beforeLf = piece[crs] == '\n';
        // "a\r" and then "\r\nb" is one line end; "a\r" and then "\rb" is two, 1 pending and 1
        // new. The first give() delivers the "a" kept earlier, the second an empty line.
        const std::size_t lineEnds = beforeLf ? 1 : pendingCr_ + crs;
        pendingCr_ = 0;
        for (std::size_t i = 0; i < lineEnds; ++i) {
            give({});
        }
        piece.remove_prefix(beforeLf ? crs + 1 : crs);
    }
    // Most pieces have no CR: then a line is looked for up to its LF alone.
    const bool anyCr = std::memchr(piece.data(), '\r', piece.size()) != nullptr;
    while (!piece.empty()) {
        const std::size_t lf = piece.find('\n');
        const std::size_t end = lf == std::string_view::npos ? piece.size() : lf;
        const void* cr = anyCr ? std::memchr(piece.data(), '\r', end) : nullptr;
        if (cr == nullptr) {
            if (lf == std::string_view::npos) {
                keep(piece);
                return;
            }
            give(piece.substr(0, lf));
            piece.remove_prefix(lf + 1);
            continue;
        }
        const auto crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - piece.data());
        const std::size_t runEnd = piece.find_first_not_of('\r', crAt);
        if (runEnd == std::string_view::npos) {
            // The line cannot be given yet: if the next piece starts with an LF, the whole run is
            // a single line end.
            keep(piece.substr(0, crAt)); // what follows the CRs decides
            pendingCr_ = piece.size() - crAt;
            return;
        }
        give(piece.substr(0, crAt));
        // Without an LF after the run only one CR goes; each CR left then ends an empty line in a
        // later round.
        piece.remove_prefix(piece[runEnd] == '\n' ? runEnd + 1 : crAt + 1);
    }
}

void PieceLines::finish() {
    if (!markDone_ && markMatched_ > 0) {
        markDone_ = true;
        keep(byteOrderMark.substr(0, markMatched_)); // a text of part of a mark
    }
    // With no LF to come, each CR left is a line end of its own: "a\r" gives "a" and nothing after
    // it.
    if (pendingCr_ > 0) {
        const std::size_t lineEnds = pendingCr_;
        pendingCr_ = 0;
        for (std::size_t i = 0; i < lineEnds; ++i) {
            give({});
        }
    } else if (started_) {
        give({}); // the last line, without a line end
    }
}

void PieceLines::keep(std::string_view part) {
    started_ = true;
    if (overlong_) {
        return;
    }
    // Tested before appending, so partial_ never holds more than longest_ bytes. The rest of an
    // overlong line is dropped until give() ends it.
    if (partial_.size() + part.size() > longest_) {
        overlong_ = true;
        partial_.clear();
        return;
    }
    partial_.append(part);
}

void PieceLines::give(std::string_view end) {
    // Overlong lines count too, so the numbers of the lines after them stay right.
    ++number_;
    const bool overlong = overlong_ || partial_.size() + end.size() > longest_;
    if (overlong) {
        take_({}, number_, true);
    } else if (partial_.empty()) {
        // A line that lies within one piece is passed on without a copy. In either case the view
        // is good only during the call: it points into the caller's piece or into partial_, which
        // is cleared below.
        take_(end, number_, false);
    } else {
        partial_.append(end);
        take_(partial_, number_, false);
    }
    partial_.clear();
    overlong_ = false;
    started_ = false;
}

// Runs of separators make no empty words: with a space as separator, "  1  2 " gives "1" and "2".
// The words are views into `line` and must not outlive its text.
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

ReadWheel readWheelFile(const std::string& fileName, FileKinds kinds) {
    // The excerpt serves the messages only; the file is opened under its full name.
    return parseWheel(readWheelText(fileName, kinds), printableExcerpt(fileName, 200));
}

std::string TextSource::shownName() const { return read ? name : printableExcerpt(name, 200); }

void readTextPieces(const TextSource& source, FileKinds kinds, const TextPieceTaker& take) {
    // Left as it is allocated: a small file touches a page of it, not all.
    constexpr std::size_t bufferSize = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    if (source.read) {
        // A read function tells no size beforehand, so the total reported is what has come so far.
        // A read of 0 bytes is the end.
        for (std::int64_t done = 0;;) {
            const std::size_t got = source.read(buffer.get(), bufferSize);
            if (got == 0) {
                return;
            }
            done += static_cast<std::int64_t>(got);
            if (!take(std::string_view(buffer.get(), got), done, done)) {
                return;
            }
        }
    }
    const std::string shown = source.shownName();
    const auto cannotRead = [&](int error) {
        return WheelReadError(shown + ": nu pot citi fisierul (" + systemErrorText(error) + ")");
    };
    // Regular files only: opened without waiting, so that a FIFO nobody
    // writes to is refused below instead of blocking the caller.
    const int descriptor = ::open(source.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY |
                                                            (kinds == FileKinds::regularOnly ? O_NONBLOCK : 0));
    if (descriptor < 0) {
        throw cannotRead(errno);
    }
    // Closes the descriptor on every way out, also when `take` throws.
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    // Asked of the open descriptor, not of the path, so the checks are about the very file that is
    // read, even if the name changes hands meanwhile.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        throw cannotRead(errno);
    }
    // Opening a folder for reading succeeds, so it has to be told apart here, whatever `kinds`
    // allows.
    if (S_ISDIR(status.st_mode)) {
        throw WheelReadError(shown + ": este un dosar, nu un fisier");
    }
    if (!S_ISREG(status.st_mode) && kinds == FileKinds::regularOnly) {
        throw WheelReadError(shown + ": nu este un fisier obisnuit (o conducta sau un dispozitiv)");
    }
    const std::int64_t size = S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : 0;
    std::int64_t done = 0;
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer.get(), bufferSize);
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
        // The total is never less than what was read: a file of 10 bytes at fstat that grows to 12
        // is reported as 12 of 12. For a pipe, whose size is taken as 0, it is the bytes so far.
        if (!take(std::string_view(buffer.get(), static_cast<std::size_t>(got)), done, std::max(size, done))) {
            return;
        }
    }
}

std::string readWheelText(const TextSource& source, FileKinds kinds) {
    std::string text;
    readTextPieces(source, kinds, [&](std::string_view piece, std::int64_t, std::int64_t) {
        // Tested before appending, so the text never passes the limit; one of exactly that size is
        // accepted. An endless source is therefore stopped too.
        if (text.size() + piece.size() > largestWheelText) {
            throw WheelReadError(source.shownName() + ": prea mare pentru o desfasurata (peste " +
                                 decimalText(static_cast<std::int64_t>(largestWheelText >> 20)) + " MiB)");
        }
        text.append(piece);
        return true;
    });
    return text;
}

std::string readWheelText(const std::string& fileName, FileKinds kinds) {
    // The empty read function makes readTextPieces open the file by its name.
    return readWheelText(TextSource{fileName, {}}, kinds);
}

} // namespace wheel
