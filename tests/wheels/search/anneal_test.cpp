// Annealing: exact counts through every move, cut wheels covered again, and
// the mixed searches that anneal what the symmetric ones complete.

#include "oracles.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/anneal.h"
#include "wheels/search/improve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

namespace {

using oracle::holesByPairs;
using wheel::TicketMask;

// Annealing a wheel cut ticket by ticket: after every batch of moves its
// count of uncovered targets is the number of holes found pair by pair over
// the guarantees a search keeps, so the counts a taken move updates stay
// exact; each wheel it covers again holds every guarantee by both checkers;
// and the same seed gives the same wheel. The greedy's wheels leave room
// to cut, so every cut is covered again within the moves allowed.
TEST(WheelsByAnnealing, CountsStayExactAndCutWheelsAreCoveredAgain) {
    struct Case {
        wheel::CoverParameters p;
        int cuts;
    };
    for (const Case& c : std::vector<Case>{{{6, 18, 6, 4}, 6},
                                           {{5, 16, 5, 3}, 4},
                                           {{5, 16, 6, 4}, 4},              // 5/40: a condition above the ticket
                                           {{6, 14, 6, 4, {{4, 3}}}, 2}}) { // two guarantees at once
        const wheel::CoverParameters& p = c.p;
        SCOPED_TRACE(std::to_string(p.drawn) + "/" + std::to_string(p.played) + " " + std::to_string(p.prize) +
                     " if " + std::to_string(p.condition));
        const auto holes = [&](const std::vector<TicketMask>& tickets) {
            std::size_t count = 0;
            for (const wheel::Guarantee g : wheel::essentialGuarantees(p)) {
                count += holesByPairs(wheel::withOnly(p, g), tickets).size();
            }
            return count;
        };
        const auto greedy = wheel::makeWheel(p);
        const auto annealed = [&](std::uint32_t seed) {
            wheel::Annealing annealing(p, greedy, seed);
            EXPECT_TRUE(annealing.ready());
            EXPECT_EQ(annealing.uncovered(), 0u);
            for (int cut = 0; cut < c.cuts; ++cut) {
                annealing.dropTicket();
                EXPECT_EQ(annealing.uncovered(), holes(annealing.tickets()));
                for (int batch = 0; batch < 100 && !annealing.anneal(10'000, 0.15); ++batch) {
                    EXPECT_EQ(annealing.uncovered(), holes(annealing.tickets()));
                }
                EXPECT_EQ(annealing.uncovered(), 0u);
            }
            return annealing.tickets();
        };
        const auto first = annealed(1);
        EXPECT_EQ(first, annealed(1));
        EXPECT_EQ(first.size(), greedy.size() - static_cast<std::size_t>(c.cuts));
        for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
            EXPECT_TRUE(holesByPairs(wheel::withOnly(p, g), first).empty());
            EXPECT_EQ(wheel::checkGuarantee(wheel::withOnly(p, g), first, 0).holes, 0);
        }
    }
}

// Two threads, one flat and one symmetric: the flat one anneals the wheels
// the symmetric searches complete and publishes what it covers again. On
// these cells completions happen within the steps (the test above), and
// whatever wins holds every guarantee by both checkers; a step budget
// still ends the run, annealing included.
TEST(WheelsByAnnealing, MixedSearchesWithAnnealingGiveValidWheels) {
    const std::atomic<bool> never{false};
    for (const wheel::CoverParameters& p :
         std::vector<wheel::CoverParameters>{{6, 16, 6, 4}, {6, 18, 6, 4}, {6, 15, 6, 5}, {6, 14, 6, 4, {{4, 3}}}}) {
        SCOPED_TRACE(std::to_string(p.played) + " played, " + std::to_string(p.prize) + " if " +
                     std::to_string(p.condition));
        wheel::ImproveOptions options;
        options.threads = std::min(2, wheel::maxUsefulThreads());
        options.steps = 30000;
        options.seconds = 600;
        options.constructions = false;
        const auto greedy = wheel::makeWheel(p);
        const auto tickets = wheel::improveWheel(p, greedy, options, never);
        EXPECT_LT(tickets.size(), greedy.size());
        for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
            EXPECT_TRUE(holesByPairs(wheel::withOnly(p, g), tickets).empty());
            EXPECT_EQ(wheel::checkGuarantee(wheel::withOnly(p, g), tickets, 0).holes, 0);
        }
    }
}
} // namespace
