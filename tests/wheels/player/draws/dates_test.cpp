// The dates of a draws file: which words are a date or a time, the order
// of two dates, and a date as CSV writes it.

#include "wheels/player/draws/dates.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawStatistics, DatesOrder) {
    EXPECT_LT(wheel::dateOrder("2024-12-31"), wheel::dateOrder("01.01.2025"));
    EXPECT_LT(wheel::dateOrder("2/3/2025"), wheel::dateOrder("1/4/2025")); // day first
    EXPECT_EQ(wheel::dateOrder("2025-03-02 20:30"), wheel::dateOrder("02.03.2025"));
    EXPECT_EQ(wheel::dateOrder("2/3/25"), wheel::dateOrder("2/3/2025"));
    // Two digits as POSIX strptime's %y: 00..68 in the 2000s, 69..99 in the 1900s.
    EXPECT_EQ(wheel::dateOrder("03.01.99"), wheel::dateOrder("1999-01-03"));
    EXPECT_LT(wheel::dateOrder("03.01.99"), wheel::dateOrder("28.12.05"));
    EXPECT_EQ(wheel::dateOrder("31.12.68"), wheel::dateOrder("2068-12-31"));
    EXPECT_EQ(wheel::dateOrder("1.1.69"), wheel::dateOrder("1969-01-01"));
    for (const char* notADate : {"", "2025", "2025-13-01", "1.2.3.4", "a.b.c", "2025-03"}) {
        EXPECT_EQ(wheel::dateOrder(notADate), -1) << notADate;
    }
}

TEST(Dates, WordsThatAreADateOrATime) {
    const struct {
        const char* word;
        bool date;
        bool time;
    } cases[] = {
        {"2025-03-02", true, false}, {"02.03.2025", true, false}, {"2/3/25", true, false},
        {"1.2.3", true, false},      {"2025-03", false, false},   {"3-7-11-14-19-22", false, false},
        {"1.5", false, false},       {"2025-03-02x", false, false}, {"12345-1-1", false, false},
        {"2025.03-02", false, false}, {"20:30", false, true},     {"20:30:05", false, true},
        {"9:05", false, true},       {"123:45", false, false},    {"20:3", false, false},
        {":30", false, false},       {"20h30", false, false},     {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wheel::isDate(c.word), c.date) << c.word;
        EXPECT_EQ(wheel::isTime(c.word), c.time) << c.word;
    }
}

TEST(Dates, AsISOWritesThemForCsv) {
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-02", "2025-03-02"},         {"02.03.2025", "2025-03-02"},
        {"2/3/2025", "2025-03-02"},           {"2/3/25", "2025-03-02"},
        {"31.12.1999", "1999-12-31"},         {"02.03.2025 20:30", "2025-03-02 20:30"},
        {"2025-03-02T20:30:05", "2025-03-02 20:30:05"}, {"1.2.3", "2003-02-01"},
        {"2025-13-01", "2025-13-01"},         {"", ""},
    };
    for (const auto& [date, iso] : cases) {
        EXPECT_EQ(wheel::isoDateText(date), iso) << date;
    }
}

// On screen one form, day first: whatever order the file writes a date
// in, the window shows the same text for it.
TEST(Dates, AsRomanianWritesThemOnScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-02", "02.03.2025"},         {"02.03.2025", "02.03.2025"},
        {"2/3/2025", "02.03.2025"},           {"2/3/25", "02.03.2025"},
        {"3.1.99", "03.01.1999"},             {"2025-03-02 20:30", "02.03.2025 20:30"},
        {"2025-03-02T20:30:05", "02.03.2025 20:30:05"}, {"2025-13-01", "2025-13-01"},
        {"", ""},
    };
    for (const auto& [date, shown] : cases) {
        EXPECT_EQ(wheel::romanianDateText(date), shown) << date;
        // The same day in both forms.
        EXPECT_EQ(wheel::dateOrder(wheel::romanianDateText(date)), wheel::dateOrder(wheel::isoDateText(date))) << date;
    }
}

} // namespace
