/*
 * Compares two wheels by asking both the same questions. The guarantees of the two are first
 * merged into one list; then each wheel in turn has its guarantees checked, its chances per draw
 * worked out and its prize table built, as far as howAlike lets these compare. A stop request ends
 * the work early with what has been filled in so far, marked as stopped.
 */
#include "wheels/player/analysis/comparison.h"

#include "wheels/cover/guarantee.h"
#include "wheels/cover/keys.h"
#include "wheels/player/analysis/chances.h"

#include <algorithm>
#include <cassert>

namespace wheel {
namespace {

// Whether `guarantee` can be asked of `wheel`: within its numbers, its
// game's draw and its tickets, and with its keys.
bool askable(const ComparedWheel& wheel, Guarantee guarantee) {
    // The upper limit is the game's draw, not the ticket: with 6 drawn and tickets of 5, condition
    // 6 passes with prize 5 but not with prize 6, since min(6, 5) = 5.
    if (guarantee.condition < 1 || guarantee.condition > wheel.game->drawn ||
        guarantee.condition > wheel.parameters.played || guarantee.prize < 1 ||
        guarantee.prize > std::min(guarantee.condition, wheel.game->ticketSize)) {
        return false;
    }
    // keyError wants a wheel with a single guarantee, hence withOnly.
    return wheel.keys == 0 || keyError(withOnly(wheel.parameters, guarantee), wheel.keys).empty();
}

bool stopRequested(const std::atomic<bool>* stop) { return stop != nullptr && stop->load(std::memory_order_relaxed); }

} // namespace

WheelsAlike howAlike(const ComparedWheel& first, const ComparedWheel& second) {
    // Games are compared by address, so both wheels must point to the same Game object to count as
    // one game.
    if (first.game != second.game) {
        return WheelsAlike::otherGame;
    }
    if (first.parameters.played != second.parameters.played) {
        return WheelsAlike::otherCount;
    }
    // Two empty lists are equal, giving sameNumbers; one empty list gives samePositions. The
    // comparison goes in order, so it relies on both lists being ascending.
    return std::ranges::equal(first.numbers, second.numbers) ? WheelsAlike::sameNumbers : WheelsAlike::samePositions;
}

WheelComparison compareWheels(const ComparedWheel& first, const ComparedWheel& second, const std::atomic<bool>* stop,
                              const std::function<void(double)>& progress) {
    assert(first.game != nullptr && second.game != nullptr);
    WheelComparison comparison;
    comparison.alike = howAlike(first, second);
    for (const ComparedWheel* wheel : {&first, &second}) {
        for (const Guarantee g : guaranteesOf(wheel->parameters)) {
            if (std::find(comparison.guarantees.begin(), comparison.guarantees.end(), g) == comparison.guarantees.end()) {
                comparison.guarantees.push_back(g);
            }
        }
    }
    const bool tables =
        comparison.alike == WheelsAlike::sameNumbers || comparison.alike == WheelsAlike::samePositions;
    // Each wheel is half the work: its checks a tenth of its half, its table the rest.
    const auto report = [&](std::size_t side, double done) {
        if (progress) {
            // For example, the second wheel with its checks done reports (1 + 0.1) / 2 = 0.55.
            progress((static_cast<double>(side) + done) / 2);
        }
    };
    for (std::size_t side = 0; side < 2; ++side) {
        const ComparedWheel& wheel = side == 0 ? first : second;
        WheelFigures& figures = comparison.wheels[side];
        const std::vector<Guarantee> own = guaranteesOf(wheel.parameters);
        for (const Guarantee g : comparison.guarantees) {
            if (stopRequested(stop)) {
                comparison.stopped = true;
                return comparison;
            }
            GuaranteeVerdict verdict;
            verdict.own = std::find(own.begin(), own.end(), g) != own.end();
            verdict.checked = askable(wheel, g);
            if (verdict.checked) {
                const GuaranteeReport checked = checkKeyGuarantee(withOnly(wheel.parameters, g), wheel.keys, wheel.tickets, 0);
                verdict.targets = checked.targets;
                verdict.holes = checked.holes;
            }
            // Added even when unchecked, so that verdicts keep the indexes of
            // comparison.guarantees; its 0 holes then prove nothing.
            figures.guarantees.push_back(verdict);
        }
        if (comparison.alike != WheelsAlike::otherGame) {
            figures.perDraw = winChances(*wheel.game, wheel.parameters.played, wheel.tickets, wheel.jokers).perDraw;
        }
        report(side, 0.1);
        if (tables) {
            figures.table = prizeTable(*wheel.game, wheel.parameters.played, wheel.tickets, stop,
                                       [&](double done) { report(side, 0.1 + 0.9 * done); }, wheel.jokers);
            if (figures.table.stopped) {
                comparison.stopped = true;
                return comparison;
            }
        }
        report(side, 1);
    }
    return comparison;
}

} // namespace wheel
