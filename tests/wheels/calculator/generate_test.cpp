#include "recording_view.h"
#include "reference.h"
#include "wheels/calculator/wheel.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>

namespace {

using Positions = std::vector<int>;

std::string textOf(const Positions& positions) {
    std::string text;
    for (int position : positions) {
        text += std::to_string(position) + " ";
    }
    return text;
}

struct Run {
    std::unique_ptr<wheel::WheelState> state = std::make_unique<wheel::WheelState>();
    RecordingView view;
};

std::unique_ptr<Run> calculate(int drawn, int played, int prize, bool reference = false) {
    auto run = std::make_unique<Run>();
    run->view.edits = {std::to_string(drawn), std::to_string(played), std::to_string(drawn),
                       std::to_string(prize), "", ""};
    wheel::validateParameters(*run->state, run->view);
    run->view.calls.clear();
    run->view.progress.clear();
    if (reference) {
        wheel::generateWheelReference(*run->state, run->view);
    } else {
        wheel::generateWheel(*run->state, run->view);
    }
    return run;
}

struct KnownWheel {
    int drawn, played, prize;
    int candidates;
    std::vector<Positions> tickets; // empty: check only the count below
    std::vector<int> passProgress;  // after each pass, before the final 0
    int ticketCount;
};

TEST(GenerateWheel, BuildsTheKnownWheels) {
    const std::vector<KnownWheel> wheels = {
        {6, 12, 4, 924,
         {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}, {2, 3, 4, 7, 8, 12}, {5, 6, 9, 10, 11, 12},
          {2, 3, 4, 9, 10, 11}, {1, 5, 6, 7, 8, 12}},
         {28, 57, 73, 90, 95, 100}, 6},
        {6, 8, 5, 28,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 8}, {1, 2, 5, 6, 7, 8}, {3, 4, 5, 6, 7, 8}},
         {46, 79, 96, 100}, 4},
        {6, 12, 3, 924, {{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}}, {72, 100}, 2},
        {5, 10, 3, 252, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, {50, 100}, 2},
        {5, 8, 3, 56, {{1, 2, 3, 4, 5}, {1, 2, 6, 7, 8}}, {82, 100}, 2},
        // played = drawn: one candidate, which no other covers.
        {6, 6, 4, 1, {{1, 2, 3, 4, 5, 6}}, {100}, 1},
        {5, 5, 5, 1, {{1, 2, 3, 4, 5}}, {100}, 1},
        // prize 0 or less: the first candidate covers all.
        {6, 12, 0, 924, {{1, 2, 3, 4, 5, 6}}, {100}, 1},
        {5, 30, -3, 142506, {{1, 2, 3, 4, 5}}, {100}, 1},
        // prize = drawn: nothing covers another, every candidate is a ticket in one pass.
        {6, 8, 6, 28, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}}, {100}, 28},
    };
    for (const auto& known : wheels) {
        SCOPED_TRACE(std::to_string(known.drawn) + "/" + std::to_string(known.played) + "/" +
                     std::to_string(known.prize));
        const auto run = calculate(known.drawn, known.played, known.prize);
        const auto& view = run->view;
        EXPECT_EQ(view.edits[4], std::to_string(known.candidates));
        EXPECT_EQ(view.edits[5], std::to_string(known.ticketCount));
        EXPECT_EQ(run->state->ticketCount, known.ticketCount);
        ASSERT_GE(view.lines.size(), known.tickets.size());
        for (std::size_t i = 0; i < known.tickets.size(); ++i) {
            EXPECT_EQ(view.lines[i], textOf(known.tickets[i])) << "ticket " << i + 1;
        }
        std::vector<int> expectedProgress = {0};
        expectedProgress.insert(expectedProgress.end(), known.passProgress.begin(),
                                known.passProgress.end());
        expectedProgress.push_back(0);
        EXPECT_EQ(view.progress, expectedProgress);
    }
}

TEST(GenerateWheel, CallsTheViewInOrder) {
    const auto run = calculate(6, 8, 5);
    const std::vector<std::string> expected = {
        "progress 0",          "clear",      "edit5 28",
        "line 1 2 3 4 5 6 ",   "progress 46", "line 1 2 3 4 7 8 ",
        "progress 79",         "line 1 2 5 6 7 8 ", "progress 96",
        "line 3 4 5 6 7 8 ",   "progress 100", "progress 0",
        "edit6 4",
    };
    EXPECT_EQ(run->view.calls, expected);
}

TEST(GenerateWheel, SecondCalculateReplacesTheFirstWheel) {
    auto run = calculate(6, 12, 4);
    run->view.edits = {"5", "10", "5", "3", "x", "y"};
    wheel::validateParameters(*run->state, run->view);
    wheel::generateWheel(*run->state, run->view);
    EXPECT_EQ(run->view.lines, (std::vector<std::string>{"1 2 3 4 5 ", "6 7 8 9 10 "}));
    EXPECT_EQ(run->view.edits[4], "252");
    EXPECT_EQ(run->view.edits[5], "2");
    EXPECT_EQ(run->state->ticketCount, 2);
    EXPECT_EQ(run->state->tickets[1], 0x1Fu);
    EXPECT_EQ(run->state->tickets[2], 0x3E0u);
}

// Every combination of drawn 5 and 6, played drawn..16 and prize -1..drawn:
// the fast engine must make exactly the calls of the plain greedy.
class AgreesWithReference : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(AgreesWithReference, SameCallsSameTickets) {
    const auto [drawn, prize] = GetParam();
    for (int played = drawn; played <= 16; ++played) {
        SCOPED_TRACE(std::to_string(drawn) + "/" + std::to_string(played) + "/" +
                     std::to_string(prize));
        const auto fast = calculate(drawn, played, prize);
        const auto slow = calculate(drawn, played, prize, true);
        ASSERT_EQ(fast->view.calls, slow->view.calls);
        ASSERT_EQ(fast->state->ticketCount, slow->state->ticketCount);
        for (int i = 1; i <= fast->state->ticketCount; ++i) {
            ASSERT_EQ(fast->state->tickets[i], slow->state->tickets[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drawn5, AgreesWithReference,
                         testing::Combine(testing::Values(5), testing::Range(-1, 6)));
INSTANTIATE_TEST_SUITE_P(Drawn6, AgreesWithReference,
                         testing::Combine(testing::Values(6), testing::Range(-1, 7)));

// Checks the wheel's guarantee without the engine's machinery: every drawn-set
// of 1..played, listed lexicographically, holds `prize` positions of a ticket,
// found through the prize-sets that the tickets contain.
void expectGuarantee(const wheel::WheelState& state) {
    const int drawn = state.drawn, played = state.played, prize = state.prize;
    ASSERT_GE(state.ticketCount, 1);
    std::unordered_set<std::uint32_t> ticketSet;
    for (int i = 1; i <= state.ticketCount; ++i) {
        const std::uint32_t ticket = state.tickets[i];
        ASSERT_EQ(wheel::popCount(ticket), drawn);
        ASSERT_EQ(ticket >> played, 0u);
        ASSERT_TRUE(ticketSet.insert(ticket).second) << "repeated ticket " << i;
    }
    if (prize <= 0) {
        return; // any ticket shares at least 0 positions with any draw
    }
    std::unordered_set<std::uint32_t> covered; // prize-sets inside some ticket
    std::function<void(std::uint32_t, std::uint32_t, int, int)> subsets =
        [&](std::uint32_t from, std::uint32_t chosen, int lowest, int left) {
            if (left == 0) {
                covered.insert(chosen);
                return;
            }
            for (int bit = lowest; bit < 32; ++bit) {
                if (from & (1u << bit)) {
                    subsets(from, chosen | (1u << bit), bit + 1, left - 1);
                }
            }
        };
    for (std::uint32_t ticket : ticketSet) {
        subsets(ticket, 0, 0, prize);
    }
    long draws = 0;
    long uncovered = 0;
    std::uint32_t firstUncovered = 0;
    std::function<bool(std::uint32_t, std::uint32_t, int, int)> anyCovered =
        [&](std::uint32_t from, std::uint32_t chosen, int lowest, int left) {
            if (left == 0) {
                return covered.count(chosen) > 0;
            }
            for (int bit = lowest; bit < 32; ++bit) {
                if ((from & (1u << bit)) && anyCovered(from, chosen | (1u << bit), bit + 1, left - 1)) {
                    return true;
                }
            }
            return false;
        };
    std::function<void(std::uint32_t, int, int)> eachDraw = [&](std::uint32_t draw, int next,
                                                                 int left) {
        if (left == 0) {
            ++draws;
            if (!anyCovered(draw, 0, 0, prize) && uncovered++ == 0) {
                firstUncovered = draw;
            }
            return;
        }
        for (int position = next; position <= played - left + 1; ++position) {
            eachDraw(draw | (1u << (position - 1)), position + 1, left - 1);
        }
    };
    eachDraw(0, 1, drawn);
    if (uncovered > 0) {
        ADD_FAILURE() << uncovered << " draws not covered, the first: "
                      << wheel::ticketText(firstUncovered);
    }
    long expectedDraws = 1;
    for (int i = 0; i < drawn; ++i) {
        expectedDraws = expectedDraws * (played - i) / (i + 1);
    }
    EXPECT_EQ(draws, expectedDraws);
}

struct Size {
    int drawn, played, prize;
};

TEST(GenerateWheel, LargeWheelsKeepTheirGuarantee) {
    const std::vector<Size> sizes = {
        {6, 30, 1}, {6, 30, 2}, {6, 30, 3}, {6, 30, 4}, {6, 30, 5}, {6, 24, 4},
        {6, 21, 5}, {5, 30, 2}, {5, 30, 3}, {5, 30, 4}, {5, 27, 3}, {5, 22, 4},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.drawn) + "/" + std::to_string(size.played) + "/" +
                     std::to_string(size.prize));
        const auto run = calculate(size.drawn, size.played, size.prize);
        expectGuarantee(*run->state);
        EXPECT_EQ(run->view.lines.size(), static_cast<std::size_t>(run->state->ticketCount));
        EXPECT_EQ(run->view.progress.back(), 0);
        EXPECT_EQ(run->view.progress[run->view.progress.size() - 2], 100);
        EXPECT_TRUE(std::is_sorted(run->view.progress.begin() + 1, run->view.progress.end() - 1));
    }
}

TEST(GenerateWheel, VerifierCatchesAWheelMissingATicket) {
    auto run = calculate(6, 12, 4);
    --run->state->ticketCount;
    EXPECT_NONFATAL_FAILURE(expectGuarantee(*run->state), "draws not covered");
}

} // namespace

namespace {

// FNV-1a over the list lines, in order.
std::uint64_t fingerprint(const std::vector<std::string>& lines) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const auto& line : lines) {
        for (unsigned char character : line + "\n") {
            hash = (hash ^ character) * 1099511628211ull;
        }
    }
    return hash;
}

// Wheels beyond the plain greedy's reach, pinned by the fingerprint of their
// ticket order. The values were taken with the kind-of-candidate shortcut
// switched off and on, which gave the same files.
TEST(GenerateWheel, LargeWheelsKeepTheirTicketOrder) {
    const struct {
        int drawn, played, prize;
        int tickets;
        std::uint64_t fingerprint;
    } wheels[] = {
        {6, 30, 3, 66, 13654970901421388099ull},
        {6, 25, 4, 284, 7136362962986276720ull},
        {5, 30, 4, 3269, 17803274242167877769ull},
    };
    for (const auto& known : wheels) {
        SCOPED_TRACE(std::to_string(known.drawn) + "/" + std::to_string(known.played) + "/" +
                     std::to_string(known.prize));
        const auto run = calculate(known.drawn, known.played, known.prize);
        EXPECT_EQ(run->state->ticketCount, known.tickets);
        EXPECT_EQ(fingerprint(run->view.lines), known.fingerprint);
    }
}

} // namespace

namespace {

// Every wheel of the table (played drawn..30, condition = drawn), pinned by
// one fingerprint of all its calls per (drawn, prize): list lines, progress
// after each pass and edit boxes. The values were taken from the previous
// engine (colex buckets without kinds), and this one gives them unchanged.
TEST(GenerateWheel, EveryWheelOfTheTableKeepsItsCalls) {
    const struct {
        int drawn, prize;
        std::uint64_t fingerprint;
    } groups[] = {
        {5, 1, 15626393025665538389ull}, {5, 2, 3580339670334767766ull},
        {5, 3, 7144184535059450446ull},  {5, 4, 14415865597028056691ull},
        {6, 1, 7967672195206765076ull},  {6, 2, 8832001742466189327ull},
        {6, 3, 2811328928321727514ull},  {6, 4, 15158701194329823558ull},
        {6, 5, 12582396007584998254ull},
    };
    for (const auto& group : groups) {
        std::vector<std::string> calls;
        for (int played = group.drawn; played <= 30; ++played) {
            const auto run = calculate(group.drawn, played, group.prize);
            calls.insert(calls.end(), run->view.calls.begin(), run->view.calls.end());
        }
        EXPECT_EQ(fingerprint(calls), group.fingerprint) << group.drawn << "/../" << group.prize;
    }
}

} // namespace
