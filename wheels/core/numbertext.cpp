#include "wheels/core/numbertext.h"

#include "wheels/core/mask.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace wheel {
namespace {

// Points between the thousands of a run of digits: "1234567" as "1.234.567".
std::string groupedDigits(const std::string& digits) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += '.';
        }
        text += digits[i];
    }
    return text;
}

} // namespace

std::string groupedText(std::int64_t value) {
    // Through unsigned so that the least int64 has a magnitude too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return (value < 0 ? "-" : "") + groupedDigits(std::to_string(magnitude));
}

std::string commaText(double value, int decimals, bool grouped) {
    assert(decimals >= 0 && decimals <= 20);
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::string printed(text);
    const std::size_t digitsFrom = printed.front() == '-' ? 1 : 0;
    const std::size_t point = std::min(printed.find('.'), printed.size());
    const std::string whole = printed.substr(digitsFrom, point - digitsFrom);
    std::string result = printed.substr(0, digitsFrom) + (grouped ? groupedDigits(whole) : whole);
    if (point < printed.size()) {
        result += ',' + printed.substr(point + 1);
    }
    return result;
}

std::string decimalCommaText(std::int64_t scaled, int decimals, bool grouped) {
    assert(decimals >= 1 && decimals <= 18);
    std::uint64_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const std::string whole = std::to_string(magnitude / unit);
    std::string fraction = std::to_string(magnitude % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return (scaled < 0 ? "-" : "") + (grouped ? groupedDigits(whole) : whole) + "," + fraction;
}

std::string quantityText(std::int64_t count, std::string_view singular, std::string_view plural) {
    if (count == 1) {
        return "1 " + std::string(singular);
    }
    const std::int64_t lastTwo = (count < 0 ? -count : count) % 100;
    const bool withDe = count != 0 && (lastTwo == 0 || lastTwo >= 20);
    return decimalText(count) + (withDe ? " de " : " ") + std::string(plural);
}

std::string groupedQuantityText(std::int64_t count, std::string_view singular, std::string_view plural) {
    const std::string text = quantityText(count, singular, plural);
    return groupedText(count) + text.substr(decimalText(count).size());
}

int wordCount(std::string_view text) {
    int count = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool separator = c == ',' || c == ' ' || c == '\t';
        count += !separator && !inWord ? 1 : 0;
        inWord = !separator;
    }
    return count;
}

} // namespace wheel
