// How every reader takes a text: its lines (a byte order mark, LF, CR LF,
// CR CR LF and CR line ends), the same from pieces cut anywhere as from the
// whole text, and the bytes of a file and of a stream with the same limits.

#include "filetest.h"
#include "wheels/core/text.h"
#include "wheels/files/wheelread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> wholeLines(std::string_view text) {
    std::vector<std::string> lines;
    wheel::TextLines reader(text);
    for (std::string_view line; reader.next(line);) {
        lines.emplace_back(line);
        EXPECT_EQ(reader.number(), static_cast<std::int32_t>(lines.size()));
    }
    return lines;
}

// The lines PieceLines gives for `pieces`, an overlong one as "<overlong>".
std::vector<std::string> pieceLines(const std::vector<std::string_view>& pieces, std::size_t longest = 1000) {
    std::vector<std::string> lines;
    wheel::PieceLines reader(longest, [&](std::string_view line, std::int32_t number, bool overlong) {
        EXPECT_EQ(number, static_cast<std::int32_t>(lines.size() + 1));
        lines.push_back(overlong ? std::string("<overlong>") : std::string(line));
    });
    for (const std::string_view piece : pieces) {
        reader.add(piece);
    }
    reader.finish();
    return lines;
}

TEST(TextLines, EveryLineEndAndAByteOrderMark) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\r\nb\r\r\n", {"a", "b"}},          // CRs before an LF: one line end
        {"a\rb\r", {"a", "b"}},                  // old Mac line ends
        {"a\r\rb", {"a", "", "b"}},              // ... each CR one
        {"a\r\r", {"a", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},   // mixed
        {"a b\r c\n", {"a b", " c"}},
        {"\xEF\xBB\xBF" "a\nb", {"a", "b"}},      // the mark is skipped at the start only
        {"\xEF\xBB\xBF", {}},
        {"a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
        {"\xEF\xBB" "a", {"\xEF\xBB" "a"}},          // part of a mark is text
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
    };
    for (const auto& c : cases) {
        const std::string shown = wheel::printableExcerpt(c.text);
        EXPECT_EQ(wholeLines(c.text), c.lines) << shown;
        // In pieces: cut in two anywhere, and a byte at a time.
        for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
            const std::string_view text = c.text;
            EXPECT_EQ(pieceLines({text.substr(0, cut), text.substr(cut)}), c.lines) << shown << " cut at " << cut;
        }
        std::vector<std::string_view> bytes;
        for (std::size_t at = 0; at < c.text.size(); ++at) {
            bytes.push_back(std::string_view(c.text).substr(at, 1));
        }
        EXPECT_EQ(pieceLines(bytes), c.lines) << shown << " a byte at a time";
    }
}

TEST(TextLines, ALineLongerThanTheLimitIsOverlongWhereverItIsCut) {
    const std::string text = std::string(8, 'x') + "\r\n" + std::string(9, 'y') + "\r\n" + std::string(9, 'z');
    const std::vector<std::string> expected = {std::string(8, 'x'), "<overlong>", "<overlong>"};
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::string_view all = text;
        EXPECT_EQ(pieceLines({all.substr(0, cut), all.substr(cut)}, 8), expected) << cut;
    }
    // The line end does not count, nor does the mark.
    EXPECT_EQ(pieceLines({"\xEF\xBB\xBF" "12345678\r", "\r\n"}, 8), std::vector<std::string>{"12345678"});
}

// A stream of `size` bytes of `fill`, given in pieces of at most `step`.
wheel::TextSource streamOf(std::size_t size, char fill, std::size_t step) {
    auto left = std::make_shared<std::size_t>(size);
    return {"intrarea standard", [left, fill, step](char* buffer, std::size_t room) {
                const std::size_t given = std::min({*left, room, step});
                std::fill(buffer, buffer + given, fill);
                *left -= given;
                return given;
            }};
}

TEST(TextSources, AFileAndAStreamGiveTheSameBytesAndTheSameLimit) {
    const fs::path folder = fs::temp_directory_path() / ("wheelread-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{3 << 20}, wheel::largestWheelText,
                                   wheel::largestWheelText + 1}) {
        const fs::path file = folder / "text";
        writeText(file, std::string(size, 'a'));
        std::string fromFile, fromStream, fileError, streamError;
        try {
            fromFile = wheel::readWheelText(file.string());
        } catch (const wheel::WheelReadError& error) {
            fileError = error.what();
        }
        try {
            fromStream = wheel::readWheelText(streamOf(size, 'a', 65536 + 7));
        } catch (const wheel::WheelReadError& error) {
            streamError = error.what();
        }
        EXPECT_EQ(fromFile, fromStream) << size;
        EXPECT_EQ(fromFile.size(), size > wheel::largestWheelText ? 0 : size);
        const std::string tooLarge = ": prea mare pentru o desfasurata (peste 64 MiB)";
        EXPECT_EQ(fileError, size > wheel::largestWheelText ? file.string() + tooLarge : "") << size;
        EXPECT_EQ(streamError, size > wheel::largestWheelText ? "intrarea standard" + tooLarge : "") << size;
    }
    fs::remove_all(folder);
}

// The calculator's header and tickets read alike whatever the line ends,
// with a byte order mark before them too.
TEST(TextSources, AWheelReadsAlikeWithAnyLineEnds) {
    const std::string lf = "8 numere la 4/6 pentru extragerea cu 6 numere in 2 variante simple.\n"
                           "1 2 3 4 5 6 \n3 4 5 6 7 8 \n";
    const wheel::ReadWheel plain = wheel::parseWheel(lf, "roata.txt");
    for (const std::string_view ending : {"\r\n", "\r", "\r\r\n"}) {
        for (const std::string_view mark : {"", "\xEF\xBB\xBF"}) {
            std::string text(mark);
            for (const char c : lf) {
                text += c == '\n' ? std::string(ending) : std::string(1, c);
            }
            const wheel::ReadWheel read = wheel::parseWheel(text, "roata.txt");
            EXPECT_EQ(read.tickets, plain.tickets) << wheel::printableExcerpt(text);
            EXPECT_TRUE(wheel::sameCell(read.parameters, plain.parameters));
        }
    }
}

} // namespace
