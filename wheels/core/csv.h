#pragma once

// CSV as every program of the suite writes it: one dialect, the one a
// spreadsheet set for Romanian opens as a table without asking.
//   - fields separated by ";" (there "," is the decimal mark);
//   - numbers without thousands points, their decimals after a comma
//     ("98,00", "0,0961757506");
//   - dates as ISO 8601 writes them, "2025-03-02" (the caller gives them so);
//   - a first line naming every column;
//   - a field holding ";", a quote, CR or LF written between quotes, each
//     quote inside doubled (RFC 4180's rule, with ";" for ",");
//   - each line ending in LF; ASCII text, no byte order mark.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wheel {

inline constexpr char csvSeparator = ';';

// Appends rows to a text, field by field; endRow ends each line. The text
// may be written out and cleared between rows (a long table) or kept whole.
class CsvWriter {
public:
    explicit CsvWriter(std::string& text) : text_(text) {}

    CsvWriter& text(std::string_view field);
    template <std::integral Integer>
    CsvWriter& number(Integer value) {
        return whole(static_cast<std::int64_t>(value));
    }
    // `value` rounded to `decimals` decimals (0..20): "98,00".
    CsvWriter& decimal(double value, int decimals);
    // A whole number of hundredths (decimals 2), ...: "7,00" from 700 bani.
    CsvWriter& scaled(std::int64_t value, int decimals);
    // A share or a mean: at most 10 significant digits, without trailing
    // zeros, never an exponent: "0,0961757506", "2,5", "0".
    CsvWriter& fraction(double value);
    CsvWriter& blank();
    // A whole line of text fields: the header.
    CsvWriter& row(std::initializer_list<std::string_view> fields);
    CsvWriter& endRow();

private:
    CsvWriter& whole(std::int64_t value);
    void separate();

    std::string& text_;
    bool inRow_ = false;
};

} // namespace wheel
