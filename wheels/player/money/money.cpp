#include "wheels/player/money/money.h"

#include "wheels/core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace wheel {

std::string plainAmount(Bani bani) { return decimalCommaText(bani, 2, false); }

std::string moneyText(Bani bani) { return decimalCommaText(bani, 2) + " lei"; }

Bani costOf(std::int64_t tickets, Bani price, std::int64_t draws) {
    return clampedBani(WideBani{price} * tickets * draws);
}

Bani clampedBani(WideBani sum) {
    const WideBani most = std::numeric_limits<Bani>::max();
    return static_cast<Bani>(std::min(sum, most));
}

Bani baniOf(double lei) { return static_cast<Bani>(std::llround(lei * 100)); }

std::optional<Bani> parseMoney(std::string_view text) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    text = trim(text);
    if (text.size() >= 3 && text.substr(text.size() - 3) == "lei") {
        text = trim(text.substr(0, text.size() - 3));
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Split into runs of digits and the single marks between them.
    std::vector<std::string_view> runs;
    std::vector<char> marks;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        if (at == start) {
            return std::nullopt; // a mark without digits before it, or a stray character
        }
        runs.push_back(text.substr(start, at - start));
        if (at == text.size()) {
            break;
        }
        const char mark = text[at];
        if (mark != '.' && mark != ',' && mark != ' ') {
            return std::nullopt;
        }
        marks.push_back(mark);
        ++at;
        if (at == text.size()) {
            return std::nullopt; // "7," or "7."
        }
    }
    // The decimal part: after the last mark when that mark is a comma, or a
    // dot not followed by exactly three digits.
    std::string_view decimals;
    if (!marks.empty()) {
        const char last = marks.back();
        if (last == ',' || (last == '.' && runs.back().size() != 3)) {
            decimals = runs.back();
            runs.pop_back();
            marks.pop_back();
            if (decimals.size() > 2) {
                return std::nullopt;
            }
        }
    }
    // What is left are thousands groups: the first of one to three digits,
    // the others of exactly three, all separated by the same mark. A first
    // group starting with 0 groups nothing: "0.075" is neither 75 lei nor
    // 0,075 lei (bani have two decimals), and is refused.
    if (!marks.empty() && runs.front().front() == '0') {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] == ',' || marks[i] != marks.front() || runs[i + 1].size() != 3 || runs.front().size() > 3) {
            return std::nullopt;
        }
    }
    Bani lei = 0;
    for (std::string_view run : runs) {
        for (char digit : run) {
            lei = lei * 10 + (digit - '0');
            if (lei > mostMoney / 100) {
                return std::nullopt;
            }
        }
    }
    Bani bani = lei * 100;
    if (!decimals.empty()) {
        bani += (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
    }
    if (bani > mostMoney) {
        return std::nullopt; // 10^13 lei and some bani
    }
    return bani;
}

} // namespace wheel
