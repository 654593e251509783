// The calculator's wheel file reader (wheels/files/wheelread.h) and the one
// way every reader cuts a text into lines.
// Properties: a wheel read is whole (as many tickets as the header says,
// each of `drawn` positions within 1..played) and reads back the same once
// written by the calculator's writer; the lines of a text held whole
// (TextLines) are those of the same text in pieces cut anywhere
// (PieceLines), overlong ones included.

#include "harness.h"

#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"

#include <bit>
#include <sstream>
#include <vector>

namespace {

struct Line {
    std::string text;
    std::int32_t number;
    bool overlong;
    bool operator==(const Line&) const = default;
};

std::string shown(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) {
        text += std::to_string(line.number) + (line.overlong ? " overlong" : " [" + line.text + "]") + "\n";
    }
    return text;
}

// The input's lines both ways, pieces cut where its own bytes say.
void checkLines(std::string_view text) {
    for (const std::size_t longest : {std::size_t{4096}, std::size_t{7}}) {
        std::vector<Line> whole;
        wheel::TextLines lines(text);
        for (std::string_view line; lines.next(line);) {
            const bool overlong = line.size() > longest;
            whole.push_back({overlong ? std::string() : std::string(line), lines.number(), overlong});
        }
        std::vector<Line> pieces;
        wheel::PieceLines cut(longest, [&](std::string_view line, std::int32_t number, bool overlong) {
            pieces.push_back({std::string(line), number, overlong});
        });
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t size = 1 + static_cast<unsigned char>(text[at]) % 5;
            cut.add(text.substr(at, size));
            at += size;
        }
        cut.finish();
        FUZZ_CHECK(whole == pieces, "whole:\n" + shown(whole) + "in pieces:\n" + shown(pieces));
        FUZZ_CHECK(cut.number() == lines.number(), std::to_string(cut.number()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    checkLines(text);
    wheel::ReadWheel read;
    try {
        read = wheel::parseWheel(text, "roata.txt");
    } catch (const wheel::WheelReadError& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("roata.txt:"), error.what());
        return 0;
    }
    const wheel::CoverParameters& p = read.parameters;
    FUZZ_CHECK((p.drawn == 5 || p.drawn == 6) && p.played >= p.drawn && p.played <= 30, wheel::wheelHeader({}));
    for (const wheel::TicketMask ticket : read.tickets) {
        FUZZ_CHECK(std::popcount(ticket) == p.drawn && (ticket >> p.played) == 0, std::to_string(ticket));
    }
    // The tickets of a 6 of 30 wheel file fill MaskArray once at most: one state for every run.
    static wheel::WheelState state;
    state.drawn = p.drawn;
    state.played = p.played;
    state.prize = p.prize;
    state.condition = p.condition;
    state.ticketCount = static_cast<std::int32_t>(read.tickets.size());
    for (std::size_t i = 0; i < read.tickets.size(); ++i) {
        state.tickets[static_cast<std::int32_t>(i + 1)] = read.tickets[i];
    }
    std::ostringstream written;
    wheel::writeWheel(state, written);
    const wheel::ReadWheel again = wheel::parseWheel(written.str(), "scrisa.txt");
    FUZZ_CHECK(again.tickets == read.tickets && again.parameters.drawn == p.drawn &&
                   again.parameters.played == p.played && again.parameters.prize == p.prize &&
                   again.parameters.condition == p.condition,
               written.str().substr(0, 200));
    return 0;
}
