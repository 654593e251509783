// The improving search as a whole: it ends promptly on time and on a stop
// in every phase, and what it keeps covers every guarantee its own implies.

#include "oracles.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/improve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using oracle::allSets;
using oracle::holesByPairs;

double secondsSince(std::chrono::steady_clock::time_point begun) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

TEST(Improve, TimeAndStopEndEveryPhasePromptly) {
    const std::atomic<bool> never{false};
    // Counting the covers of a huge start: 593,775 tickets, each covering
    // 459,179 targets, would take hours.
    {
        wheel::ImproveOptions options;
        options.seconds = 1;
        options.constructions = false;
        const auto begun = std::chrono::steady_clock::now();
        const auto best = wheel::improveWheel({6, 30, 6, 1}, allSets(30, 6), options, never);
        EXPECT_LT(secondsSince(begun), 10.0);
        EXPECT_EQ(best.size(), 593'775u);
    }
    // The same with the wheels built from smaller ones first, whose cover of
    // splits has many cheap pieces to choose from here.
    {
        wheel::ImproveOptions options;
        options.seconds = 1;
        const auto begun = std::chrono::steady_clock::now();
        const auto best = wheel::improveWheel({6, 30, 6, 1}, allSets(30, 6), options, never);
        EXPECT_LT(secondsSince(begun), 10.0);
        EXPECT_EQ(wheel::checkGuarantee({6, 30, 6, 1}, best, 0).holes, 0);
    }
    // Dropping from all 18,564 tickets of 18 down to a "1 if 6" wheel: a
    // drop once rescanned every ticket's neighbourhood (6 minutes in all).
    // A stop request, here from another thread.
    {
        std::atomic<bool> stop{false};
        wheel::ImproveOptions options;
        options.seconds = 600;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stop.store(true);
        });
        const auto begun = std::chrono::steady_clock::now();
        const auto best = wheel::improveWheel({6, 18, 6, 1}, allSets(18, 6), options, stop);
        stopper.join();
        EXPECT_LT(secondsSince(begun), 10.0);
        EXPECT_TRUE(holesByPairs({6, 18, 6, 1}, best).empty());
    }
    // The swaps themselves, two searches at once; and the orbits completing
    // the circles of 6/26, which come before any search there.
    struct Stopped {
        wheel::CoverParameters p;
        int threads;
        int afterMilliseconds;
    };
    for (const Stopped& run : {Stopped{{6, 24, 6, 4}, std::min(2, wheel::maxUsefulThreads()), 500},
                               Stopped{{6, 26, 6, 4}, 1, 1500}}) {
        SCOPED_TRACE(std::to_string(run.p.played) + " played");
        std::atomic<bool> stop{false};
        wheel::ImproveOptions options;
        options.seconds = 600;
        options.threads = run.threads;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(run.afterMilliseconds));
            stop.store(true);
        });
        const auto begun = std::chrono::steady_clock::now();
        const auto best = wheel::improveWheel(run.p, wheel::makeWheel(run.p), options, stop);
        stopper.join();
        EXPECT_LT(secondsSince(begun), 10.0);
        EXPECT_EQ(wheel::checkGuarantee(run.p, best, 0).holes, 0);
    }
}

// What essentialGuarantees leaves out must hold for every wheel meeting the
// rest: checked pair by pair on greedy and improved wheels of small cases.
TEST(Guarantees, AnImpliedGuaranteeHoldsOnEveryWheelOfTheStrongerOne) {
    std::atomic<bool> never{false};
    int pairsChecked = 0;
    for (int played = 7; played <= 10; ++played) {
        for (int drawn = 5; drawn <= 6; ++drawn) {
            for (int m = 1; m <= 6; ++m) {
                for (int t = 1; t <= std::min(m, drawn); ++t) {
                    const wheel::CoverParameters strong{drawn, played, m, t};
                    const auto greedy = wheel::makeWheel(strong);
                    wheel::ImproveOptions options;
                    options.steps = 300;
                    const auto improved = wheel::improveWheel(strong, greedy, options, never);
                    for (int m2 = 1; m2 <= 6; ++m2) {
                        for (int t2 = 1; t2 <= std::min(m2, drawn); ++t2) {
                            if (!wheel::implies({m, t}, {m2, t2})) {
                                continue;
                            }
                            ++pairsChecked;
                            for (const auto* tickets : {&greedy, &improved}) {
                                ASSERT_TRUE(holesByPairs({drawn, played, m2, t2}, *tickets).empty())
                                    << drawn << "/" << played << ": " << t << " if " << m << " gives " << t2
                                    << " if " << m2;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(pairsChecked, 100);
}
} // namespace
