// The greedy over "prize if condition" targets and the guarantee check,
// against the plain oracles of tests/support.

#include "oracles.h"
#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

using oracle::allSets;
using oracle::plainGreedy;
using wheel::TicketMask;

TEST(MakeWheel, EngineMatchesThePlainGreedyTicketForTicket) {
    for (int drawn : {5, 6}) {
        for (int played = drawn; played <= 13; ++played) {
            for (int condition = 1; condition < drawn; ++condition) {
                for (int prize = 1; prize <= condition; ++prize) {
                    const wheel::CoverParameters p{drawn, played, condition, prize};
                    ASSERT_EQ(wheel::makeWheel(p), plainGreedy(p))
                        << drawn << "/" << played << " " << prize << " if " << condition;
                }
            }
        }
    }
}

TEST(CheckGuarantee, BestMatchTableAgreesWithPairs) {
    const wheel::CoverParameters p{6, 14, 5, 3};
    const auto tickets = wheel::makeWheel(p);
    const auto report = wheel::checkGuarantee(p, tickets, 0);
    std::array<std::int64_t, 7> expected{};
    for (const TicketMask target : allSets(p.played, p.condition)) {
        int best = 0;
        for (const TicketMask t : tickets) {
            best = std::max(best, std::popcount(t & target));
        }
        ++expected[static_cast<std::size_t>(best)];
    }
    EXPECT_EQ(report.bestMatch, expected);
    EXPECT_EQ(report.targets, wheel::choose(14, 5));
}
} // namespace
