// Two wheels compared: what compares for how alike they are, every
// guarantee of either checked on both (holes against a pair-by-pair count),
// the tables and a draw's chances only where they mean the same thing, and
// a stop that ends the work.

#include "wheels/cover/cover.h"
#include "wheels/cover/keys.h"
#include "wheels/player/analysis/chances.h"
#include "wheels/player/analysis/comparison.h"
#include "wheels/player/games/game.h"

#include "oracles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <vector>

namespace {

using wheel::ComparedWheel;
using wheel::Guarantee;
using wheel::TicketMask;
using wheel::WheelsAlike;

// Handed out by reference because compared() stores the address of the game it is given, so that
// game has to outlive the ComparedWheel.
const wheel::Game& loto649() { return *wheel::gameByKey("6/49"); }

// Position i of the wheel stands for first + i, so numbersFrom(20, 12) is 20..31. A count of zero
// would give the empty list that below means positions only.
std::vector<int> numbersFrom(int first, int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Packs one side of a comparison. `keys` is a mask of positions, bit i for the i-th number, and 0
// stands for a wheel without keys. The game goes in as a pointer, so callers pass one that stays
// alive through the comparison.
ComparedWheel compared(const wheel::Game& game, const wheel::CoverParameters& p, const std::vector<TicketMask>& tickets,
                       const std::vector<int>& numbers, TicketMask keys = 0) {
    return {&game, p, keys, tickets, numbers, {}};
}

TEST(Comparison, WhatComparesFollowsHowAlikeTheWheelsAre) {
    const wheel::CoverParameters twelve{6, 12, 6, 4}, ten{6, 10, 6, 4}, fiveForty{5, 12, 6, 4};
    const auto a = wheel::makeWheel(twelve), b = wheel::makeWheel(ten), c = wheel::makeWheel(fiveForty);
    // The same wheel is given three kinds of numbers: 1..12, the disjoint 20..31, and none at all,
    // which leaves only its positions.
    const std::vector<int> mine = numbersFrom(1, 12), others = numbersFrom(20, 12), none;
    struct Case {
        ComparedWheel second;
        WheelsAlike alike;
    };
    const ComparedWheel first = compared(loto649(), twelve, a, mine);
    // Each case departs from `first` in one more respect. The last one also plays the numbers
    // 1..12, and still has to come out as otherGame: the game is decided before the count or the
    // numbers are looked at.
    for (const Case& k : {Case{compared(loto649(), twelve, a, mine), WheelsAlike::sameNumbers},
                          Case{compared(loto649(), twelve, a, others), WheelsAlike::samePositions},
                          Case{compared(loto649(), twelve, a, none), WheelsAlike::samePositions},
                          Case{compared(loto649(), ten, b, numbersFrom(1, 10)), WheelsAlike::otherCount},
                          Case{compared(*wheel::gameByKey("5/40"), fiveForty, c, mine), WheelsAlike::otherGame}}) {
        const wheel::WheelComparison comparison = wheel::compareWheels(first, k.second);
        EXPECT_EQ(comparison.alike, k.alike);
        EXPECT_FALSE(comparison.stopped);
        // Tables need the same game and the same count, since a row is for k numbers drawn out of
        // those played, and k of 10 is not k of 12. The chances of a draw need only the same game,
        // so the otherCount case has perDraw but no table rows.
        const bool tables = k.alike == WheelsAlike::sameNumbers || k.alike == WheelsAlike::samePositions;
        for (const wheel::WheelFigures& figures : comparison.wheels) {
            EXPECT_EQ(figures.table.rows.empty(), !tables);
            EXPECT_EQ(figures.perDraw.empty(), k.alike == WheelsAlike::otherGame);
        }
        if (k.alike != WheelsAlike::otherGame) {
            // The second's chances are its own, over its own numbers.
            EXPECT_EQ(comparison.wheels[1].perDraw,
                      wheel::winChances(*k.second.game, k.second.parameters.played, k.second.tickets).perDraw);
        }
    }
    // Positions only on both sides: the same positions.
    EXPECT_EQ(wheel::howAlike(compared(loto649(), twelve, a, none), compared(loto649(), twelve, a, none)),
              WheelsAlike::sameNumbers);
}

// Checks the merged list of guarantees first, then each verdict against the oracle's plain count,
// and then the cases in which a guarantee cannot be asked of one side.
TEST(Comparison, EveryGuaranteeOfEitherIsCheckedOnBoth) {
    // A: "4 daca 6" and "3 daca 4" over 12; B: the greedy "5 daca 6", and a key wheel.
    wheel::CoverParameters pa{6, 12, 6, 4};
    // A Guarantee is written condition first, prize second, the reverse of the spoken form: {4, 3}
    // is "3 daca 4".
    pa.also = {{4, 3}};
    const auto a = wheel::makeWheel(pa);
    const wheel::CoverParameters pb{6, 12, 6, 5};
    const auto b = wheel::makeWheel(pb);
    const std::vector<int> numbers = numbersFrom(1, 12);
    const wheel::WheelComparison ab = wheel::compareWheels(compared(loto649(), pa, a, numbers), compared(loto649(), pb, b, numbers));
    // The order matters to the loop below, which goes by index: the first wheel's main guarantee,
    // then its further ones, then what the second wheel adds.
    ASSERT_EQ(ab.guarantees, (std::vector<Guarantee>{{6, 4}, {4, 3}, {6, 5}}));
    // One row for each side, one column for each entry of ab.guarantees. B promises only the
    // third, though it also fulfils the first.
    const std::vector<std::vector<bool>> own = {{true, true, false}, {false, false, true}};
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& tickets = side == 0 ? a : b;
        ASSERT_EQ(ab.wheels[side].guarantees.size(), 3u);
        for (std::size_t g = 0; g < 3; ++g) {
            // A verdict is tested for being checked before its holes are read, because a count of
            // holes says nothing about a guarantee that was not tried.
            const wheel::GuaranteeVerdict& verdict = ab.wheels[side].guarantees[g];
            EXPECT_EQ(verdict.own, own[side][g]);
            ASSERT_TRUE(verdict.checked);
            const wheel::CoverParameters asked{6, 12, ab.guarantees[g].condition, ab.guarantees[g].prize};
            EXPECT_EQ(verdict.holes, static_cast<std::int64_t>(oracle::holesByPairs(asked, tickets).size()))
                << "side " << side << " " << oracle::cellText(asked);
            // The targets are all sets of `condition` positions out of 12: 924 for a condition of
            // 6 and 495 for a condition of 4.
            EXPECT_EQ(verdict.targets, static_cast<std::int64_t>(oracle::allSets(12, asked.condition).size()));
        }
    }
    // A holds its own and not B's 5 daca 6; B's "5 daca 6" implies "4 daca 6" but not "3 daca 4".
    EXPECT_EQ(ab.wheels[0].guarantees[0].holes, 0);
    // The loop has only shown agreement with the oracle, which zeros on both sides would satisfy
    // as well. These lines pin the signs: A really has holes for {6, 5}, while B has none for {6,
    // 4}, as a ticket with five matches also has four.
    EXPECT_GT(ab.wheels[0].guarantees[2].holes, 0);
    EXPECT_EQ(ab.wheels[1].guarantees[0].holes, 0);

    // What cannot be asked of a wheel is said, not checked: a condition
    // above its numbers, or with its keys.
    const wheel::CoverParameters small{6, 7, 6, 5};
    const auto seven = wheel::makeWheel(small);
    wheel::CoverParameters wide{6, 12, 6, 4};
    wide.also = {};
    // Bits 0 to 2, so with `numbers` running from 1 the keys are 1, 2 and 3.
    const TicketMask keys = 0b111;
    const auto keyed = wheel::makeKeyWheel(wide, keys);
    wheel::CoverParameters twoIfThree{6, 12, 3, 2};
    const auto c = wheel::makeWheel(twoIfThree);
    const wheel::WheelComparison kc =
        wheel::compareWheels(compared(loto649(), wide, keyed, numbers, keys), compared(loto649(), twoIfThree, c, numbers));
    ASSERT_EQ(kc.guarantees, (std::vector<Guarantee>{{6, 4}, {3, 2}}));
    EXPECT_TRUE(kc.wheels[0].guarantees[0].checked);
    EXPECT_EQ(kc.wheels[0].guarantees[0].holes, 0);
    // Three keys are as many as the condition of "2 daca 3": keyError says no.
    EXPECT_FALSE(wheel::keyError(wheel::withOnly(wide, {3, 2}), keys).empty());
    // The refusal shows as an unchecked verdict for this side alone. The wheel without keys is
    // still checked for the other's {6, 4}.
    EXPECT_FALSE(kc.wheels[0].guarantees[1].checked);
    EXPECT_TRUE(kc.wheels[1].guarantees[0].checked);
    // The two sides play 7 and 12 numbers. A guarantee is asked of each wheel over its own count,
    // and a condition of 6 still fits into 7.
    const wheel::WheelComparison sc = wheel::compareWheels(compared(loto649(), small, seven, numbersFrom(1, 7)),
                                                           compared(loto649(), wide, keyed, numbers, keys));
    EXPECT_EQ(sc.alike, WheelsAlike::otherCount);
    ASSERT_EQ(sc.guarantees, (std::vector<Guarantee>{{6, 5}, {6, 4}}));
    EXPECT_TRUE(sc.wheels[0].guarantees[1].checked); // 4 daca 6 over 7 numbers
    // A 5/40 wheel asked "4 daca 6" of Loto Joker, which draws five.
    const wheel::CoverParameters joker{5, 12, 5, 4};
    const auto j = wheel::makeWheel(joker);
    const wheel::CoverParameters forty{5, 12, 6, 4};
    const auto f = wheel::makeWheel(forty);
    const wheel::WheelComparison jf = wheel::compareWheels(compared(*wheel::gameByKey("joker"), joker, j, numbers),
                                                           compared(*wheel::gameByKey("5/40"), forty, f, numbers));
    EXPECT_EQ(jf.alike, WheelsAlike::otherGame);
    ASSERT_EQ(jf.guarantees, (std::vector<Guarantee>{{5, 4}, {6, 4}}));
    EXPECT_FALSE(jf.wheels[0].guarantees[1].checked);
    // The other direction works: a condition of five is within what a 5/40 draw gives, so {5, 4}
    // is checked there.
    EXPECT_TRUE(jf.wheels[1].guarantees[0].checked);
}

TEST(Comparison, StopsWhenAskedAndTellsItsProgress) {
    const wheel::CoverParameters p{6, 20, 6, 4};
    const auto tickets = wheel::makeWheel(p);
    const std::vector<int> numbers = numbersFrom(1, 20);
    std::vector<double> heard;
    // The null stop flag lets the work run to its end. Progress is one scale over both wheels: if
    // it started again at 0 for the second, the list heard would not be sorted.
    const auto whole = wheel::compareWheels(compared(loto649(), p, tickets, numbers), compared(loto649(), p, tickets, numbers),
                                            nullptr, [&](double done) { heard.push_back(done); });
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_DOUBLE_EQ(heard.back(), 1.0);
    // One row for each count of the player's numbers drawn, 0 to 6.
    EXPECT_EQ(whole.wheels[0].table.rows.size(), 7u);
    // Raised before the call, so the result does not depend on timing.
    const std::atomic<bool> stop{true};
    const auto stopped = wheel::compareWheels(compared(loto649(), p, tickets, numbers), compared(loto649(), p, tickets, numbers), &stop);
    EXPECT_TRUE(stopped.stopped);
}

} // namespace
