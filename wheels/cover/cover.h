#pragma once

// Wheels with an honest guarantee "prize if condition": every set of
// `condition` positions out of 1..played shares at least `prize` positions
// with some ticket of `drawn` positions. With condition = drawn this is the
// calculator's own wheel.

#include "wheels/calculator/wheel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace wheel {

// "prize if condition": every set of `condition` played positions shares at
// least `prize` positions with some ticket.
struct Guarantee {
    std::int32_t condition = 6; // 1..6
    std::int32_t prize = 4;     // 1..min(condition, ticket size)
    friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

struct CoverParameters {
    std::int32_t drawn = 6;     // positions on a ticket: 5 or 6
    std::int32_t played = 12;   // drawn..30
    std::int32_t condition = 6; // 1..6: how many drawn numbers fall among the played; may exceed the
                                // ticket (Loto 5/40 draws 6 for tickets of 5)
    std::int32_t prize = 4;     // 1..min(condition, drawn): matches guaranteed
    // Further guarantees the wheel meets as well, each within the ranges of
    // condition and prize; empty for the plain wheels.
    std::vector<Guarantee> also = {};
};

// The guarantee (condition, prize) first, then those of `also`.
std::vector<Guarantee> guaranteesOf(const CoverParameters& parameters);

// Whether every wheel meeting `stronger` meets `weaker` over the same played
// positions: a condition-set holds every smaller set and lies in every larger
// one, so "t if m" gives "t if m'" for m' > m and "t-1 if m-1".
bool implies(Guarantee stronger, Guarantee weaker);

// The guarantees of `parameters` that no other one implies, in their order,
// a repeat kept once: what a search must keep covered. Their conditions
// differ (of two with the same condition one implies the other).
std::vector<Guarantee> essentialGuarantees(const CoverParameters& parameters);

// Whether two parameters name the same cell of wheel tables: ticket size,
// played count and main guarantee (further guarantees aside).
inline bool sameCell(const CoverParameters& a, const CoverParameters& b) {
    return a.drawn == b.drawn && a.played == b.played && a.condition == b.condition && a.prize == b.prize;
}

// The same wheel parameters with `guarantee` the only one.
CoverParameters withOnly(const CoverParameters& parameters, Guarantee guarantee);

// The most numbers a game draws, and so the largest condition.
inline constexpr std::int32_t maxCondition = 6;

// What is wrong with the parameters, in the user's words; empty when they are
// within 5 <= drawn <= 6, drawn <= played <= 30, 1 <= condition <= 6,
// condition <= played, 1 <= prize <= min(condition, drawn), for the main
// guarantee and each of `also`.
std::string coverParameterError(const CoverParameters& parameters);

// Told after every ticket: targets covered so far, of all targets.
using CoverProgress = std::function<void(std::int64_t covered, std::int64_t total)>;

// The greedy wheel, tickets in the order chosen. Each step takes the ticket
// covering the most targets not yet covered, the lowest in mask order on
// ties, until every target is covered. With condition = drawn it is exactly
// the calculator's generateWheel (there, only uncovered draws are tickets).
// With further guarantees a ticket's score is the uncovered targets of all of
// them it covers, until all are covered.
// Precondition: coverParameterError(parameters) is empty.
std::vector<TicketMask> makeWheel(const CoverParameters& parameters, const CoverProgress& progress = {});

// The greedy over targets (the ticket covering the most uncovered targets,
// lowest mask on ties) for tickets of any size 1..6, condition 1..6, prize
// up to both, played up to 30, also when condition = drawn: the reduced
// problems of key wheels.
std::vector<TicketMask> makeWheelOfAnySize(const CoverParameters& parameters, const CoverProgress& progress = {});

// A WheelState holding these parameters and tickets, as the file writer
// takes it. Precondition: at most MaskArray::capacity tickets.
std::unique_ptr<WheelState> wheelStateOf(const CoverParameters& parameters, std::span<const TicketMask> tickets);

} // namespace wheel
