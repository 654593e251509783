#include "wheels/core/csv.h"

#include "wheels/core/numbertext.h"

#include <cassert>
#include <charconv>
#include <algorithm>
#include <cmath>

namespace wheel {

void CsvWriter::separate() {
    if (inRow_) {
        text_ += csvSeparator;
    }
    inRow_ = true;
}

CsvWriter& CsvWriter::text(std::string_view field) {
    separate();
    if (field.find_first_of("\";\r\n") == std::string_view::npos) {
        text_ += field;
        return *this;
    }
    text_ += '"';
    for (const char c : field) {
        if (c == '"') {
            text_ += '"';
        }
        text_ += c;
    }
    text_ += '"';
    return *this;
}

CsvWriter& CsvWriter::whole(std::int64_t value) {
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
    return *this;
}

CsvWriter& CsvWriter::decimal(double value, int decimals) {
    separate();
    text_ += commaText(value, decimals, false);
    return *this;
}

CsvWriter& CsvWriter::scaled(std::int64_t value, int decimals) {
    separate();
    text_ += decimalCommaText(value, decimals, false);
    return *this;
}

CsvWriter& CsvWriter::fraction(double value) {
    assert(std::isfinite(value));
    constexpr int significant = 10;
    const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(significant - 1 - magnitude, 0, 20);
    std::string number = commaText(value, decimals, false);
    if (number.find(',') != std::string::npos) {
        while (number.back() == '0') {
            number.pop_back();
        }
        if (number.back() == ',') {
            number.pop_back();
        }
    }
    if (number == "-0") {
        number = "0";
    }
    separate();
    text_ += number;
    return *this;
}

CsvWriter& CsvWriter::blank() {
    separate();
    return *this;
}

CsvWriter& CsvWriter::row(std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) {
        text(field);
    }
    return endRow();
}

CsvWriter& CsvWriter::endRow() {
    text_ += '\n';
    inRow_ = false;
    return *this;
}

} // namespace wheel
