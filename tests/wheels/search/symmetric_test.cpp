// The symmetric search: wheels of whole orbits, completed by single tickets
// where that is smaller, the same on every run.

#include "oracles.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/improve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using oracle::holesByPairs;
using wheel::TicketMask;

// A wheel's tickets whose every image under a symmetry the search tries
// lies in the wheel (whole orbits), and the others. The symmetry turns each
// block of `length` positions by one (one block of all, or two halves) and
// fixes the positions after the last whole block.
std::pair<std::vector<TicketMask>, std::vector<TicketMask>> splitByOrbits(const std::vector<TicketMask>& tickets,
                                                                          int played, int length) {
    const int turning = played / length * length;
    const auto turned = [&](TicketMask ticket) {
        TicketMask image = 0;
        for (int position = 0; position < played; ++position) {
            if (ticket & (TicketMask{1} << position)) {
                const int to = position < turning ? position / length * length + (position % length + 1) % length
                                                  : position;
                image |= TicketMask{1} << to;
            }
        }
        return image;
    };
    const std::set<TicketMask> in(tickets.begin(), tickets.end());
    std::vector<TicketMask> orbits, singles;
    for (const TicketMask ticket : tickets) {
        bool whole = true;
        for (TicketMask image = turned(ticket); image != ticket && whole; image = turned(image)) {
            whole = in.count(image) != 0;
        }
        (whole ? orbits : singles).push_back(ticket);
    }
    return {orbits, singles};
}

// The symmetric search alone, step by step: it keeps wheels of whole orbits
// of the first symmetry it tries (completed, at times, by a few single
// tickets), shrinks the greedy's wheel, and gives the same wheel on every
// run. That symmetry is two cycles over the two halves of the positions
// for a start wheel of a few tickets per position, one cycle over all of
// them for a start wheel of many.
TEST(Improve, SymmetricSearchShrinksAWheelTheSameWayEveryRun) {
    struct Case {
        wheel::CoverParameters p;
        std::uint64_t steps;
        bool wholeCycle; // the first symmetry: one cycle of all, or two halves
    };
    const std::atomic<bool> never{false};
    for (const Case& c : std::vector<Case>{{{6, 18, 6, 4}, 10000, false},
                                           {{5, 16, 5, 3}, 10000, false},
                                           {{6, 16, 5, 4}, 10000, false},
                                           {{6, 14, 6, 4}, 10000, false},
                                           {{5, 16, 6, 4}, 10000, false}, // 5/40: conditions above the ticket
                                           {{6, 14, 6, 4, {{4, 3}}}, 10000, false}, // two guarantees at once
                                           {{6, 15, 6, 5}, 10000, true}}) {         // 229 greedy tickets on 15
        const wheel::CoverParameters& p = c.p;
        SCOPED_TRACE(std::to_string(p.drawn) + "/" + std::to_string(p.played) + " " + std::to_string(p.prize) +
                     " if " + std::to_string(p.condition));
        const auto greedy = wheel::makeWheel(p);
        wheel::ImproveOptions options;
        options.kind = wheel::SearchKind::symmetric;
        options.threads = 1;
        options.steps = c.steps;
        options.seconds = 600;
        const auto first = wheel::improveWheel(p, greedy, options, never);
        const auto again = wheel::improveWheel(p, greedy, options, never);
        EXPECT_EQ(first, again);
        EXPECT_LT(first.size(), greedy.size());
        for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
            EXPECT_TRUE(holesByPairs(wheel::withOnly(p, g), first).empty());
            EXPECT_EQ(wheel::checkGuarantee(wheel::withOnly(p, g), first, 0).holes, 0);
        }
        // Whole orbits of the first symmetry tried, and at most a few single
        // tickets that complete them.
        const int length = c.wholeCycle ? p.played : p.played / 2;
        const auto [orbits, singles] = splitByOrbits(first, p.played, length);
        EXPECT_LE(singles.size(), 4u * static_cast<std::size_t>(length));
        EXPECT_EQ(orbits.size() + singles.size(), first.size());
    }
}

// A symmetric search left with one base whose orbit is no smaller than the
// best wheel has nothing to try and ends: on 6/14 "4 if 6" the second
// symmetric thread starts with one cycle of all 14 positions, where one
// orbit of 14 tickets covers every draw. The step limit counts moves, which
// that search no longer makes, so before it ended this run never returned.
TEST(Improve, ASymmetricSearchWithNothingLeftToTryEnds) {
    const std::atomic<bool> never{false};
    const wheel::CoverParameters p{6, 14, 6, 4};
    wheel::ImproveOptions options;
    options.kind = wheel::SearchKind::symmetric;
    options.threads = std::min(2, wheel::maxUsefulThreads()); // one core: the first thread alone
    options.steps = 10000;
    options.seconds = 600;
    const auto greedy = wheel::makeWheel(p);
    const auto tickets = wheel::improveWheel(p, greedy, options, never);
    EXPECT_LT(tickets.size(), greedy.size());
    EXPECT_TRUE(holesByPairs(p, tickets).empty());
}

// A wheel of whole orbits leaving a few draws uncovered is completed by
// single tickets when that is smaller: the singles are what covers those
// draws, and the completed wheel holds its guarantee by both checkers.
TEST(Improve, SymmetricWheelsAreCompletedBySingleTickets) {
    const std::atomic<bool> never{false};
    int completed = 0;
    for (const wheel::CoverParameters& p : std::vector<wheel::CoverParameters>{{6, 16, 6, 4}, {6, 18, 6, 4}, {6, 20, 6, 4}}) {
        SCOPED_TRACE(std::to_string(p.played) + " played");
        wheel::ImproveOptions options;
        options.kind = wheel::SearchKind::symmetric;
        options.threads = 1;
        options.steps = 30000;
        options.seconds = 600;
        options.constructions = false;
        const auto tickets = wheel::improveWheel(p, wheel::makeWheel(p), options, never);
        EXPECT_TRUE(holesByPairs(p, tickets).empty());
        EXPECT_EQ(wheel::checkGuarantee(p, tickets, 0).holes, 0);
        const auto [orbits, singles] = splitByOrbits(tickets, p.played, p.played / 2); // a few tickets per position
        if (!singles.empty()) {
            ++completed;
            EXPECT_GT(wheel::checkGuarantee(p, orbits, 0).holes, 0);
            EXPECT_LT(orbits.size(), tickets.size());
        }
    }
    EXPECT_GE(completed, 2);
}

// The symmetric search alone, without the constructions that could hand it
// a smaller wheel of their own: from the greedy's wheel, with a step limit,
// one thread and a fixed seed, it returns a smaller wheel that holds, whole
// orbits of its first symmetry that miss a few draws and the single tickets
// that cover them. A search that gave its start back, or stopped completing
// orbit wheels, fails here.
TEST(Improve, SymmetricCompletionShrinksTheStart) {
    const std::atomic<bool> never{false};
    for (const wheel::CoverParameters& p : std::vector<wheel::CoverParameters>{{6, 16, 6, 4}, {6, 18, 6, 4}}) {
        SCOPED_TRACE(std::to_string(p.played) + " played");
        wheel::ImproveOptions options;
        options.kind = wheel::SearchKind::symmetric;
        options.threads = 1;
        options.seed = 7;
        options.steps = 30000;
        options.seconds = 600;
        options.constructions = false;
        const auto start = wheel::makeWheel(p);
        const auto tickets = wheel::improveWheel(p, start, options, never);
        EXPECT_LT(tickets.size(), start.size());
        EXPECT_TRUE(holesByPairs(p, tickets).empty());
        const auto [orbits, singles] = splitByOrbits(tickets, p.played, p.played / 2);
        EXPECT_FALSE(singles.empty());
        EXPECT_FALSE(holesByPairs(p, orbits).empty());
    }
}

} // namespace
