#include "wheels/player/money/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace wheel {
namespace {

TEST(Money, WrittenTheRomanianWayWhateverTheLocale) {
    const struct {
        Bani bani;
        const char* text;
    } cases[] = {
        {0, "0,00 lei"},          {5, "0,05 lei"},           {700, "7,00 lei"},
        {99950, "999,50 lei"},    {123450, "1.234,50 lei"},  {356265000, "3.562.650,00 lei"},
        {-700, "-7,00 lei"},      {100000000, "1.000.000,00 lei"},
        {std::numeric_limits<Bani>::min(), "-92.233.720.368.547.758,08 lei"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moneyText(c.bani), c.text) << c.bani;
    }
}

// An amount in lei as the window holds it (a double) to the nearest ban,
// half away from zero: never cut short where a product like 0.29 * 100 falls
// just below the whole number.
TEST(Money, LeiToTheNearestBan) {
    const struct {
        double lei;
        Bani bani;
    } cases[] = {
        {0, 0},        {7, 700},        {7.5, 750},       {0.29, 29},        {1.15, 115},     {4.35, 435},
        {0.005, 1},    {0.004, 0},      {0.015, 2},       {-0.29, -29},      {-0.015, -2},    {-7.5, -750},
        {1234.56, 123456}, {19.99, 1999}, {1e10, 1'000'000'000'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(baniOf(c.lei), c.bani) << c.lei;
    }
}

TEST(Money, ReadAsPlayersTypeIt) {
    const struct {
        const char* text;
        std::optional<Bani> bani;
    } cases[] = {
        {"7", 700},           {"7,5", 750},          {"7,50", 750},        {"7.50", 750},
        {"1.234,50", 123450}, {"1234.50", 123450},   {"1 234,50", 123450}, {"1.234", 123400},
        {"7 lei", 700},       {" 12,00 lei ", 1200}, {"0", 0},             {"1.234.567", 123456700},
        {"", std::nullopt},   {"lei", std::nullopt}, {"-7", std::nullopt}, {"7,505", std::nullopt},
        {"7,", std::nullopt}, {",5", std::nullopt},  {"1.23.4", std::nullopt},
        {"1,234,50", std::nullopt}, {"12a", std::nullopt}, {"1.234 567", std::nullopt},
        {"99999999999999999999", std::nullopt},
        // The most an amount may be, 10^13 lei: to the ban.
        {"10000000000000", Bani{1'000'000'000'000'000}}, {"10.000.000.000.000,00", Bani{1'000'000'000'000'000}},
        {"10000000000000,01", std::nullopt}, {"10000000000001", std::nullopt},
        // Three digits after a point group thousands only after a first group not starting with 0:
        // "0.075" is neither 75 lei nor a third decimal.
        {"1.000", 100000},    {"10.000", 1000000},   {"0.075", std::nullopt}, {"0.500", std::nullopt},
        {"01.000", std::nullopt}, {"0.07", 7},       {"0,07", 7},          {"0 075", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseMoney(c.text), c.bani) << c.text;
    }
    for (Bani bani : {Bani{0}, Bani{1}, Bani{700}, Bani{123456789}}) {
        EXPECT_EQ(parseMoney(moneyText(bani)), bani) << bani;
    }
}

} // namespace
} // namespace wheel
