// The quick yes-or-no guarantee check against the full one, which finds
// every target's best match: on complete wheels, on wheels with one ticket
// left out, and with further guarantees.

#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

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

} // namespace
