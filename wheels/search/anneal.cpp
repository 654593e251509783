// Simulated annealing toward a smaller wheel; docs/improve.md, "Annealing".

#include "wheels/search/anneal.h"

#include "wheels/core/combinatorics.h"

#include <cassert>
#include <cmath>

namespace wheel {

namespace {
const ChunkedColexRank& rankOf = chunkedColexRank();
}

Annealing::Annealing(const CoverParameters& p, std::vector<TicketMask> tickets, std::uint32_t seed,
                     const std::function<bool()>& stopped)
    : played_(p.played), all_((1u << p.played) - 1), tickets_(std::move(tickets)), random_(seed) {
    assert(!tickets_.empty());
    std::int32_t offset = 0;
    for (const Guarantee g : essentialGuarantees(p)) {
        families_.push_back({g.condition, g.prize, offset});
        prizeBySize_[static_cast<std::size_t>(g.condition)] = g.prize;
        offset += static_cast<std::int32_t>(choose(played_, g.condition));
    }
    count_.assign(static_cast<std::size_t>(offset), 0);
    where_.assign(count_.size(), -1);
    for (std::size_t index = 0; index < tickets_.size(); ++index) {
        if (index % 64 == 0 && stopped && stopped()) {
            return; // not ready
        }
        const TicketMask ticket = tickets_[index];
        for (const Family& f : families_) {
            forEachSetSharing(ticket, all_, f.condition, f.prize,
                              [&](TicketMask target) { ++count_[static_cast<std::size_t>(f.offset + rankOf(target))]; });
        }
    }
    for (std::size_t target = 0; target < count_.size(); ++target) {
        if (count_[target] == 0) {
            uncover(static_cast<std::int32_t>(target));
        }
    }
    ready_ = true;
}

void Annealing::dropTicket() {
    assert(ready_ && tickets_.size() > 1);
    std::size_t cheapest = 0;
    std::int64_t fewest = -1;
    for (std::size_t index = 0; index < tickets_.size(); ++index) {
        std::int64_t alone = 0;
        for (const Family& f : families_) {
            forEachSetSharing(tickets_[index], all_, f.condition, f.prize, [&](TicketMask target) {
                alone += count_[static_cast<std::size_t>(f.offset + rankOf(target))] == 1;
            });
        }
        if (fewest < 0 || alone < fewest) {
            fewest = alone;
            cheapest = index;
        }
    }
    for (const Family& f : families_) {
        forEachSetSharing(tickets_[cheapest], all_, f.condition, f.prize, [&](TicketMask target) {
            const std::int32_t rank = f.offset + rankOf(target);
            if (--count_[static_cast<std::size_t>(rank)] == 0) {
                uncover(rank);
            }
        });
    }
    tickets_.erase(tickets_.begin() + static_cast<std::ptrdiff_t>(cheapest));
}

// Calls visit(lost, gained) with the flat ranks of the targets a swap
// x -> y of `ticket` changes: each shares prize - 1 positions with the
// ticket less x and prize with the ticket or the swapped one.
template <typename Visit>
void Annealing::forEachSwapped(TicketMask ticket, TicketMask x, TicketMask y, Visit visit) {
    for (const Family& f : families_) {
        inside_.clear();
        outside_.clear();
        forEachSubsetOfSize(ticket & ~x, f.prize - 1, [&](TicketMask a) { inside_.push_back(a); });
        forEachSubsetOfSize(all_ & ~ticket & ~y, f.condition - f.prize, [&](TicketMask b) { outside_.push_back(b); });
        for (const TicketMask a : inside_) {
            for (const TicketMask b : outside_) {
                visit(f.offset + rankOf(x | a | b), f.offset + rankOf(y | a | b));
            }
        }
    }
}

std::int64_t Annealing::change(std::size_t index, TicketMask x, TicketMask y, std::int64_t limit) {
    // Gained targets are uncovered ones, so few: found on their list. Lost
    // ones, those this ticket alone covers, are counted only until the move
    // is sure to be refused; most are.
    const TicketMask ticket = tickets_[index];
    std::int64_t gained = 0;
    for (const TicketMask u : uncoveredMasks_) {
        gained += (u & y) != 0 && (u & x) == 0 && bitCount(u & ticket) == prizeBySize_[static_cast<std::size_t>(bitCount(u))] - 1;
    }
    std::int64_t lost = 0;
    const std::int64_t most = gained + limit; // lost beyond this: refused
    for (const Family& f : families_) {
        inside_.clear();
        outside_.clear();
        forEachSubsetOfSize(ticket & ~x, f.prize - 1, [&](TicketMask a) { inside_.push_back(a | x); });
        forEachSubsetOfSize(all_ & ~ticket & ~y, f.condition - f.prize, [&](TicketMask b) { outside_.push_back(b); });
        for (const TicketMask a : inside_) {
            for (const TicketMask b : outside_) {
                if (count_[static_cast<std::size_t>(f.offset + rankOf(a | b))] == 1 && ++lost > most) {
                    return lost - gained;
                }
            }
        }
    }
    return lost - gained;
}

void Annealing::swap(std::size_t index, TicketMask x, TicketMask y) {
    forEachSwapped(tickets_[index], x, y, [&](std::int32_t lost, std::int32_t gained) {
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
    where_[static_cast<std::size_t>(target)] = static_cast<std::int32_t>(uncovered_.size());
    uncovered_.push_back(target);
    uncoveredMasks_.push_back(maskOf(target));
}

void Annealing::cover(std::int32_t target) {
    const std::int32_t at = where_[static_cast<std::size_t>(target)];
    const std::int32_t last = uncovered_.back();
    uncovered_[static_cast<std::size_t>(at)] = last;
    uncoveredMasks_[static_cast<std::size_t>(at)] = uncoveredMasks_.back();
    where_[static_cast<std::size_t>(last)] = at;
    uncovered_.pop_back();
    uncoveredMasks_.pop_back();
    where_[static_cast<std::size_t>(target)] = -1;
}

TicketMask Annealing::maskOf(std::int32_t target) const {
    const Family* family = &families_.front();
    for (const Family& f : families_) {
        family = target >= f.offset ? &f : family;
    }
    return colexUnrank(target - family->offset, family->condition);
}

bool Annealing::anneal(std::uint64_t moves, double temperature) {
    assert(ready_ && temperature > 0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::uint64_t move = 0; move < moves && !uncovered_.empty(); ++move) {
        ++moves_;
        const std::size_t index = random_() % tickets_.size();
        if ((all_ & ~tickets_[index]) == 0) {
            continue; // a ticket of every played position has no swap
        }
        const TicketMask x = randomBitOf(tickets_[index], random_);
        const TicketMask y = randomBitOf(all_ & ~tickets_[index], random_);
        // Metropolis: a move uncovering delta more targets is taken with
        // probability exp(-delta / temperature), that is when delta < -T ln r.
        const double reach = -temperature * std::log(1.0 - unit(random_));
        const std::int64_t limit = reach > 1 ? static_cast<std::int64_t>(std::ceil(reach)) - 1 : 0;
        if (change(index, x, y, limit) <= limit) {
            swap(index, x, y);
        }
    }
    return uncovered_.empty();
}

} // namespace wheel
