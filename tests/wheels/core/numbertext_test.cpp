// Numbers as Romanian writes them: thousands grouped, the decimal comma,
// counts with their nouns, the words of a typed list.

#include "wheels/core/numbertext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Players, CountsAreWordedAsRomanianHasThem) {
    // The last two digits choose the form: 1 to 19 take the bare plural, while 0 and 20 to 99 put
    // "de" before the noun. So 119 (19) gives "119 variante" and 120 (20) gives "120 de variante".
    // Two counts stand apart: 0 itself has no "de" though 100 does, and just 1 is singular, so 101
    // stays plural.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0 variante"},   {1, "1 varianta"},      {2, "2 variante"},       {19, "19 variante"},
        {20, "20 de variante"}, {100, "100 de variante"}, {101, "101 variante"}, {119, "119 variante"},
        {120, "120 de variante"}, {1000, "1000 de variante"}, {1019, "1019 variante"}};
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(wheel::quantityText(count, "varianta", "variante"), text);
    }
}

TEST(NumberText, ThousandsAndTheDecimalCommaWhateverTheLocale) {
    // The least value has no positive counterpart in 64 bits, so negating it to get at its digits
    // would overflow.
    const std::int64_t least = std::numeric_limits<std::int64_t>::min();
    for (const auto& [value, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1.000"}, {5005, "5.005"}, {-5005, "-5.005"},
             {-999, "-999"}, {3562650, "3.562.650"}, {least, "-9.223.372.036.854.775.808"}}) {
        EXPECT_EQ(wheel::groupedText(value), text) << value;
    }
    // The integer counts units of the last decimal: 123450 with 2 decimals is 1234,50. Small
    // values are padded with zeros, so 5 becomes 0,05, and -5 keeps its sign although its whole
    // part is zero.
    const struct {
        std::int64_t scaled;
        int decimals;
        bool grouped;
        const char* text;
    } fixed[] = {
        {0, 2, true, "0,00"},          {5, 2, true, "0,05"},          {123450, 2, true, "1.234,50"},
        {123450, 2, false, "1234,50"}, {-5, 2, true, "-0,05"},        {-123450, 2, true, "-1.234,50"},
        {1500, 1, false, "150,0"},     {7, 1, true, "0,7"},           {1234567, 3, true, "1.234,567"},
        {least, 2, true, "-92.233.720.368.547.758,08"},
    };
    for (const auto& c : fixed) {
        EXPECT_EQ(wheel::decimalCommaText(c.scaled, c.decimals, c.grouped), c.text) << c.scaled;
    }
    // Here the value is rounded to the decimals asked for, 24.489 to 24,49; with 0 decimals the
    // comma goes too.
    const struct {
        double value;
        int decimals;
        bool grouped;
        const char* text;
    } floating[] = {
        {24.489, 2, true, "24,49"},          {101918.574, 2, true, "101.918,57"}, {101918.574, 2, false, "101918,57"},
        {-1234567.0, 0, true, "-1.234.567"}, {999.5, 1, true, "999,5"},           {-0.5, 2, true, "-0,50"},
        {0.25, 1, true, "0,2"}, // to the nearest even of an exact half, as printf rounds
        {1e6, 0, false, "1000000"},
    };
    for (const auto& c : floating) {
        EXPECT_EQ(wheel::commaText(c.value, c.decimals, c.grouped), c.text) << c.value;
    }
}

TEST(NumberText, GroupedCountsAndTheWordsOfATypedList) {
    // Grouping changes the digits but not the choice of "de": 1119 ends in 19 and goes without,
    // 1176 ends in 76 and takes it.
    for (const auto& [count, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {1, "1 pereche"}, {19, "19 perechi"}, {1176, "1.176 de perechi"}, {1119, "1.119 perechi"}, {1000, "1.000 de perechi"},
             {593775, "593.775 de perechi"}, {1001, "1.001 perechi"}}) {
        EXPECT_EQ(wheel::groupedQuantityText(count, "pereche", "perechi"), text) << count;
    }
    // Blanks, tabs and commas separate words, and a run of them counts once, so "3,,8" has two
    // words. A semicolon does not separate: "3;8" is one.
    for (const auto& [list, words] : std::vector<std::pair<std::string, int>>{
             {"", 0}, {" ,\t", 0}, {"7", 1}, {"3, 8 12", 3}, {"3,,8", 2}, {" 1\t2 ", 2}, {"3;8", 1}}) {
        EXPECT_EQ(wheel::wordCount(list), words) << list;
    }
}

} // namespace
