#include "wheels/player/games/numbers.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <iterator>

namespace wheel {

std::vector<int> ticketNumbers(TicketMask ticket, std::span<const int> numbers) {
    std::vector<int> result;
    for (; ticket != 0; ticket &= ticket - 1) {
        const auto position = static_cast<std::size_t>(std::countr_zero(ticket));
        assert(position < numbers.size());
        result.push_back(numbers[position]);
    }
    std::sort(result.begin(), result.end());
    return result;
}

int matchCount(std::span<const int> numbers, std::span<const int> draw) {
    std::vector<int> common;
    std::set_intersection(numbers.begin(), numbers.end(), draw.begin(), draw.end(), std::back_inserter(common));
    return static_cast<int>(common.size());
}

std::optional<std::vector<int>> parseNumbers(std::string_view text, NumberRule rule, std::string& error) {
    assert(rule.count >= 1 && rule.count <= 99 && rule.highest >= 1 && rule.highest <= 99);
    const auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const bool digits = word.size() <= 2 && std::all_of(word.begin(), word.end(), [](char c) {
                                return c >= '0' && c <= '9';
                            });
        if (!digits) {
            error = "\"" + printableExcerpt(word) + "\" nu este un numar intre 1 si " + decimalText(rule.highest);
            return std::nullopt;
        }
        const int number = word.size() == 1 ? word[0] - '0' : (word[0] - '0') * 10 + (word[1] - '0');
        if (number < 1 || number > rule.highest) {
            error = "numarul " + decimalText(number) + " nu este intre 1 si " + decimalText(rule.highest);
            return std::nullopt;
        }
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
            error = "numarul " + decimalText(number) + " se repeta";
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    if (static_cast<int>(numbers.size()) != rule.count) {
        error = "trebuie exact " + quantityText(rule.count, "numar", "numere") + ", nu " +
                decimalText(static_cast<std::int64_t>(numbers.size()));
        return std::nullopt;
    }
    return numbers;
}

std::vector<int> lowestNumbers(std::span<const int> numbers, std::size_t count) {
    std::vector<int> lowest(numbers.begin(), numbers.end());
    std::sort(lowest.begin(), lowest.end());
    lowest.resize(std::min(count, lowest.size()));
    return lowest;
}

std::string leftOutText(std::span<const int> numbers, std::span<const int> kept) {
    std::vector<int> out;
    for (const int number : numbers) {
        if (std::find(kept.begin(), kept.end(), number) == kept.end()) {
            out.push_back(number);
        }
    }
    if (out.empty()) {
        return {};
    }
    std::sort(out.begin(), out.end());
    return "joci " + decimalText(static_cast<std::int64_t>(kept.size())) + " din cele " +
           quantityText(static_cast<std::int64_t>(numbers.size()), "numar", "numere") + ": raman " +
           (kept.empty() ? std::string("niciunul") : joinNumbers(kept, ", ")) + "; scoti " + joinNumbers(out, ", ");
}

std::string joinNumbers(std::span<const int> numbers, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += decimalText(numbers[i]);
    }
    return text;
}

std::string wheelInNumbers(std::span<const TicketMask> tickets, std::span<const int> numbers,
                           std::string_view separator) {
    std::string text;
    for (const TicketMask ticket : tickets) {
        text += joinNumbers(ticketNumbers(ticket, numbers), separator);
        text += '\n';
    }
    return text;
}

} // namespace wheel
