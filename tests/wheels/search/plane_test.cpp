// The circles of the inversive planes and their completion by whole orbits.

#include "oracles.h"
#include "wheels/cover/cover.h"
#include "wheels/search/orbitcover.h"
#include "wheels/search/plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using oracle::allSets;
using oracle::holesByPairs;
using wheel::TicketMask;

TicketMask shiftedBy(TicketMask mask, int shift, int played) {
    return ((mask << shift) | (mask >> (played - shift))) & ((1u << played) - 1);
}

// The circles of the inversive planes of order 4 and 5: every three
// positions on exactly one circle, checked triple by triple, and the shift
// by one position mapping the circles onto themselves.
TEST(WheelsFromCircles, EveryThreePositionsLieOnExactlyOneCircle) {
    struct Plane {
        int drawn;
        int played;
        std::size_t circles;
    };
    for (const Plane expected : {Plane{5, 17, 68}, Plane{6, 26, 130}}) {
        SCOPED_TRACE(std::to_string(expected.drawn) + "/" + std::to_string(expected.played));
        const auto plane = wheel::inversivePlane(expected.drawn, expected.played);
        ASSERT_TRUE(plane.has_value());
        EXPECT_EQ(plane->played, expected.played);
        ASSERT_EQ(plane->circles.size(), expected.circles);
        for (const TicketMask circle : plane->circles) {
            ASSERT_EQ(std::popcount(circle), expected.drawn);
            ASSERT_EQ(circle >> expected.played, 0u);
        }
        for (const TicketMask triple : allSets(expected.played, 3)) {
            ASSERT_EQ(std::count_if(plane->circles.begin(), plane->circles.end(),
                                    [&](TicketMask circle) { return (circle & triple) == triple; }),
                      1)
                << triple;
        }
        const std::set<TicketMask> circles(plane->circles.begin(), plane->circles.end());
        for (const TicketMask circle : plane->circles) {
            EXPECT_EQ(circles.count(shiftedBy(circle, 1, expected.played)), 1u) << circle;
        }
    }
    for (const auto& [drawn, played] : std::vector<std::pair<int, int>>{{5, 16}, {5, 26}, {6, 25}, {6, 27}, {6, 17}}) {
        EXPECT_FALSE(wheel::inversivePlane(drawn, played).has_value()) << drawn << "/" << played;
    }
}

// Other guarantees, several at once, single tickets after the orbits, and
// circles that need nothing more: every wheel holds every guarantee, pair by
// pair; a search stopped before it starts gives nothing.
TEST(WheelsFromCircles, CompletionsHoldEveryGuarantee) {
    const auto plane = wheel::inversivePlane(5, 17);
    ASSERT_TRUE(plane.has_value());
    const auto never = [] { return false; };
    const std::vector<wheel::CoverParameters> cells{
        {5, 17, 5, 4}, {5, 17, 4, 4}, {5, 17, 5, 4, {{3, 3}}}, {5, 17, 6, 4, {{4, 3}}}};
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(std::to_string(p.prize) + " if " + std::to_string(p.condition) + (p.also.empty() ? "" : " and more"));
        for (const std::uint64_t steps : {300u, 3000u}) {
            wheel::OrbitCoverOptions options;
            options.steps = steps;
            const auto tickets = wheel::completeByOrbits(p, plane->circles, options, 1'000'000, never);
            ASSERT_FALSE(tickets.empty());
            EXPECT_TRUE(std::equal(plane->circles.begin(), plane->circles.end(), tickets.begin()));
            for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
                EXPECT_TRUE(holesByPairs(wheel::withOnly(p, g), tickets).empty()) << g.prize << " if " << g.condition;
            }
        }
    }
    // "3 if 4": the circles alone.
    EXPECT_EQ(wheel::completeByOrbits({5, 17, 4, 3}, plane->circles, {}, 1'000'000, never), plane->circles);
    EXPECT_TRUE(wheel::completeByOrbits({5, 17, 5, 4}, plane->circles, {}, 1'000'000, [] { return true; }).empty());
}
} // namespace
