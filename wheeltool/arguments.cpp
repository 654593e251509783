#include "arguments.h"

#include "wheels/core/text.h"
#include "wheels/cover/keys.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace wheeltool {

std::string shown(std::string_view word) { return wheel::printableExcerpt(word); }

bool Arguments::has(const std::string& name) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::vector<std::string> Arguments::values(const std::string& name) const {
    std::vector<std::string> all;
    for (const auto& option : options) {
        if (option.first == name) {
            all.push_back(option.second);
        }
    }
    return all;
}

std::optional<std::string> Arguments::value(const std::string& name) const {
    for (const auto& option : options) {
        if (option.first == name) {
            return option.second;
        }
    }
    return std::nullopt;
}

namespace {

const OptionSpec* findOption(std::span<const OptionSpec> specs, std::string_view word) {
    for (const OptionSpec& spec : specs) {
        if (std::find(spec.names.begin(), spec.names.end(), word) != spec.names.end()) {
            return &spec;
        }
    }
    return nullptr;
}

bool looksNegative(std::string_view word) {
    return word.size() > 1 && word[0] == '-' &&
           std::all_of(word.begin() + 1, word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Arguments splitArguments(const std::vector<std::string>& words, std::span<const OptionSpec> specs) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") {
            arguments.operands.insert(arguments.operands.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      words.end());
            break;
        }
        if (word.size() < 2 || !word.starts_with('-') || looksNegative(word)) {
            arguments.operands.push_back(word); // "-" included: standard input or output
            continue;
        }
        std::string name = word;
        std::optional<std::string> value;
        const OptionSpec* spec = nullptr;
        if (word.starts_with("--")) {
            if (const auto equals = word.find('='); equals != std::string::npos) {
                value = word.substr(equals + 1);
                name = word.substr(0, equals);
            }
            spec = findOption(specs, name);
        } else if ((spec = findOption(specs, word)) == nullptr && word.size() > 2) {
            // A short option with its value attached: -oFILE.
            const OptionSpec* attached = findOption(specs, std::string_view(word).substr(0, 2));
            if (attached != nullptr && attached->valued) {
                spec = attached;
                name = word.substr(0, 2);
                value = word.substr(2);
            }
        }
        if (spec == nullptr) {
            throw UsageError("optiune necunoscuta: " + shown(name));
        }
        const std::string& first = spec->names.front();
        if (arguments.has(first) && !spec->repeatable) {
            throw UsageError("optiunea " + first + " este data de doua ori");
        }
        if (spec->valued && !value) {
            if (i + 1 >= words.size()) {
                throw UsageError("optiunea " + first + " cere o valoare");
            }
            value = words[++i];
        } else if (!spec->valued && value) {
            throw UsageError("optiunea " + first + " nu ia o valoare");
        }
        arguments.options.emplace_back(first, value.value_or(""));
    }
    return arguments;
}

bool asksForHelp(std::span<const std::string> words) {
    for (const std::string& word : words) {
        if (word == "--") {
            return false;
        }
        if (word == "--help" || word == "-h") {
            return true;
        }
    }
    return false;
}

std::int64_t wholeNumber(const std::string& text, const std::string& what, std::int64_t min, std::int64_t max) {
    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError(what + ": \"" + shown(text) + "\" nu este un numar intreg");
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < min || value > max) {
        throw UsageError(what + ": " + shown(text) + " nu este intre " + wheel::decimalText(min) + " si " +
                         wheel::decimalText(max));
    }
    return value;
}

namespace {

// A parameter beyond every range stands as the nearest of these, beyond every range too.
constexpr std::int64_t beyondEveryRange = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t parameterNumber(const std::string& text, const std::string& what) {
    const std::int64_t value = wholeNumber(text, what, -999'999'999'999'999'999, 999'999'999'999'999'999);
    return static_cast<std::int32_t>(std::clamp(value, -beyondEveryRange, beyondEveryRange));
}

std::string parameterError(const wheel::CoverParameters& p, std::initializer_list<std::string_view> typed) {
    std::string error = wheel::coverParameterError(p);
    // The check stops at the first number out of range and ends its message
    // with it: a number beyond every range, as typed rather than as it stood.
    for (const std::string_view text : typed) {
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value); // a number parameterNumber read
        if (value > -beyondEveryRange && value < beyondEveryRange) {
            continue;
        }
        const std::string stood = ", nu " + wheel::decimalText(value < 0 ? -beyondEveryRange : beyondEveryRange);
        if (error.ends_with(stood)) {
            error.replace(error.size() - stood.size(), stood.size(), ", nu " + std::string(text));
        }
        break;
    }
    return error;
}

std::vector<int> numbersOf(std::string_view text, wheel::NumberRule rule, const std::string& what) {
    std::string error;
    auto numbers = wheel::parseNumbers(text, rule, error);
    if (!numbers) {
        throw UsageError(what + ": " + error);
    }
    return *numbers;
}

std::vector<int> wheelNumbersOf(std::string_view text, wheel::NumberRule rule, const std::string& what) {
    std::vector<int> numbers = numbersOf(text, rule, what);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

wheel::CoverParameters parametersOf(const std::vector<std::string>& operands) {
    const wheel::CoverParameters p{parameterNumber(operands[0], "EXTRASE"), parameterNumber(operands[1], "JUCATE"),
                                   parameterNumber(operands[2], "CONDITIE"), parameterNumber(operands[3], "CASTIG")};
    if (const std::string error = parameterError(p, {operands[0], operands[1], operands[2], operands[3]});
        !error.empty()) {
        throw UsageError(error);
    }
    return p;
}

namespace {

// A guarantee as typed, with the texts of its numbers for its range's message.
struct TypedGuarantee {
    wheel::Guarantee guarantee;
    std::string condition, prize;
};

TypedGuarantee typedGuarantee(const std::string& text, const std::string& what) {
    const auto split = [&](std::string_view separator, bool conditionFirst) -> std::optional<TypedGuarantee> {
        const auto at = text.find(separator);
        if (at == std::string::npos) {
            return std::nullopt;
        }
        std::string first = text.substr(0, at), second = text.substr(at + separator.size());
        std::string condition = conditionFirst ? first : second, prize = conditionFirst ? second : first;
        return TypedGuarantee{{parameterNumber(condition, what + " CONDITIE"), parameterNumber(prize, what + " CASTIG")},
                              condition, prize};
    };
    if (auto typed = split("/", false)) {
        return *typed;
    }
    if (auto typed = split(" daca ", false)) {
        return *typed;
    }
    if (auto typed = split(":", true)) { // the older spelling, condition first
        return *typed;
    }
    throw UsageError(what + ": se asteapta CASTIG/CONDITIE, de exemplu " + what + " 3/4 (3 daca 4), nu \"" +
                     shown(text) + "\"");
}

} // namespace

wheel::Guarantee guaranteeOf(const std::string& text, const std::string& what) {
    return typedGuarantee(text, what).guarantee;
}

void addFurtherGuarantees(const Arguments& arguments, wheel::CoverParameters& p) {
    // The main guarantee is checked already: each further one by itself, named as typed.
    for (const std::string& text : arguments.values("--also")) {
        const TypedGuarantee typed = typedGuarantee(text, "--also");
        if (const std::string error = parameterError(wheel::withOnly(p, typed.guarantee), {"", "", typed.condition, typed.prize});
            !error.empty()) {
            throw UsageError("--also: " + error);
        }
        p.also.push_back(typed.guarantee);
    }
}

wheel::TicketMask keysOf(const std::string& text, const wheel::CoverParameters& p) {
    wheel::TicketMask keys = 0;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    for (std::string word; in >> word;) {
        const auto position = wholeNumber(word, "--key", 1, p.played);
        const wheel::TicketMask bit = wheel::TicketMask{1} << (position - 1);
        if (keys & bit) {
            throw UsageError("--key: pozitia " + word + " se repeta");
        }
        keys |= bit;
    }
    if (const std::string error = wheel::keyError(p, keys); !error.empty()) {
        throw UsageError("--key: " + error);
    }
    return keys;
}

namespace {

// The game of --game's value `key`.
const wheel::Game& knownGame(const std::string& key) {
    const wheel::Game* game = wheel::gameByKey(key);
    if (game == nullptr) {
        std::string known;
        const auto& games = wheel::games();
        for (std::size_t i = 0; i < games.size(); ++i) {
            known += (i == 0 ? "" : i + 1 == games.size() ? " sau " : ", ") + std::string(games[i].key);
        }
        throw UsageError("--game: " + shown(key) + " nu este un joc cunoscut (" + known + ")");
    }
    return *game;
}

} // namespace

const wheel::Game& gameOption(const Arguments& arguments) {
    const auto key = arguments.value("--game");
    return knownGame(key ? *key : "6/49");
}

const wheel::Game& gameOf(const Arguments& arguments, int ticketSize, const wheel::Game& otherwise) {
    const auto key = arguments.value("--game");
    if (!key) {
        return otherwise;
    }
    const wheel::Game* game = &knownGame(*key);
    if (game->ticketSize != ticketSize) {
        throw UsageError("--game: la " + std::string(game->name) + " o varianta are " +
                         wheel::decimalText(game->ticketSize) + " numere, desfasurata are " +
                         wheel::decimalText(ticketSize));
    }
    return *game;
}

} // namespace wheeltool
