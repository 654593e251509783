#include "recording_view.h"
#include "wheels/calculator/wheel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using wheel::parseInteger;

struct ParseCase {
    std::string text;
    std::int32_t expected;
};

TEST(ParseInteger, ReadsWholeNumberLiterals) {
    const std::vector<ParseCase> cases = {
        {"6", 6},
        {" 6", 6},
        {"\t \t6", 6},
        {"+6", 6},
        {"-6", -6},
        {"06", 6},
        {"000000000000000000000000000012", 12},
        {"$6", 6},
        {"x6", 6},
        {"X1f", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"%110", 6},
        {"&6", 6},
        {"&17", 15},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},
        {"-$FFFFFFFF", 1},
        {"$000000000FFFFFFFF", -1},
        {"%11111111111111111111111111111111", -1},
        {"&37777777777", -1},
        {"0", 0},
        {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ParseInteger, GivesZeroForAnythingElse) {
    const std::vector<std::string> texts = {
        "", " ", "\t", "+", "-", "$", "x", "0x", "%", "&", "6 ", "6\t", "6.0", "1e3", "abc",
        "--6", "+-6", " - 6", "%12", "&8", "$G", "0x-1", "2147483648", "-2147483649",
        "99999999999999999999", "$100000000", "%111111111111111111111111111111111",
        "&40000000000", "6\n", "\n6", "\xC2\xA0" "6",
    };
    for (const auto& text : texts) {
        EXPECT_EQ(parseInteger(text), 0) << '"' << text << '"';
    }
}

TEST(ParseInteger, RejectsTextsLongerThan255Characters) {
    EXPECT_EQ(parseInteger(std::string(254, ' ') + "7"), 7);
    EXPECT_EQ(parseInteger(std::string(255, ' ') + "7"), 0);
    EXPECT_EQ(parseInteger(std::string(255, '0') + "7"), 0);
}

TEST(TicketMask, PopCountAndText) {
    EXPECT_EQ(wheel::popCount(0), 0);
    EXPECT_EQ(wheel::popCount(0x3F), 6);
    EXPECT_EQ(wheel::popCount(0xFFFFFFFFu), 32);
    EXPECT_EQ(wheel::popCount(0x80000001u), 2);

    EXPECT_EQ(wheel::ticketText(0), "");
    EXPECT_EQ(wheel::ticketText(0x3F), "1 2 3 4 5 6 ");
    EXPECT_EQ(wheel::ticketText(1u << 29), "30 ");
    EXPECT_EQ(wheel::ticketText((1u << 2) | (1u << 6) | (1u << 29)), "3 7 30 ");
    EXPECT_EQ(wheel::decimalText(-3), "-3");
    EXPECT_EQ(wheel::decimalText(0), "0");
}

struct ValidationCase {
    std::array<std::string, 4> typed;
    std::vector<std::string> messages;
    std::array<std::string, 4> shown; // Edit1..Edit4 afterwards
    std::int32_t drawn, played, condition, prize;
};

TEST(ValidateParameters, CorrectsOutOfRangeValuesInRuleOrder) {
    const std::string only5or6 = "Poti juca doar la 6/49 <6> sau 5/40 <5>";
    const std::string atMost30 = "Desfasurata poate contine maximum 30 de numere";
    const std::string tooFew = "Prea putine numere";
    const std::vector<ValidationCase> cases = {
        {{"6", "12", "6", "4"}, {}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"5", "10", "5", "3"}, {}, {"5", "10", "5", "3"}, 5, 10, 5, 3},
        {{"7", "12", "6", "4"}, {only5or6}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"4", "12", "6", "4"}, {only5or6}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"", "12", "6", "4"}, {only5or6}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"abc", "12", "6", "4"}, {only5or6}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"6 ", "12", "6", "4"}, {only5or6}, {"6", "12", "6", "4"}, 6, 12, 6, 4},
        {{"6", "31", "6", "4"}, {atMost30}, {"6", "30", "6", "4"}, 6, 30, 6, 4},
        {{"6", "1000", "6", "4"}, {atMost30}, {"6", "30", "6", "4"}, 6, 30, 6, 4},
        {{"6", "4", "6", "4"}, {tooFew}, {"6", "6", "6", "4"}, 6, 6, 6, 4},
        {{"5", "4", "5", "4"}, {tooFew}, {"5", "5", "5", "4"}, 5, 5, 5, 4},
        {{"6", "99999999999", "6", "4"}, {tooFew}, {"6", "6", "6", "4"}, 6, 6, 6, 4},
        {{"6", "x", "6", "4"}, {tooFew}, {"6", "6", "6", "4"}, 6, 6, 6, 4},
        {{"6", "12", "7", "4"},
         {"Nu poti avea mai mult de 6 numere prinse !"},
         {"6", "12", "7", "4"}, 6, 12, 6, 4},
        {{"5", "12", "6", "6"},
         {"Nu poti avea mai mult de 5 numere prinse !", "Nu poti castiga mai mult de 5 numere !"},
         {"5", "12", "6", "6"}, 5, 12, 5, 5},
        {{"6", "12", "0", "-3"}, {}, {"6", "12", "0", "-3"}, 6, 12, 0, -3},
        {{"6", "12", "zz", "zz"}, {}, {"6", "12", "zz", "zz"}, 6, 12, 0, 0},
        {{"9", "40", "6", "4"}, {only5or6, atMost30}, {"6", "30", "6", "4"}, 6, 30, 6, 4},
        {{"0", "0", "9", "9"},
         {only5or6, tooFew, "Nu poti avea mai mult de 6 numere prinse !",
          "Nu poti castiga mai mult de 6 numere !"},
         {"6", "6", "9", "9"}, 6, 6, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed[0] + "|" + c.typed[1] + "|" + c.typed[2] + "|" + c.typed[3]);
        RecordingView view;
        std::copy(c.typed.begin(), c.typed.end(), view.edits.begin());
        auto state = std::make_unique<wheel::WheelState>();
        wheel::validateParameters(*state, view);
        EXPECT_EQ(view.messages, c.messages);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(view.edits[i], c.shown[i]) << "Edit" << i + 1;
        }
        EXPECT_EQ(state->drawn, c.drawn);
        EXPECT_EQ(state->played, c.played);
        EXPECT_EQ(state->condition, c.condition);
        EXPECT_EQ(state->prize, c.prize);
    }
}

TEST(WheelState, StartsWithTheStartUpValues) {
    auto state = std::make_unique<wheel::WheelState>();
    EXPECT_EQ(state->drawn, 6);
    EXPECT_EQ(state->played, 12);
    EXPECT_EQ(state->prize, 4);
    EXPECT_EQ(state->condition, 6);
    EXPECT_EQ(state->ticketCount, 0);
    EXPECT_EQ(state->tickets[1], 0u);
    EXPECT_EQ(state->tickets[wheel::MaskArray::capacity], 0u);
}

TEST(Progress, RoundsHalvesToEven) {
    EXPECT_EQ(wheel::progressPercent(1, 8), 12);  // 12.5
    EXPECT_EQ(wheel::progressPercent(27, 200), 14); // 13.5
    EXPECT_EQ(wheel::progressPercent(1, 3), 33);
    EXPECT_EQ(wheel::progressPercent(2, 3), 67);
    EXPECT_EQ(wheel::progressPercent(0, 1), 0);
    EXPECT_EQ(wheel::progressPercent(593775, 593775), 100);
}

} // namespace
