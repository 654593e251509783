#include "wheels/player/draws/dates.h"

#include <algorithm>
#include <cstdio>

namespace wheel {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDigits(std::string_view word) { return !word.empty() && std::all_of(word.begin(), word.end(), isDigit); }

// The date's day, month and year as dateOrder reads them, written year
// first as ISO does ("2025-03-02") or day first as Romanian does
// ("02.03.2025"), and the time as written after one blank ("20:30"); the
// text as given when dateOrder does not read it.
std::string rewrittenDate(std::string_view date, bool yearFirst) {
    const std::int64_t order = dateOrder(date);
    if (order < 0) {
        return std::string(date);
    }
    // dateOrder counts (year * 12 + month - 1) * 31 + day - 1.
    const auto day = static_cast<long long>(order % 31 + 1);
    const auto month = static_cast<long long>(order / 31 % 12 + 1);
    const auto year = static_cast<long long>(order / 31 / 12);
    char text[32];
    if (yearFirst) {
        std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", year, month, day);
    } else {
        std::snprintf(text, sizeof text, "%02lld.%02lld.%04lld", day, month, year);
    }
    std::string written = text;
    if (const auto end = date.find_first_of(" \tT"); end != std::string_view::npos) {
        const auto time = date.find_first_not_of(" \tT", end);
        if (time != std::string_view::npos) {
            written.append(" ").append(date.substr(time));
        }
    }
    return written;
}

} // namespace

bool isDate(std::string_view word) {
    const auto separator = word.find_first_of("-./");
    if (separator == std::string_view::npos) {
        return false;
    }
    int groups = 0;
    for (std::size_t at = 0; at <= word.size(); ++groups) {
        const std::size_t end = std::min(word.find(word[separator], at), word.size());
        const std::string_view group = word.substr(at, end - at);
        if (group.size() > 4 || !isDigits(group)) {
            return false;
        }
        at = end + 1;
    }
    return groups == 3;
}

bool isTime(std::string_view word) {
    const auto colon = word.find(':');
    return colon != std::string_view::npos && colon >= 1 && colon <= 2 &&
           std::all_of(word.begin(), word.end(), [](char c) { return isDigit(c) || c == ':'; }) &&
           word.size() >= colon + 3;
}

std::int64_t dateOrder(std::string_view date) {
    date = date.substr(0, date.find_first_of(" \tT"));
    const auto separator = date.find_first_of("-./");
    if (separator == std::string_view::npos) {
        return -1;
    }
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t lengths[3] = {0, 0, 0};
    std::size_t part = 0;
    for (const char c : date) {
        if (c == date[separator]) {
            if (++part == 3) {
                return -1;
            }
        } else if (c >= '0' && c <= '9' && lengths[part] < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++lengths[part];
        } else {
            return -1;
        }
    }
    if (part != 2 || lengths[0] == 0 || lengths[1] == 0 || lengths[2] == 0) {
        return -1;
    }
    // Year first when the first group has four digits, else day, month, year.
    std::int64_t year = lengths[0] == 4 ? parts[0] : parts[2];
    const std::int64_t month = parts[1];
    const std::int64_t day = lengths[0] == 4 ? parts[2] : parts[0];
    if (lengths[0] != 4 && lengths[2] <= 2) {
        // Two digits, as POSIX strptime's %y reads them: 00..68 are 2000..2068
        // ("2/3/25"), 69..99 are 1969..1999 (Loto 6/49 drew in the 1990s:
        // "03.01.99").
        year += year <= 68 ? 2000 : 1900;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return -1;
    }
    return (year * 12 + month - 1) * 31 + day - 1;
}

std::string isoDateText(std::string_view date) { return rewrittenDate(date, true); }

std::string romanianDateText(std::string_view date) { return rewrittenDate(date, false); }

} // namespace wheel
