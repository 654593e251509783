// The search's own tests: the wheels of step-limited single-thread runs
// pinned ticket for ticket, and the stop honoured inside annealing.

#include "oracles.h"
#include "wheels/core/combinatorics.h"
#include "wheels/cover/guarantee.h"
#include "wheels/cover/keys.h"
#include "wheels/search/anneal.h"
#include "wheels/search/improve.h"
#include "wheels/search/keysearch.h"
#include "wheels/search/orbitcover.h"
#include "wheels/search/plane.h"
#include "wheels/search/subsetsearch.h"
#include "wheels/search/tuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using oracle::cellText;
using wheel::TicketMask;

// FNV-1a over the tickets in order: equal for equal wheels, ticket for ticket.
std::uint64_t fingerprint(const std::vector<TicketMask>& tickets) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const TicketMask ticket : tickets) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (ticket >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// Independent of checkGuarantee: every target against every ticket, by
// counting shared positions (one guarantee).
std::int64_t holesByPairs(const wheel::CoverParameters& p, const std::vector<TicketMask>& tickets) {
    std::int64_t holes = 0;
    for (TicketMask target = (1u << p.condition) - 1; target < (1u << p.played); target = wheel::nextCombination(target)) {
        holes += std::none_of(tickets.begin(), tickets.end(),
                              [&](TicketMask t) { return std::popcount(t & target) >= p.prize; });
    }
    return holes;
}

} // namespace

// A fixed seed, one thread and a step limit make one run: these wheels are
// those the search gave when its parts were last rewritten, ticket for
// ticket, over the flat and symmetric searches (completions by single
// tickets included), the searches over t-subsets (weighted and tabu), the
// wheels built from smaller ones, the circles with their orbits, key wheels,
// several guarantees and 5/40's conditions above the ticket. A change that
// alters any move of the search shows here; one that only reorganises it
// does not.
TEST(SearchRuns, AFixedSeedAndStepLimitGiveTheSameWheelTicketForTicket) {
    struct Case {
        wheel::CoverParameters p;
        wheel::SearchKind kind;
        std::uint32_t seed;
        std::uint64_t steps;
        bool constructions;
        TicketMask keys;
        std::size_t size;
        std::uint64_t hash;
    };
    using wheel::SearchKind;
    const std::vector<Case> cases{
        {{6, 15, 6, 4}, SearchKind::flat, 3, 20000, false, 0, 19, 12127248069171830600ull},
        {{5, 16, 6, 4}, SearchKind::flat, 2, 10000, false, 0, 71, 13089949148841408794ull},
        {{6, 14, 6, 4, {{4, 3}}}, SearchKind::flat, 1, 10000, false, 0, 15, 13867368346089760814ull},
        {{6, 18, 6, 4}, SearchKind::symmetric, 1, 10000, true, 0, 51, 16713035722173359709ull},
        {{6, 16, 6, 4}, SearchKind::symmetric, 5, 30000, false, 0, 28, 13995615410848802122ull},
        {{6, 20, 6, 4}, SearchKind::symmetric, 1, 12000, false, 0, 80, 15578811391143233800ull},
        {{6, 14, 6, 4, {{4, 3}}}, SearchKind::symmetric, 4, 10000, false, 0, 14, 14153900172481054517ull},
        {{6, 15, 6, 5}, SearchKind::symmetric, 1, 10000, false, 0, 172, 9563190318231198460ull},
        {{5, 16, 5, 3}, SearchKind::mixed, 7, 10000, true, 0, 14, 3483239172410632849ull},
        {{6, 16, 6, 4}, SearchKind::flat, 2, 10000, false, 0b11, 5, 6409370211530869827ull},
        {{6, 26, 6, 4}, SearchKind::flat, 3, 1000, true, 0, 258, 1969778245912302494ull},
        {{5, 17, 5, 4}, SearchKind::symmetric, 2, 3000, true, 0, 204, 9514654319324070781ull},
        {{6, 18, 5, 4}, SearchKind::subsets, 1, 4000, false, 0, 109, 2587162286333186915ull},
        {{5, 16, 5, 4}, SearchKind::subsets, 3, 4000, false, 0, 161, 4953887647434557860ull},
        {{5, 14, 6, 4}, SearchKind::tabu, 4, 3000, false, 0, 38, 13412220412055314890ull},
    };
    const std::atomic<bool> never{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(cellText(c.p) + ", seed " + std::to_string(c.seed));
        wheel::ImproveOptions options;
        options.kind = c.kind;
        options.threads = 1;
        options.seed = c.seed;
        options.steps = c.steps;
        options.seconds = 600;
        options.constructions = c.constructions;
        const auto start = wheel::makeKeyWheel(c.p, c.keys);
        const auto tickets = c.keys == 0 ? wheel::improveWheel(c.p, start, options, never)
                                         : wheel::improveKeyWheel(c.p, c.keys, start, options, never);
        EXPECT_EQ(tickets.size(), c.size);
        EXPECT_EQ(fingerprint(tickets), c.hash) << "{" << tickets.size() << ", " << fingerprint(tickets) << "ull}";
    }
}

// Annealing on its own and the orbits completing the circles, each with a
// seed: the same pinned wheels.
TEST(SearchRuns, AnnealingAndOrbitCompletionsGiveTheSameWheelTicketForTicket) {
    {
        const wheel::CoverParameters p{6, 18, 6, 4};
        wheel::Annealing annealing(p, wheel::makeWheel(p), 11);
        for (int cut = 0; cut < 6; ++cut) {
            annealing.dropTicket();
            for (int batch = 0; batch < 100 && !annealing.anneal(10'000, 0.15); ++batch) {
            }
        }
        EXPECT_EQ(annealing.tickets().size(), 57u);
        EXPECT_EQ(fingerprint(annealing.tickets()), 1727993466165165683ull) << fingerprint(annealing.tickets());
        EXPECT_EQ(annealing.moves(), 18831u);
    }
    const auto plane = wheel::inversivePlane(5, 17);
    ASSERT_TRUE(plane.has_value());
    struct Case {
        wheel::CoverParameters p;
        std::uint64_t steps;
        std::size_t size;
        std::uint64_t hash;
    };
    for (const Case& c : std::vector<Case>{{{5, 17, 5, 4}, 300, 220, 11582027230526240407ull},
                                           {{5, 17, 5, 4, {{3, 3}}}, 3000, 214, 17046750398182029905ull},
                                           {{5, 17, 6, 4, {{4, 3}}}, 3000, 68, 1552056184469430993ull}}) {
        SCOPED_TRACE(cellText(c.p));
        wheel::OrbitCoverOptions options;
        options.seed = 9;
        options.steps = c.steps;
        const auto tickets = wheel::completeByOrbits(c.p, plane->circles, options, 1'000'000, [] { return false; });
        EXPECT_EQ(tickets.size(), c.size);
        EXPECT_EQ(fingerprint(tickets), c.hash) << "{" << tickets.size() << ", " << fingerprint(tickets) << "ull}";
    }
}

// A stop asked for from another thread ends annealing's drop of a ticket,
// which walks every ticket's targets: on all 38,760 tickets of 20 positions
// one drop is a long walk, and the drops after it longer still. The stop
// ends the walk: dropTicket says so, and the wheel is as the last drop left
// it, its count of uncovered targets still that wheel's.
TEST(SearchStops, AStopEndsAnnealingsDropOfATicket) {
    const wheel::CoverParameters p{6, 20, 6, 4};
    std::vector<TicketMask> all;
    TicketMask ticket = (1u << 6) - 1;
    for (std::int64_t i = 0; i < wheel::choose(20, 6); ++i, ticket = wheel::nextCombination(ticket)) {
        all.push_back(ticket);
    }
    std::atomic<bool> stop{false};
    wheel::Annealing annealing(p, all, 1, [&] { return stop.load(); });
    ASSERT_TRUE(annealing.ready());
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop.store(true);
    });
    std::size_t dropped = 0;
    while (annealing.tickets().size() > 1 && annealing.dropTicket()) {
        ++dropped;
    }
    stopper.join();
    EXPECT_EQ(annealing.tickets().size(), all.size() - dropped);
    EXPECT_GT(annealing.tickets().size(), 1u) << "stopped, not run to the end";
    // Dropping from every ticket uncovers nothing for a long while.
    EXPECT_EQ(annealing.uncovered(), 0u);
    EXPECT_EQ(wheel::checkGuarantee(p, annealing.tickets(), 0).holes, 0);
}

// The whole search, two threads (one anneals what the other completes) on a
// large cell, stopped from another thread in whatever phase it is: it
// returns, with a wheel that holds the guarantee; its last report came
// after every search ended and counts their effort.
TEST(SearchStops, AStopEndsAMixedSearchOnALargeCellWithAValidWheel) {
    const wheel::CoverParameters p{6, 24, 6, 4};
    std::atomic<bool> stop{false};
    wheel::ImproveOptions options;
    options.seconds = 600;
    options.threads = std::min(2, wheel::maxUsefulThreads());
    options.constructions = false;
    const auto start = wheel::makeWheel(p);
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        stop.store(true);
    });
    wheel::SearchEffort last;
    const auto best = wheel::improveWheel(p, start, options, stop, [&](const wheel::ImproveProgress& now) { last = now.effort; });
    stopper.join();
    EXPECT_LE(best.size(), start.size());
    EXPECT_EQ(wheel::checkGuarantee(p, best, 0).holes, 0);
    EXPECT_GT(last.steps, 0u);
    EXPECT_EQ(last.searches, static_cast<std::uint64_t>(options.threads)) << "one search a thread, none restarted yet";
}

// The searches over t-subsets ("t if m", m > t), weighted and unweighted
// tabu, step-limited on one thread: the run repeats ticket for ticket,
// shrinks the greedy's wheel, and what it returns holds the guarantee by
// the exact check and by every target against every ticket. 5/40's
// condition above the ticket ("4 if 6" with tickets of 5) included.
TEST(SubsetSearch, AStepLimitedRunShrinksTheWheelTheSameWayTwiceAndHolds) {
    struct Case {
        wheel::CoverParameters p;
        wheel::SearchKind kind;
        std::uint32_t seed;
        std::uint64_t steps;
    };
    using wheel::SearchKind;
    const std::vector<Case> cases{
        {{6, 18, 5, 4}, SearchKind::subsets, 1, 4000},
        {{6, 18, 5, 4}, SearchKind::tabu, 2, 4000},
        {{5, 16, 5, 4}, SearchKind::subsets, 3, 4000},
        {{5, 14, 6, 4}, SearchKind::tabu, 4, 3000},
        {{6, 16, 6, 3}, SearchKind::subsets, 5, 3000},
    };
    const std::atomic<bool> never{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(cellText(c.p) + ", seed " + std::to_string(c.seed));
        ASSERT_TRUE(wheel::SubsetSearch::appliesTo(c.p));
        wheel::ImproveOptions options;
        options.kind = c.kind;
        options.threads = 1;
        options.seed = c.seed;
        options.steps = c.steps;
        options.seconds = 600;
        options.constructions = false;
        const auto start = wheel::makeWheel(c.p);
        wheel::SearchEffort effort;
        const auto first =
            wheel::improveWheel(c.p, start, options, never, [&](const wheel::ImproveProgress& now) { effort = now.effort; });
        const auto second = wheel::improveWheel(c.p, start, options, never);
        EXPECT_EQ(first, second);
        EXPECT_LT(first.size(), start.size());
        EXPECT_EQ(effort.steps, c.steps) << "the one search made every step it was allowed";
        EXPECT_EQ(wheel::checkGuarantee(c.p, first, 0).holes, 0);
        EXPECT_EQ(holesByPairs(c.p, first), 0);
    }
}

// The state behind the estimates is exact: driven below the start wheel
// (the shared best set lower, so it drops tickets) and then for a number of
// steps, the search's count of uncovered targets is the count of holes of
// its tickets, by the exact check and pair by pair.
TEST(SubsetSearch, ItsCountOfUncoveredTargetsIsTheWheelsHoles) {
    for (const bool weighted : {true, false}) {
        for (const wheel::CoverParameters& p : {wheel::CoverParameters{6, 17, 5, 4}, wheel::CoverParameters{5, 13, 6, 3}}) {
            SCOPED_TRACE(cellText(p) + (weighted ? ", weighted" : ", tabu"));
            const auto start = wheel::makeWheel(p);
            const std::atomic<bool> never{false};
            wheel::Shared shared;
            shared.best = start;
            shared.bestSize.store(start.size() - 4);
            for (const std::uint64_t steps : {0, 1, 50, 700}) {
                wheel::SubsetSearch search(p, start, 7, weighted);
                const wheel::Limits limits{never, shared, wheel::Clock::now() + std::chrono::hours(1), steps == 0 ? 1 : steps};
                ASSERT_TRUE(search.initialise(limits));
                EXPECT_EQ(search.uncovered(), 0u);
                if (steps > 0) {
                    search.run(shared, 1, limits);
                }
                EXPECT_EQ(static_cast<std::int64_t>(search.uncovered()), wheel::checkGuarantee(p, search.tickets(), 0).holes);
                EXPECT_EQ(static_cast<std::int64_t>(search.uncovered()), holesByPairs(p, search.tickets()));
            }
        }
    }
}

// Every tunable of the table is named in the design note, which says where
// each acts: a row added without a word there, or renamed, shows here.
TEST(Tunables, EveryOneIsNamedInTheDesignNote) {
    std::ifstream file(WHEEL_DESIGN_NOTE);
    ASSERT_TRUE(file) << WHEEL_DESIGN_NOTE;
    std::stringstream note;
    note << file.rdbuf();
    for (const wheel::tuning::Tunable& tunable : wheel::tuning::all) {
        EXPECT_TRUE(std::regex_search(note.str(), std::regex(std::string("`") + tunable.name + "\\b")))
            << tunable.name;
    }
}
