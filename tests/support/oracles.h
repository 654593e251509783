#pragma once

// The tests' oracles for "prize if condition" wheels, written as plainly as
// they can be and independent of the engine, the guarantee check and the
// search: every target tried against every ticket. Slow on purpose; a test
// that compares the library with them compares two unrelated programs.

#include "wheels/cover/cover.h"

#include <functional>
#include <string>
#include <vector>

namespace oracle {

// Every set of `size` positions out of 1..played, in mask order.
std::vector<wheel::TicketMask> allSets(int played, int size);

// The targets of p's main guarantee that no ticket shares `prize` positions
// with, in mask order, found by testing every pair.
std::vector<wheel::TicketMask> holesByPairs(const wheel::CoverParameters& p,
                                            const std::vector<wheel::TicketMask>& tickets);

// The greedy as plainly as it can be written: every step counts, for every
// ticket in mask order holding the `keys`, the uncovered targets of every
// guarantee of p (main and further ones, each its own prize) that hold the
// keys and that it covers, and takes the first with the most.
std::vector<wheel::TicketMask> plainGreedy(const wheel::CoverParameters& p, wheel::TicketMask keys = 0);

// Calls `visit` once with every draw of `drawn` numbers out of 1..highest,
// each ascending, in lexicographic order: every draw of a small game, for
// figures checked against a plain count.
void forEveryDraw(int highest, int drawn, const std::function<void(const std::vector<int>& draw)>& visit);

// "6/15 4 if 5, 3 if 3": the cell and its guarantees, for the traces of tests.
std::string cellText(const wheel::CoverParameters& p);

} // namespace oracle
