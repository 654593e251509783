#pragma once

// The words of a wheeltool command line as a command takes them, after the
// POSIX utility conventions: options before, between or after the operands,
// "--" ending the options, "-" an operand (standard input or output), an
// option's value in the next word or attached ("-oFILE", "--name=value").
// Values are checked here, once, and every mistake is one UsageError line.

#include "wheels/cover/cover.h"
#include "wheels/player/games/game.h"
#include "wheels/player/games/numbers.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wheeltool {

// A command-line mistake, an unreadable file or an output that cannot be
// written: one line, exit code usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A word of the command line as it may be shown back.
std::string shown(std::string_view word);

// An option of a command: its names (the first is the one shown) and whether
// it takes a value. Each may be given once, under any of its names, unless
// it is repeatable.
struct OptionSpec {
    std::vector<std::string> names;
    bool valued;
    bool repeatable = false;
};

// Options and operands of one command, options under their first name.
struct Arguments {
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> options;

    bool has(const std::string& name) const;
    std::vector<std::string> values(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
};

// Splits the words after the command's name. An unknown option, a value
// missing or given to an option without one, an option given twice: UsageError.
// A word such as "-3" is an operand (a negative number checked later).
Arguments splitArguments(const std::vector<std::string>& words, std::span<const OptionSpec> specs);

// Whether `-h` or `--help` comes before any "--": the command's help is
// wanted, whatever else the line holds.
bool asksForHelp(std::span<const std::string> words);

// The name that means standard input where a file is read, standard output
// where one is written.
inline constexpr std::string_view standardStream = "-";

// A whole number within min..max, written in decimal digits ("-" first when negative).
std::int64_t wholeNumber(const std::string& text, const std::string& what, std::int64_t min, std::int64_t max);

// A whole number for a parameter checked later (range checks in
// parameterError), of any size: one beyond every range stands as the
// nearest of +-2147483647.
std::int32_t parameterNumber(const std::string& text, const std::string& what);

// coverParameterError, with a number beyond every range named as typed
// ("numerele jucate trebuie sa fie intre 6 si 30, nu 99999999999"): `typed`
// holds the texts of the numbers in the order the check takes them (drawn,
// played, then each guarantee's condition and prize), empty where not typed.
std::string parameterError(const wheel::CoverParameters& p, std::initializer_list<std::string_view> typed);

// The player's numbers, in the order given, by `rule`.
std::vector<int> numbersOf(std::string_view text, wheel::NumberRule rule, const std::string& what);

// The player's numbers as a wheel's positions take them: ascending, in
// whatever order they were typed. Position i stands for the i-th smallest,
// as in a document and in the window, so that what is printed is what is
// saved and checked.
std::vector<int> wheelNumbersOf(std::string_view text, wheel::NumberRule rule, const std::string& what);

// EXTRASE JUCATE CONDITIE CASTIG, checked together.
wheel::CoverParameters parametersOf(const std::vector<std::string>& operands);

// One guarantee as the player reads it, prize first: "3/4" or "3 daca 4"
// ("3 if 4"); and the older "4:3" (condition first), still read for scripts.
wheel::Guarantee guaranteeOf(const std::string& text, const std::string& what);

// --also, repeatable: further guarantees of the wheel, checked with the first.
void addFurtherGuarantees(const Arguments& arguments, wheel::CoverParameters& p);

// --key: positions 1..played separated by commas or blanks, each once.
wheel::TicketMask keysOf(const std::string& text, const wheel::CoverParameters& p);

// The game of --game, which must have tickets of `ticketSize` numbers, or
// `otherwise` when it is not given.
const wheel::Game& gameOf(const Arguments& arguments, int ticketSize, const wheel::Game& otherwise);

// The game of --game, any of them, Loto 6/49 when it is not given: for the
// commands that read no wheel (stats, budget, library).
const wheel::Game& gameOption(const Arguments& arguments);

} // namespace wheeltool
