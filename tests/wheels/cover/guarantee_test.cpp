// The quick yes-or-no guarantee check against the full one, which finds
// every target's best match: on complete wheels, on wheels with one ticket
// left out, and with further guarantees; both, and the key check, against
// the pair-by-pair oracle of tests/support.

#include "oracles.h"
#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/cover/keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <vector>

namespace {

using oracle::cellText;

bool holdsByFullCheck(const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets) {
    for (const wheel::GuaranteeReport& report : wheel::checkEveryGuarantee(p, tickets, 0)) {
        if (report.holes != 0) {
            return false;
        }
    }
    return true;
}

TEST(Guarantee, QuickCheckAgreesWithTheFullOne) {
    const std::vector<wheel::CoverParameters> cells = {
        {6, 12, 6, 4}, {6, 15, 5, 4}, {5, 14, 6, 4}, {6, 10, 3, 3}, {5, 9, 2, 2},
        {6, 13, 4, 3, {{6, 5}}}, {6, 30, 6, 3}, {5, 20, 6, 5}, {6, 8, 6, 6},
    };
    std::mt19937 random(7);
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(std::to_string(p.drawn) + "/" + std::to_string(p.played) + " " + std::to_string(p.prize) +
                     " if " + std::to_string(p.condition));
        const std::vector<wheel::TicketMask> whole = wheel::makeWheel(p);
        EXPECT_TRUE(wheel::meetsEveryGuarantee(p, whole));
        // Each of a few tickets left out: a greedy ticket may still be
        // spare, so the full check says which.
        for (int trial = 0; trial < 4 && whole.size() > 1; ++trial) {
            std::vector<wheel::TicketMask> fewer = whole;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(random() % fewer.size()));
            EXPECT_EQ(wheel::meetsEveryGuarantee(p, fewer), holdsByFullCheck(p, fewer));
        }
        EXPECT_FALSE(wheel::meetsEveryGuarantee(p, {}));
    }
}

// Wheels made for one of several guarantees, none implying another, beside
// the wheel made for all: whether each meets every guarantee is what the
// oracle finds guarantee by guarantee. Among them are wheels that meet the
// first guarantee and miss another, which a check of the first alone would
// call good.
TEST(Guarantee, EveryGuaranteeIsCheckedNotOnlyTheFirst) {
    const std::vector<wheel::CoverParameters> cells = {
        {6, 14, 5, 4, {{3, 3}}},
        {5, 13, 6, 4, {{3, 3}}},
        {6, 13, 6, 5, {{3, 3}}},
    };
    std::size_t onlyTheFirst = 0;
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(cellText(p));
        const std::vector<wheel::Guarantee> all = wheel::guaranteesOf(p);
        ASSERT_EQ(wheel::essentialGuarantees(p).size(), all.size()) << "no guarantee implies another";
        std::vector<std::vector<wheel::TicketMask>> wheels{wheel::makeWheel(p)};
        for (const wheel::Guarantee g : all) {
            wheels.push_back(wheel::makeWheel(wheel::withOnly(p, g)));
        }
        for (std::size_t w = 0; w < wheels.size(); ++w) {
            std::vector<bool> holds;
            for (const wheel::Guarantee g : all) {
                holds.push_back(oracle::holesByPairs(wheel::withOnly(p, g), wheels[w]).empty());
            }
            const bool every = std::all_of(holds.begin(), holds.end(), [](bool h) { return h; });
            EXPECT_EQ(wheel::meetsEveryGuarantee(p, wheels[w]), every) << "wheel " << w;
            onlyTheFirst += holds.front() && !every;
        }
    }
    EXPECT_GT(onlyTheFirst, 0u) << "some wheel meets the first guarantee only";
}

// The key check against the oracle, on key wheels whose tickets do not all
// hold every key: a ticket missing one key of two or three (it still holds
// the others), or its only key. Such a ticket matches a draw holding the
// keys in one number fewer, and must not be counted as a ticket with every
// key; the holes, and so whether the wheel holds, are those found pair by
// pair among the draws holding every key.
TEST(KeyGuarantee, TicketsMissingAKeyAreCheckedAsTheyAre) {
    struct Case {
        wheel::CoverParameters p;
        wheel::TicketMask keys;
    };
    const std::vector<Case> cases = {
        {{6, 14, 5, 4}, 0b11},
        {{6, 13, 6, 4}, 0b101},
        {{5, 14, 5, 4}, 0b111},
        {{6, 12, 5, 3}, 0b1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cellText(c.p) + ", keys " + std::to_string(c.keys));
        const std::vector<wheel::TicketMask> whole = wheel::makeKeyWheel(c.p, c.keys);
        const auto holesWithKeys = [&](const std::vector<wheel::TicketMask>& tickets) {
            std::vector<wheel::TicketMask> holes = oracle::holesByPairs(c.p, tickets);
            std::erase_if(holes, [&](wheel::TicketMask hole) { return (hole & c.keys) != c.keys; });
            return static_cast<std::int64_t>(holes.size());
        };
        ASSERT_EQ(holesWithKeys(whole), 0);
        EXPECT_TRUE(wheel::meetsKeyGuarantees(c.p, c.keys, whole));
        const wheel::TicketMask lowestKey = c.keys & (0u - c.keys);
        std::size_t failing = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // Ticket i gives up its lowest key for the lowest number it lacks.
            std::vector<wheel::TicketMask> tickets = whole;
            const wheel::TicketMask outside = ~tickets[i] & ((1u << c.p.played) - 1);
            tickets[i] = (tickets[i] & ~lowestKey) | (outside & (0u - outside));
            ASSERT_EQ(std::popcount(tickets[i]), c.p.drawn);
            const std::int64_t holes = holesWithKeys(tickets);
            EXPECT_EQ(wheel::checkKeyGuarantee(c.p, c.keys, tickets, 0).holes, holes) << "ticket " << i;
            EXPECT_EQ(wheel::meetsKeyGuarantees(c.p, c.keys, tickets), holes == 0) << "ticket " << i;
            failing += holes != 0;
        }
        EXPECT_GT(failing, 0u) << "some of these wheels fail";
    }
}

} // namespace
