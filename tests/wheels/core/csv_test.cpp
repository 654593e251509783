// The suite's one CSV dialect: ";" between fields, decimal commas, no
// thousands points, quotes only where a field needs them; read back by a
// reader written from the rule (tests/support/csvread.h).

#include "wheels/core/csv.h"

#include "csvread.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(Csv, FieldsAsASpreadsheetSetForRomanianReadsThem) {
    const struct {
        void (*write)(wheel::CsvWriter&);
        const char* line;
    } cases[] = {
        {[](wheel::CsvWriter& csv) { csv.text("categoria I").text("Joker"); }, "categoria I;Joker\n"},
        {[](wheel::CsvWriter& csv) { csv.number(0).number(-12).number(std::uint64_t{5005}); }, "0;-12;5005\n"},
        {[](wheel::CsvWriter& csv) { csv.number(std::numeric_limits<std::int64_t>::min()); },
         "-9223372036854775808\n"},
        {[](wheel::CsvWriter& csv) { csv.scaled(700, 2).scaled(123456789, 2).scaled(-5, 2); },
         "7,00;1234567,89;-0,05\n"},
        {[](wheel::CsvWriter& csv) { csv.decimal(2.5, 2).decimal(1234.4, 0).decimal(0.125, 1); },
         "2,50;1234;0,1\n"},
        {[](wheel::CsvWriter& csv) { csv.blank().text("x").blank(); }, ";x;\n"},
        {[](wheel::CsvWriter& csv) { csv.text("a;b").text("say \"6/49\"").text("two\nlines"); },
         "\"a;b\";\"say \"\"6/49\"\"\";\"two\nlines\"\n"},
        {[](wheel::CsvWriter& csv) { csv.text("1,5").text(""); }, "1,5;\n"},
    };
    for (const auto& c : cases) {
        std::string text;
        wheel::CsvWriter csv(text);
        c.write(csv);
        csv.endRow();
        EXPECT_EQ(text, c.line);
        EXPECT_TRUE(csvread::readCsv(text).has_value()) << text;
    }
}

TEST(Csv, SharesAndMeansWithoutExponentsOrTrailingZeros) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},
        {0.0961757506, "0,0961757506"},
        {2.5, "2,5"},
        {3, "3"},
        {1.0 / 3, "0,3333333333"},
        {2.0 / 3, "0,6666666667"},
        {123456.789012345, "123456,789"},
        {6.607725363e-05, "0,00006607725363"},
        {7.151123842e-08, "0,00000007151123842"},
        {1e-30, "0"},
        {-0.25, "-0,25"},
        {-1e-30, "0"},
        {12345678901.0, "12345678901"},
    };
    for (const auto& [value, text] : cases) {
        std::string line;
        wheel::CsvWriter(line).fraction(value);
        EXPECT_EQ(line, text) << value;
    }
}

TEST(Csv, RowsReadBackAsWritten) {
    std::string text;
    wheel::CsvWriter csv(text);
    csv.row({"varianta", "numarul 1", "Joker", "categoria"});
    csv.number(1).number(3).number(7).text("I").endRow();
    csv.number(2).text("\"").blank().text("a;b\r\nc").endRow();
    const auto rows = csvread::readCsv(text);
    ASSERT_TRUE(rows.has_value()) << text;
    const csvread::Rows expected = {
        {"varianta", "numarul 1", "Joker", "categoria"}, {"1", "3", "7", "I"}, {"2", "\"", "", "a;b\r\nc"}};
    EXPECT_EQ(*rows, expected);
    // What the reader refuses, so that its yes means something.
    for (const char* broken : {"a;b", "a\"b\n", "\"a\n", "\"a\"b\n", "a\r\n"}) {
        EXPECT_FALSE(csvread::readCsv(broken).has_value()) << broken;
    }
}

} // namespace
