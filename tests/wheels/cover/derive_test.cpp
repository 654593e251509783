// Wheels derived from other wheels keep every guarantee: checked against
// every target one by one, on a table of cells.

#include "wheels/cover/cover.h"
#include "wheels/cover/derive.h"
#include "wheels/cover/guarantee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace {

using wheel::TicketMask;

// Every target of every guarantee against every ticket.
bool holdsByPairs(const wheel::CoverParameters& p, const std::vector<TicketMask>& tickets) {
    for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
        for (TicketMask target = (1u << g.condition) - 1; target < (1u << p.played);) {
            if (std::none_of(tickets.begin(), tickets.end(),
                             [&](TicketMask t) { return std::popcount(t & target) >= g.prize; })) {
                return false;
            }
            const TicketMask low = target & (0u - target);
            const TicketMask ripple = target + low;
            target = ripple | (((target ^ ripple) >> 2) / low);
        }
    }
    return true;
}

bool wellFormed(const wheel::CoverParameters& p, const std::vector<TicketMask>& tickets) {
    return std::all_of(tickets.begin(), tickets.end(),
                       [&](TicketMask t) { return std::popcount(t) == p.drawn && (t >> p.played) == 0; });
}

TEST(Derive, OneFewerPlayedKeepsTheGuarantee) {
    const std::vector<wheel::CoverParameters> cells = {
        {6, 12, 6, 4}, {6, 14, 5, 4}, {5, 13, 6, 4}, {6, 16, 6, 3}, {5, 11, 3, 2}, {6, 9, 6, 5},
    };
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(std::to_string(p.drawn) + "/" + std::to_string(p.played));
        const std::vector<TicketMask> larger = wheel::makeWheel({p.drawn, p.played + 1, p.condition, p.prize});
        // Every dropped position, the last and the first included.
        for (std::int32_t dropped = 1; dropped <= p.played + 1; ++dropped) {
            const std::vector<TicketMask> made = wheel::dropPosition(larger, p.played + 1, dropped);
            EXPECT_TRUE(wellFormed(p, made)) << "dropped " << dropped;
            EXPECT_TRUE(holdsByPairs(p, made)) << "dropped " << dropped;
            EXPECT_LE(made.size(), larger.size());
        }
        const std::vector<TicketMask> smallest = wheel::smallestWithOneFewer(p, larger);
        EXPECT_TRUE(wellFormed(p, smallest));
        EXPECT_TRUE(holdsByPairs(p, smallest));
    }
}

TEST(Derive, OneMorePlayedFromTheSameAndTheShorterWheel) {
    const std::vector<wheel::CoverParameters> cells = {
        {6, 13, 5, 4}, {6, 12, 6, 4}, {6, 14, 4, 3}, {6, 11, 3, 3}, {6, 10, 6, 5},
    };
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(std::to_string(p.played) + " " + std::to_string(p.prize) + " if " + std::to_string(p.condition));
        const std::vector<TicketMask> same = wheel::makeWheel({p.drawn, p.played - 1, p.condition, p.prize});
        const std::vector<TicketMask> shorter =
            wheel::makeWheel({p.drawn - 1, p.played - 1, p.condition - 1, p.prize - 1});
        const std::vector<TicketMask> made = wheel::withOneMore(p, same, shorter);
        EXPECT_TRUE(wellFormed(p, made));
        EXPECT_TRUE(holdsByPairs(p, made));
        EXPECT_LE(made.size(), same.size() + shorter.size());
        // Without the shorter wheel the targets holding the new position are not all served.
        EXPECT_FALSE(holdsByPairs(p, same));
    }
}

TEST(Derive, PruningTakesOutOnlySpareTickets) {
    const struct {
        wheel::CoverParameters weaker;
        wheel::CoverParameters stronger;
    } cases[] = {
        {{6, 14, 6, 3}, {6, 14, 6, 4}},
        {{6, 13, 5, 3}, {6, 13, 6, 4}},
        {{5, 12, 4, 3}, {5, 12, 5, 4}},
        {{6, 12, 3, 2, {{6, 3}}}, {6, 12, 6, 4}},
    };
    for (const auto& [weaker, stronger] : cases) {
        SCOPED_TRACE(std::to_string(weaker.played) + " " + std::to_string(weaker.prize) + " if " +
                     std::to_string(weaker.condition));
        const std::vector<TicketMask> strong = wheel::makeWheel(stronger);
        const std::vector<TicketMask> pruned = wheel::pruneRedundant(weaker, strong);
        EXPECT_TRUE(holdsByPairs(weaker, pruned));
        EXPECT_LT(pruned.size(), strong.size()); // a stronger greedy wheel has spare tickets for a weaker guarantee
        // Minimal: without any one of its tickets, the wheel has a hole.
        for (std::size_t i = 0; i < pruned.size(); ++i) {
            std::vector<TicketMask> fewer = pruned;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_FALSE(wheel::meetsEveryGuarantee(weaker, fewer)) << "ticket " << i << " was spare";
        }
    }
    // A wheel with nothing spare stays as it is.
    const wheel::CoverParameters cell{6, 12, 6, 4};
    const std::vector<TicketMask> pruned = wheel::pruneRedundant(cell, wheel::makeWheel(cell));
    EXPECT_EQ(wheel::pruneRedundant(cell, pruned), pruned);
}

} // namespace
