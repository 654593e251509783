// Simulated annealing toward a smaller wheel; docs/improve.md, "Annealing".

#include "wheels/search/anneal.h"

#include "wheels/core/combinatorics.h"
#include "wheels/search/tuning.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace wheel {

// Counts for each target how many tickets cover it, then lists those left at 0. From then on a
// target is on the uncovered lists exactly when its count is 0, and every other method relies on
// it. A stop leaves the counts partial and ready_ false.
Annealing::Annealing(const CoverParameters& p, std::vector<TicketMask> tickets, std::uint32_t seed,
                     std::function<bool()> stopped)
    : space_(p), stopped_(std::move(stopped)), tickets_(std::move(tickets)), random_(seed) {
    assert(!tickets_.empty());
    count_.assign(space_.size(), 0);
    uncovered_.reset(count_.size());
    for (std::size_t index = 0; index < tickets_.size(); ++index) {
        if (index % tuning::ticketsPerCountStopCheck == 0 && stopped_ && stopped_()) {
            return; // not ready
        }
        space_.forEachCovered(tickets_[index], [&](std::int32_t target) { ++count_[static_cast<std::size_t>(target)]; });
    }
    for (std::size_t target = 0; target < count_.size(); ++target) {
        if (count_[target] == 0) {
            uncover(static_cast<std::int32_t>(target));
        }
    }
    ready_ = true;
}

// The scan only reads the counts and they change after it ends, so a stop leaves the wheel as it
// was.
bool Annealing::dropTicket() {
    assert(ready_ && tickets_.size() > 1);
    std::size_t cheapest = 0;
    std::int64_t fewest = -1;
    for (std::size_t index = 0; index < tickets_.size(); ++index) {
        // Asked at the end of each group of tickets, so a wheel smaller than one group is scanned
        // without asking.
        if (index % tuning::ticketsPerCountStopCheck == tuning::ticketsPerCountStopCheck - 1 && stopped_ &&
            stopped_()) {
            return false;
        }
        std::int64_t alone = 0;
        space_.forEachCovered(tickets_[index],
                              [&](std::int32_t target) { alone += count_[static_cast<std::size_t>(target)] == 1; });
        // Strictly fewer, so the first ticket wins a tie; -1 marks that none has been seen yet.
        if (fewest < 0 || alone < fewest) {
            fewest = alone;
            cheapest = index;
        }
    }
    space_.forEachCovered(tickets_[cheapest], [&](std::int32_t target) {
        if (--count_[static_cast<std::size_t>(target)] == 0) {
            uncover(target);
        }
    });
    tickets_.erase(tickets_.begin() + static_cast<std::ptrdiff_t>(cheapest));
    return true;
}

// Expects x on the ticket and y off it. A positive result means more targets uncovered; the counts
// are not touched.
std::int64_t Annealing::change(std::size_t index, TicketMask x, TicketMask y, std::int64_t limit) {
    // Gained targets are uncovered ones, so few: found on their list. Lost
    // ones, those this ticket alone covers, are counted only until the move
    // is sure to be refused; most are.
    const TicketMask ticket = tickets_[index];
    std::int64_t gained = 0;
    for (const TicketMask u : uncoveredMasks_) {
        // The swap covers u when the ticket is one match short and y supplies it. With a prize of
        // 4, u sharing 3 positions gains y and reaches 4; were x in u as well, it would stay at 3.
        gained += (u & y) != 0 && (u & x) == 0 && bitCount(u & ticket) == space_.prizeOf(u) - 1;
    }
    std::int64_t lost = 0;
    // With 2 gained and a limit of 1, up to 3 may be lost; the fourth ends the walk and the
    // result, 2, is already above the limit.
    const std::int64_t most = gained + limit; // lost beyond this: refused
    space_.forEachSwapped(ticket, x, y, scratch_, [&](const TargetSpace::Family& f, TicketMask rest) {
        return !(count_[static_cast<std::size_t>(f.offset + space_.rankOf(x | rest))] == 1 && ++lost > most);
    });
    return lost - gained;
}

// The walk needs the ticket as it was before the swap, so the mask is changed last.
void Annealing::swap(std::size_t index, TicketMask x, TicketMask y) {
    space_.forEachSwappedRank(tickets_[index], x, y, scratch_, [&](std::int32_t lost, std::int32_t gained) {
        if (--count_[static_cast<std::size_t>(lost)] == 0) {
            uncover(lost);
        }
        if (count_[static_cast<std::size_t>(gained)]++ == 0) {
            cover(gained);
        }
    });
    tickets_[index] = (tickets_[index] & ~x) | y;
}

void Annealing::uncover(std::int32_t target) {
    uncovered_.add(target);
    uncoveredMasks_.push_back(space_.maskOf(target));
}

void Annealing::cover(std::int32_t target) {
    // The last mask fills the freed place, which keeps both lists in the same order: removing
    // place 1 of a, b, c, d leaves a, d, c.
    const std::size_t at = uncovered_.remove(target);
    uncoveredMasks_[at] = uncoveredMasks_.back();
    uncoveredMasks_.pop_back();
}

// The temperature is fixed for the call, while tickets and counts carry over to the next. moves_
// also counts refused and skipped moves.
bool Annealing::anneal(std::uint64_t moves, double temperature) {
    assert(ready_ && temperature > 0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::uint64_t move = 0; move < moves && !uncovered_.empty(); ++move) {
        ++moves_;
        const std::size_t index = random_() % tickets_.size();
        const TicketMask all = space_.all();
        if ((all & ~tickets_[index]) == 0) {
            continue; // a ticket of every played position has no swap
        }
        const TicketMask x = randomBitOf(tickets_[index], random_);
        const TicketMask y = randomBitOf(all & ~tickets_[index], random_);
        // Metropolis: a move uncovering delta more targets is taken with
        // probability exp(-delta / temperature), that is when delta < -T ln r.
        const double reach = -temperature * std::log(1.0 - unit(random_));
        // The largest whole delta strictly below reach: 2.3 gives 2, 2.0 gives 1. Up to 1 it is 0,
        // so a move that uncovers no more than it covers is always taken.
        const std::int64_t limit = reach > 1 ? static_cast<std::int64_t>(std::ceil(reach)) - 1 : 0;
        // change is exact only up to the limit, which is enough for this comparison.
        if (change(index, x, y, limit) <= limit) {
            swap(index, x, y);
        }
    }
    return uncovered_.empty();
}

} // namespace wheel
