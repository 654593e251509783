// A draws file read (wheels/player/draws/history.h): for one game, or for
// the game its lines are the draws of (FUZZ_DRAWS_GAME "", readDrawsOfTheirGame).
// Properties: one reader, one answer: the text held whole, the file by its
// name and a stream that brings the bytes in pieces cut anywhere give the
// same draws, counts and errors; the game found reads the file as that game
// given does; and a line of bare numbers (the reader's quick path) reads as
// it does after a label (the general path).

#include "harness.h"

#include "wheels/core/numbertext.h"
#include "wheels/player/draws/history.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#ifndef FUZZ_DRAWS_GAME
#error "FUZZ_DRAWS_GAME names the game (a key of games(), or \"\" for the game found)"
#endif

namespace {

// What a reading gave, as text, everything the callers see included.
std::string outcome(const std::function<wheel::PastDraws()>& read) {
    try {
        const wheel::PastDraws draws = read();
        std::string text = std::string(draws.game->key) + ": " + std::to_string(draws.size()) + " draws, " +
                           std::to_string(draws.skipped) + " skipped, " + std::to_string(draws.badLines) + " bad\n";
        for (const std::string& error : draws.firstErrors) {
            text += error + "\n";
        }
        for (std::size_t d = 0; d < draws.size(); ++d) {
            text += std::to_string(draws.line(d)) + " [" + std::string(draws.date(d)) + "] " +
                    wheel::joinNumbers(draws.numberList(d), " ") + " + " + std::to_string(draws.joker(d)) + "\n";
        }
        return text;
    } catch (const wheel::DrawsGameUnclear& error) {
        return std::string("unclear: ") + error.what();
    } catch (const wheel::WheelReadError& error) {
        return std::string("refused: ") + error.what();
    }
}

// The text in pieces of sizes its own bytes say, as a pipe may bring it.
wheel::TextSource stream(std::string_view text, const std::string& name) {
    auto at = std::make_shared<std::size_t>(0);
    return {name, [text, at](char* buffer, std::size_t size) {
                if (*at >= text.size()) {
                    return std::size_t{0};
                }
                const std::size_t piece =
                    std::min({size, text.size() - *at, std::size_t{1} + static_cast<unsigned char>(text[*at]) % 11});
                std::copy_n(text.data() + *at, piece, buffer);
                *at += piece;
                return piece;
            }};
}

// Whether the reader's quick path takes every line: numbers of one or two
// digits and separators only, and room for a label.
bool plainLines(std::string_view text) {
    wheel::TextLines lines(text);
    for (std::string_view line; lines.next(line);) {
        std::size_t digits = 0;
        for (const char c : line) {
            const bool digit = c >= '0' && c <= '9';
            if (!digit && c != ',' && c != ';' && c != ' ' && c != '\t') {
                return false;
            }
            digits = digit ? digits + 1 : 0;
            if (digits > 2) {
                return false;
            }
        }
        if (line.size() + 16 > wheel::longestDrawsLine) {
            return false;
        }
    }
    return true;
}

std::string labelled(std::string_view text) {
    std::string result;
    wheel::TextLines lines(text);
    for (std::string_view line; lines.next(line);) {
        result.append("Tragerea: ").append(line).push_back('\n');
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    static const std::string file = (fuzz::scratchFolder() / "extrageri.csv").string();
    const std::string name = wheel::TextSource{file, {}}.shownName(); // how errors name the file
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    const std::string_view key = FUZZ_DRAWS_GAME;
    if (key.empty()) {
        const std::string byName = outcome([&] { return wheel::readDrawsOfTheirGame({file, {}}); });
        const std::string inPieces = outcome([&] { return wheel::readDrawsOfTheirGame(stream(text, name)); });
        FUZZ_CHECK(byName == inPieces, "by name:\n" + byName + "\nin pieces:\n" + inPieces);
        if (const auto colon = byName.find(':'); !byName.starts_with("unclear") && !byName.starts_with("refused")) {
            const wheel::Game& found = *wheel::gameByKey(std::string_view(byName).substr(0, colon));
            const std::string asGiven = outcome([&] { return wheel::parsePastDraws(text, found, name); });
            FUZZ_CHECK(asGiven == byName, "found:\n" + byName + "\nread as that game:\n" + asGiven);
        }
        return 0;
    }
    const wheel::Game& game = *wheel::gameByKey(key);
    for (const bool strict : {false, true}) {
        const wheel::DrawReading reading{strict, {}, nullptr};
        const std::string whole = outcome([&] { return wheel::parsePastDraws(text, game, name, reading); });
        const std::string byName = outcome([&] { return wheel::readPastDraws(file, game, reading); });
        const std::string inPieces = outcome([&] { return wheel::readPastDraws(stream(text, name), game, reading); });
        FUZZ_CHECK(whole == byName && byName == inPieces,
                   "whole:\n" + whole + "\nby name:\n" + byName + "\nin pieces:\n" + inPieces);
        if (plainLines(text)) {
            const std::string label = outcome([&] { return wheel::parsePastDraws(labelled(text), game, name, reading); });
            FUZZ_CHECK(label == whole, "bare:\n" + whole + "\nafter a label:\n" + label);
        }
    }
    return 0;
}
