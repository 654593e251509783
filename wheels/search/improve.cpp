// Weighted local search for smaller wheels; docs/improve.md explains it.
//
// The search holds b tickets and, for every target, how many tickets cover
// it and a weight. While some targets are uncovered it picks one at random
// and looks at every one-position swap (x out, y in) of a ticket that would
// then cover it, taking the swap with the best weighted change: the weight of
// the targets it newly covers less that of those it leaves uncovered. A swap
// that was just made is not undone for a while (tabu). When no swap helps,
// the weights of all uncovered targets grow, so the search is pushed off the
// spots where it keeps getting stuck. With nothing uncovered the b tickets
// are a wheel: it is kept, and the ticket whose loss uncovers the least
// weight is dropped to try b - 1.
//
// A swap changes only targets sharing exactly `prize - 1` positions with the
// ticket's other positions, and x or y: those are enumerated, never the
// whole space.
//
// Beside it, symmetric searches (wheels of whole orbits) and, in the flat
// thread, annealing of the wheels they complete (wheels/search/anneal.h).

#include "wheels/search/improve.h"

#include "wheels/search/anneal.h"
#include "wheels/core/combinatorics.h"
#include "wheels/search/construct.h"
#include "wheels/cover/guarantee.h"
#include "wheels/search/orbitcover.h"
#include "wheels/search/plane.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

namespace wheel {

namespace {

std::int64_t lowerBoundOf(const CoverParameters& p) {
    const std::int64_t perTicket = coveredByOne(p.drawn, p.played, p.condition, p.prize);
    const std::int64_t targets = choose(p.played, p.condition);
    std::int64_t bound = (targets + perTicket - 1) / perTicket;
    if (p.condition == p.prize) {
        // Then a wheel is a covering design: every prize-set lies in a ticket.
        // Schonheim's bound: ceil(n/k ceil((n-1)/(k-1) ... ceil((n-t+1)/(k-t+1)))).
        std::int64_t schonheim = 1;
        for (int i = p.prize - 1; i >= 0; --i) {
            const std::int64_t n = p.played - i;
            const std::int64_t k = p.drawn - i;
            schonheim = (n * schonheim + k - 1) / k;
        }
        bound = std::max(bound, schonheim);
    }
    return bound;
}

} // namespace

std::int64_t wheelLowerBound(const CoverParameters& p) {
    std::int64_t bound = 1;
    for (const Guarantee g : essentialGuarantees(p)) {
        bound = std::max(bound, lowerBoundOf(withOnly(p, g)));
    }
    return bound;
}

namespace {

using Clock = std::chrono::steady_clock;

// Every tunable of the search; docs/improve.md has the table with the reasons.
namespace tuning {
constexpr std::uint64_t tabuShortest = 1;       // steps a swapped position stays put, at least
constexpr std::uint32_t tabuSpread = 2;         // ... plus 0..tabuSpread-1 at random
constexpr std::uint32_t weightStep = 1;         // added to each uncovered target's weight when stuck
constexpr std::uint32_t threadSeedStride = 7919; // thread i searches from seed + i * stride
constexpr auto reportEvery = std::chrono::milliseconds(200); // progress while nothing changes
constexpr auto pollEvery = std::chrono::milliseconds(20);    // the caller's thread looks at the searches
constexpr std::size_t ticketsPerStopCheck = 1024; // a long loop over tickets looks at the stop this often
constexpr std::uint64_t symmetricStall = 300'000; // steps without a smaller wheel before the next symmetry
constexpr std::uint64_t adoptAfter = 100'000;     // a flat search stuck this long goes on from a symmetric wheel
constexpr std::size_t completeAtMost = 4;         // uncovered target orbits a symmetric wheel is completed from
constexpr std::uint64_t completeAgainAfter = 20'000; // steps before another completion at as many uncovered
constexpr std::uint64_t annealFirst = 2'000'000;  // annealing moves to make the first smaller wheel, or it ends
constexpr std::uint64_t annealStall = 4'000'000;  // annealing moves without a smaller wheel once it made one
constexpr std::uint64_t annealChunk = 16'384;     // annealing moves between looks at the limits
constexpr double annealTemperature = 0.15;        // a move uncovering one target more is taken 1 time in 790
constexpr std::size_t wholeCycleFirstFrom = 6;      // start tickets per position from which one cycle of all goes first
} // namespace tuning

// Each ticket's "alone weight" (the weight of the targets it alone covers),
// kept up to date as covers change, and the cheapest ticket found from
// per-block minima: dropping a ticket then costs its neighbourhood and a
// look at the changed blocks, not a walk over every ticket's neighbourhood.
class AloneWeights {
public:
    void resize(std::size_t tickets) {
        weight_.assign(tickets, 0);
        best_.assign((tickets + blockSize - 1) / blockSize, 0);
        dirty_.assign(best_.size(), 1);
    }
    void add(std::size_t ticket, std::int64_t delta) {
        weight_[ticket] += delta;
        dirty_[ticket / blockSize] = 1;
    }
    // The ticket with the least alone weight, the lowest index on ties.
    std::size_t cheapest() {
        std::size_t best = 0;
        for (std::size_t block = 0; block < best_.size(); ++block) {
            if (dirty_[block]) {
                const std::size_t first = block * blockSize;
                const std::size_t end = std::min(weight_.size(), first + blockSize);
                std::size_t lowest = first;
                for (std::size_t ticket = first + 1; ticket < end; ++ticket) {
                    lowest = weight_[ticket] < weight_[lowest] ? ticket : lowest;
                }
                best_[block] = static_cast<std::uint32_t>(lowest);
                dirty_[block] = 0;
            }
            best = weight_[best_[block]] < weight_[best] ? best_[block] : best;
        }
        return best;
    }
    // The last ticket takes the place of `ticket`, which goes.
    void moveLastTo(std::size_t ticket) {
        weight_[ticket] = weight_.back();
        dirty_[ticket / blockSize] = 1;
        weight_.pop_back();
        best_.resize((weight_.size() + blockSize - 1) / blockSize);
        dirty_.resize(best_.size());
        if (!dirty_.empty()) {
            dirty_.back() = 1;
        }
    }
    std::int64_t of(std::size_t ticket) const { return weight_[ticket]; }

private:
    static constexpr std::size_t blockSize = 64;
    std::vector<std::int64_t> weight_;
    std::vector<std::uint32_t> best_;  // per block: its cheapest ticket, once clean
    std::vector<std::uint8_t> dirty_;  // per block: changed since best_ was found
};

// What the threads share: the best wheel so far.
struct Shared {
    std::mutex mutex;
    std::vector<TicketMask> best;
    std::atomic<std::size_t> bestSize{0};
    std::atomic<bool> done{false};   // a provably minimal wheel was found
    std::atomic<std::uint64_t> symmetricWheels{0}; // wheels published by symmetric searches
    // The flat thread anneals the wheels symmetric searches complete (set
    // before the threads start): the last one posted, and how many were.
    bool annealer = false;
    std::vector<TicketMask> completion;
    std::atomic<std::uint64_t> completions{0};
    std::atomic<int> running{0};     // searches still going
};

// Makes the wheel `make` gives the shared best when `tickets`, its size, is
// smaller, and ends every search when it reaches the lower bound. True when
// it was taken. `symmetric`: from a symmetric search, which the flat search
// goes on from.
template <typename Make>
bool offer(Shared& shared, std::size_t tickets, std::int64_t lowerBound, Make make, bool symmetric) {
    bool taken = false;
    {
        std::lock_guard lock(shared.mutex);
        if (tickets < shared.bestSize.load()) {
            shared.best = make();
            shared.bestSize.store(tickets);
            if (symmetric) {
                ++shared.symmetricWheels;
            }
            taken = true;
        }
    }
    if (static_cast<std::int64_t>(tickets) <= lowerBound) {
        shared.done.store(true); // provably minimal, or as small as the caller wants
    }
    return taken;
}

// Posts a completed wheel for the flat thread to anneal.
void post(Shared& shared, std::vector<TicketMask> completed) {
    std::lock_guard lock(shared.mutex);
    shared.completion = std::move(completed);
    ++shared.completions;
}

// When a search must end: a stop request, a minimal wheel found, the
// deadline, or its own step budget spent.
struct Limits {
    const std::atomic<bool>& stop;
    const Shared& shared;
    Clock::time_point deadline;
    std::uint64_t steps; // 0: no limit
    bool reached() const { return stop.load() || shared.done.load() || Clock::now() >= deadline; }
};

// A permutation of the played positions made of `cycles` cycles of
// `length` positions each, the rest fixed: position i of cycle c is
// c * length + i and goes to c * length + (i + 1) % length. A symmetric
// search keeps wheels this permutation maps onto themselves (docs/improve.md,
// "Symmetric wheels").
struct Symmetry {
    int cycles = 0;
    int length = 1;
    std::array<std::uint8_t, maxPlayed> image{};

    static Symmetry of(int cycles, int length) {
        Symmetry symmetry;
        symmetry.cycles = cycles;
        symmetry.length = length;
        for (int position = 0; position < maxPlayed; ++position) {
            const int cycle = position / length;
            symmetry.image[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(
                cycle < cycles ? cycle * length + (position % length + 1) % length : position);
        }
        return symmetry;
    }
    TicketMask apply(TicketMask mask) const {
        TicketMask mapped = 0;
        for (; mask != 0; mask &= mask - 1) {
            mapped |= TicketMask{1} << image[static_cast<std::size_t>(std::countr_zero(mask))];
        }
        return mapped;
    }
    // How many different sets the powers of the permutation make of `mask`: 1..length.
    std::int32_t orbitSize(TicketMask mask) const {
        std::int32_t size = 1;
        for (TicketMask next = apply(mask); next != mask; next = apply(next)) {
            ++size;
        }
        return size;
    }
};

// The symmetries a symmetric search tries in turn for `played` positions
// and a start wheel of `tickets`: one cycle of them all and two cycles of
// half of them, the two that did best on the cases measured, then three
// cycles, one of all but one and four cycles, each at least 3 long. One
// cycle of all comes first for a start wheel of many tickets per position
// (a minute allows few steps there, and it did best), two halves first for
// one of few (docs/improve.md, "Which permutations").
std::vector<Symmetry> symmetriesFor(int played, std::size_t tickets) {
    std::vector<std::pair<int, int>> order{{2, played / 2}, {3, played / 3}, {1, played - 1}, {4, played / 4}};
    const bool manyPerPosition = tickets >= tuning::wholeCycleFirstFrom * static_cast<std::size_t>(played);
    order.insert(order.begin() + (manyPerPosition ? 0 : 1), {1, played});
    std::vector<Symmetry> all;
    for (const auto& [cycles, length] : order) {
        if (length >= 3) {
            all.push_back(Symmetry::of(cycles, length));
        }
    }
    return all;
}

// The search. Flat (Orbits = false): tickets are the wheel's tickets and
// targets its targets. Symmetric (Orbits = true): each ticket is the base of
// its orbit under a Symmetry, which stands for all its images in the wheel,
// and each target is an orbit of targets; a move changes a whole orbit of
// tickets for the cost of one. A target orbit's count is the number of
// (base ticket, member target) pairs that cover; for an orbit counted once,
// ownerXor_ names the base and memberXor_ the member it covers.
template <bool Orbits>
class Search {
public:
    Search(const CoverParameters& p, std::vector<TicketMask> tickets, std::uint32_t seed,
           const Symmetry& symmetry = {})
        : n_(p.played), all_((1u << p.played) - 1), tickets_(std::move(tickets)), random_(seed),
          symmetry_(symmetry), ticketSize_(p.drawn) {
        std::int32_t offset = 0;
        for (const Guarantee g : essentialGuarantees(p)) {
            families_.push_back({g.condition, g.prize, offset});
            prizeBySize_[static_cast<std::size_t>(g.condition)] = g.prize;
            offset += static_cast<std::int32_t>(choose(n_, g.condition));
        }
    }

    // Counts every target's covers: a walk over every ticket's neighbourhood,
    // which for a large start wheel takes long. False when stopped meanwhile.
    bool initialise(const Limits& limits) {
        for (const Family& family : families_) {
            TicketMask mask = (1u << family.condition) - 1;
            for (std::int64_t i = 0; i < choose(n_, family.condition); ++i, mask = nextCombination(mask)) {
                flatMasks_.push_back(mask);
            }
        }
        if constexpr (Orbits) {
            makeOrbits();
            if (!chooseBases(limits)) {
                return false;
            }
        }
        const std::size_t targetCount = Orbits ? memberStart_.size() - 1 : flatMasks_.size();
        count_.assign(targetCount, 0);
        weight_.assign(targetCount, 1);
        where_.assign(targetCount, -1);
        ownerXor_.assign(targetCount, 0);
        memberXor_.assign(Orbits ? targetCount : 0, 0);
        listedIn_.assign(targetCount, 0);
        seen_.assign(targetCount, 0);
        uniques_.resize(tickets_.size());
        alone_.resize(tickets_.size());
        for (std::size_t index = 0; index < tickets_.size(); ++index) {
            if (index % 64 == 0 && limits.reached()) {
                return false;
            }
            forEachCovered(tickets_[index], [&](std::int32_t flat) {
                const auto target = static_cast<std::size_t>(targetOf(flat));
                ++count_[target];
                ownerXor_[target] ^= idOf(index);
                if constexpr (Orbits) {
                    memberXor_[target] ^= flat + 1;
                }
            });
        }
        for (std::size_t target = 0; target < targetCount; ++target) {
            if (count_[target] == 0) {
                markUncovered(static_cast<std::int32_t>(target));
            } else if (count_[target] == 1) {
                alone_.add(indexOf(ownerXor_[target]), weight_[target]);
                listUnique(static_cast<std::int32_t>(target));
            }
        }
        tabu_.assign(tickets_.size() * 32, 0);
        return true;
    }

    // Runs until a limit is reached, or, given `stall`, until that many steps
    // passed without a wheel smaller than its own best; publishes every
    // wheel smaller than the shared best. The limits are looked at before
    // every step and every dropped ticket, and inside a step every few
    // thousand tickets.
    // A flat search told `adopt` also returns when a symmetric search has
    // published a wheel and its own search has gone adoptAfter steps without
    // a smaller wheel, to go on from that one.
    // A flat search that anneals (Shared::annealer) also returns when a
    // symmetric search has posted a completed wheel: paused() then tells,
    // and run goes on where it was.
    void run(Shared& shared, std::int64_t lowerBound, const Limits& limits, std::uint64_t stall = 0,
             bool adopt = false) {
        const std::uint64_t symmetricWheels = shared.symmetricWheels.load();
        const bool anneals = !Orbits && adopt && shared.annealer;
        paused_ = false;
        for (;;) {
            if (limits.reached() || (limits.steps != 0 && step_ >= limits.steps) ||
                (stall != 0 && step_ - lastBetter_ > stall) ||
                (adopt && shared.symmetricWheels.load() != symmetricWheels &&
                 step_ - lastBetter_ > tuning::adoptAfter)) {
                return;
            }
            if (anneals && shared.completions.load() != completionsSeen_) {
                completionsSeen_ = shared.completions.load();
                paused_ = true;
                return;
            }
            if (uncovered_.empty()) {
                if (size() < ownBest_) {
                    ownBest_ = size();
                    lastBetter_ = step_;
                }
                publish(shared, lowerBound);
                if (shared.done.load()) {
                    return;
                }
            }
            // Another thread may have found a smaller wheel: catch up.
            while (size() >= shared.bestSize.load() && tickets_.size() > 1) {
                dropCheapestTicket();
                if (limits.reached()) {
                    return;
                }
            }
            if (uncovered_.empty()) {
                if (size() >= shared.bestSize.load()) {
                    return; // one base left, its orbit no smaller than the best: nothing left to try
                }
                continue; // the dropped ticket covered nothing alone: a smaller wheel already
            }
            step(limits);
            if constexpr (Orbits) {
                tryCompletion(shared, lowerBound, limits);
            }
        }
    }

    std::uint64_t steps() const { return step_; }
    bool paused() const { return paused_; }

private:
    // Tickets in the wheel: with orbits, the images of every base.
    std::size_t size() const {
        if constexpr (Orbits) {
            return ticketCount_;
        }
        return tickets_.size();
    }

    // A wheel of whole orbits that leaves a few target orbits uncovered,
    // completed by single tickets, may be smaller than any union of orbits
    // the search reaches (docs/improve.md, "Completed symmetric wheels").
    // Tried when the uncovered orbits are fewest so far at this number of
    // bases, or as few again completeAgainAfter steps later; the tickets
    // added are chosen greedily, each covering the most uncovered targets
    // among those that cover the first one. Published when smaller than
    // the best; posted to the flat thread to anneal (Shared::annealer) in
    // any case, cut one ticket below the best when it would reach it.
    void tryCompletion(Shared& shared, std::int64_t lowerBound, const Limits& limits) {
        const std::size_t most = shared.bestSize.load();
        if (uncovered_.empty() || uncovered_.size() > tuning::completeAtMost || ticketCount_ >= most) {
            return;
        }
        std::size_t& fewest = fewestUncovered_[tickets_.size()];
        if (fewest != 0 &&
            (uncovered_.size() > fewest ||
             (uncovered_.size() == fewest && step_ - lastCompletion_ < tuning::completeAgainAfter))) {
            return;
        }
        fewest = uncovered_.size();
        lastCompletion_ = step_;
        std::vector<TicketMask> left;
        for (const std::int32_t orbit : uncovered_) {
            const auto first = static_cast<std::size_t>(memberStart_[static_cast<std::size_t>(orbit)]);
            const auto end = static_cast<std::size_t>(memberStart_[static_cast<std::size_t>(orbit) + 1]);
            for (std::size_t m = first; m < end; ++m) {
                left.push_back(flatMasks_[static_cast<std::size_t>(memberRanks_[m])]);
            }
        }
        const auto covers = [&](TicketMask ticket, TicketMask target) {
            return bitCount(ticket & target) >= prizeOf(target);
        };
        std::vector<TicketMask> added;
        const auto completed = [&] {
            std::vector<TicketMask> all = wheel();
            all.insert(all.end(), added.begin(), added.end());
            return all;
        };
        while (!left.empty()) {
            if (limits.reached()) {
                return;
            }
            if (ticketCount_ + added.size() + 1 >= most) {
                if (shared.annealer) {
                    post(shared, completed()); // one ticket below the best, the rest left to annealing
                }
                return;
            }
            TicketMask best = 0;
            std::size_t bestCount = 0;
            forEachSetSharing(left.front(), all_, ticketSize_, prizeOf(left.front()), [&](TicketMask candidate) {
                const auto count = static_cast<std::size_t>(
                    std::count_if(left.begin(), left.end(), [&](TicketMask target) { return covers(candidate, target); }));
                if (count > bestCount) {
                    bestCount = count;
                    best = candidate;
                }
            });
            added.push_back(best);
            std::erase_if(left, [&](TicketMask target) { return covers(best, target); });
        }
        std::vector<TicketMask> whole = completed();
        if (offer(shared, whole.size(), lowerBound, [&] { return whole; }, Orbits)) {
            lastBetter_ = step_; // a smaller wheel of its own: not stalled
        }
        if (shared.annealer) {
            post(shared, std::move(whole));
        }
    }

    // The wheel: with orbits, every image of every base.
    std::vector<TicketMask> wheel() const {
        if constexpr (!Orbits) {
            return tickets_;
        }
        std::vector<TicketMask> all;
        all.reserve(ticketCount_);
        for (std::size_t index = 0; index < tickets_.size(); ++index) {
            TicketMask image = tickets_[index];
            for (std::int32_t k = 0; k < orbitSize_[index]; ++k, image = symmetry_.apply(image)) {
                all.push_back(image);
            }
        }
        return all;
    }

    void publish(Shared& shared, std::int64_t lowerBound) {
        offer(shared, size(), lowerBound, [&] { return wheel(); }, Orbits);
    }

    // The target (flat) or target orbit of a target's flat rank.
    std::int32_t targetOf(std::int32_t flat) const {
        if constexpr (Orbits) {
            return orbitOfRank_[static_cast<std::size_t>(flat)];
        }
        return flat;
    }

    // Groups the targets into orbits: memberRanks_ lists each orbit's
    // members (flat ranks) from memberStart_[orbit], the lowest rank first.
    void makeOrbits() {
        orbitOfRank_.assign(flatMasks_.size(), -1);
        for (const Family& family : families_) {
            const auto end = static_cast<std::size_t>(family.offset + choose(n_, family.condition));
            for (auto flat = static_cast<std::size_t>(family.offset); flat < end; ++flat) {
                if (orbitOfRank_[flat] >= 0) {
                    continue;
                }
                const auto orbit = static_cast<std::int32_t>(memberStart_.size());
                memberStart_.push_back(static_cast<std::int32_t>(memberRanks_.size()));
                TicketMask image = flatMasks_[flat];
                do {
                    const std::int32_t rank = family.offset + rank_(image);
                    if (orbitOfRank_[static_cast<std::size_t>(rank)] < 0) {
                        orbitOfRank_[static_cast<std::size_t>(rank)] = orbit;
                        memberRanks_.push_back(rank);
                    }
                    image = symmetry_.apply(image);
                } while (image != flatMasks_[flat]);
            }
        }
        memberStart_.push_back(static_cast<std::int32_t>(memberRanks_.size()));
    }

    // The bases: the start wheel's tickets in its order, each while it
    // covers a target orbit the ones before do not. Its orbit then covers
    // the whole target orbit, so the bases' orbits are a wheel.
    bool chooseBases(const Limits& limits) {
        std::vector<std::uint8_t> covered(memberStart_.size() - 1, 0);
        std::size_t left = covered.size();
        std::vector<TicketMask> start;
        start.swap(tickets_);
        for (std::size_t i = 0; i < start.size() && left > 0; ++i) {
            if (i % 64 == 0 && limits.reached()) {
                return false;
            }
            std::size_t newly = 0;
            forEachCovered(start[i], [&](std::int32_t flat) {
                auto& flag = covered[static_cast<std::size_t>(targetOf(flat))];
                newly += flag == 0;
                flag = 1;
            });
            if (newly > 0) {
                tickets_.push_back(start[i]);
                orbitSize_.push_back(symmetry_.orbitSize(start[i]));
                ticketCount_ += static_cast<std::size_t>(orbitSize_.back());
                left -= newly;
            }
        }
        assert(left == 0 && "the start wheel covers every target");
        return true;
    }

    // Calls visit(flat rank) for every target `ticket` covers.
    template <typename Visit>
    void forEachCovered(TicketMask ticket, Visit visit) const {
        for (const Family& f : families_) {
            forEachSetSharing(ticket, all_, f.condition, f.prize,
                              [&](TicketMask target) { visit(f.offset + rank_(target)); });
        }
    }

    // The prize of a target's guarantee (told apart by their conditions).
    std::int32_t prizeOf(TicketMask target) const {
        return prizeBySize_[static_cast<std::size_t>(bitCount(target))];
    }

    // Ticket `id` no longer covers the target of flat rank `flat`.
    void loseCover(std::int32_t flat, std::int32_t id) {
        const std::int32_t target = targetOf(flat);
        const auto at = static_cast<std::size_t>(target);
        ownerXor_[at] ^= id;
        if constexpr (Orbits) {
            memberXor_[at] ^= flat + 1;
        }
        const auto left = --count_[at];
        if (left == 0) {
            alone_.add(indexOf(id), -static_cast<std::int64_t>(weight_[at]));
            markUncovered(target);
        } else if (left == 1) {
            alone_.add(indexOf(ownerXor_[at]), weight_[at]); // the one left covers it alone now
            listUnique(target);
        }
    }

    // Ticket `id` starts covering the target of flat rank `flat`.
    void gainCover(std::int32_t flat, std::int32_t id) {
        const std::int32_t target = targetOf(flat);
        const auto at = static_cast<std::size_t>(target);
        const auto before = count_[at]++;
        if (before == 0) {
            alone_.add(indexOf(id), weight_[at]);
            markCovered(target);
        } else if (before == 1) {
            alone_.add(indexOf(ownerXor_[at]), -static_cast<std::int64_t>(weight_[at])); // no longer alone
        }
        ownerXor_[at] ^= id;
        if constexpr (Orbits) {
            memberXor_[at] ^= flat + 1;
        }
        if (before == 0) {
            listUnique(target);
        }
    }

    // Calls visit(lost, gained) with the flat ranks of the targets a swap
    // x -> y of `ticket` may change: lost ones stop being covered by it,
    // gained ones start. Both share prize - 1 positions with the rest of the
    // ticket and nothing else with it; lost ones hold x, gained ones y.
    template <typename Visit>
    void forEachSwapped(TicketMask ticket, TicketMask x, TicketMask y, Visit visit) {
        for (const Family& f : families_) {
            inside_.clear();
            outside_.clear();
            forEachSubsetOfSize(ticket & ~x, f.prize - 1, [&](TicketMask a) { inside_.push_back(a); });
            forEachSubsetOfSize(all_ & ~ticket & ~y, f.condition - f.prize,
                                [&](TicketMask b) { outside_.push_back(b); });
            for (const TicketMask a : inside_) {
                for (const TicketMask b : outside_) {
                    visit(f.offset + rank_(x | a | b), f.offset + rank_(y | a | b));
                }
            }
        }
    }

    void swap(std::size_t index, TicketMask x, TicketMask y) {
        const TicketMask ticket = tickets_[index];
        const std::int32_t id = idOf(index);
        forEachSwapped(ticket, x, y, [&](std::int32_t lost, std::int32_t gained) {
            loseCover(lost, id);
            gainCover(gained, id);
        });
        tickets_[index] = (ticket & ~x) | y;
        // Short tabu: longer ones measured worse on every case tried.
        const std::uint64_t tenure = tuning::tabuShortest + random_() % tuning::tabuSpread;
        tabu_[index * 32 + static_cast<std::size_t>(std::countr_zero(x))] = step_ + tenure; // not back in
        tabu_[index * 32 + static_cast<std::size_t>(std::countr_zero(y))] = step_ + tenure; // not out again
    }

    bool isTabu(std::size_t index, TicketMask x, TicketMask y) const {
        return tabu_[index * 32 + static_cast<std::size_t>(std::countr_zero(x))] > step_ ||
               tabu_[index * 32 + static_cast<std::size_t>(std::countr_zero(y))] > step_;
    }

    // Adds `w` to gain[x][y] for every swap with x outside and y inside the
    // uncovered target `u` when u shares prize - 1 positions with the ticket.
    void addGained(TicketMask u, TicketMask ticket, TicketMask outs, TicketMask ins, std::int64_t w,
                   std::array<std::array<std::int64_t, 32>, 32>& gain) const {
        if (bitCount(u & ticket) != prizeOf(u) - 1) {
            return;
        }
        for (TicketMask xs = outs & ~u; xs != 0; xs &= xs - 1) {
            auto& row = gain[static_cast<std::size_t>(std::countr_zero(xs))];
            for (TicketMask ys = ins & u; ys != 0; ys &= ys - 1) {
                row[static_cast<std::size_t>(std::countr_zero(ys))] += w;
            }
        }
    }

    // The weighted change of every swap x -> y of a ticket with x outside
    // `target` and y inside it, into gain[x][y] (positions 0-based): the
    // weight of the uncovered targets the swap covers, less that of the
    // targets only this ticket covers and the swap gives up.
    //   A target U is gained when uncovered, y in U, x not in U and U shares
    //   prize - 1 positions with the ticket.
    //   A target V is lost when only this ticket covers it, V shares exactly
    //   prize positions with it, x in V and y not in V.
    // With orbits a target orbit counts for each member the swap covers, and
    // only the member the ticket covers counts as lost.
    void swapGains(std::size_t index, TicketMask outs, TicketMask ins,
                   std::array<std::array<std::int64_t, 32>, 32>& gain) {
        const TicketMask ticket = tickets_[index];
        std::array<std::int64_t, 32> lostWith{}; // [x]: lost if x goes, whatever comes in
        for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
            const auto x = static_cast<std::size_t>(std::countr_zero(xs));
            for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                gain[x][static_cast<std::size_t>(std::countr_zero(ys))] = 0;
            }
        }
        for (const std::int32_t uncovered : uncovered_) {
            const std::int64_t w = weight_[static_cast<std::size_t>(uncovered)];
            if constexpr (Orbits) {
                const auto first = static_cast<std::size_t>(memberStart_[static_cast<std::size_t>(uncovered)]);
                const auto end = static_cast<std::size_t>(memberStart_[static_cast<std::size_t>(uncovered) + 1]);
                for (std::size_t m = first; m < end; ++m) {
                    addGained(flatMasks_[static_cast<std::size_t>(memberRanks_[m])], ticket, outs, ins, w, gain);
                }
            } else {
                addGained(flatMasks_[static_cast<std::size_t>(uncovered)], ticket, outs, ins, w, gain);
            }
        }
        // The targets only this ticket covers, from its list; stale entries
        // (covered again by another, or uncovered) and repeats drop out here.
        const std::int32_t id = idOf(index);
        auto& uniques = uniques_[index];
        ++stamp_;
        std::size_t kept = 0;
        for (const std::int32_t v : uniques) {
            const auto at = static_cast<std::size_t>(v);
            if (count_[at] != 1 || ownerXor_[at] != id || seen_[at] == stamp_) {
                if (listedIn_[at] == id && seen_[at] != stamp_) {
                    listedIn_[at] = 0;
                }
                continue;
            }
            seen_[at] = stamp_;
            uniques[kept++] = v;
            const TicketMask mask = coveredMember(at);
            const TicketMask a = mask & ticket;
            if (bitCount(a) != prizeOf(mask) || (a & outs) == 0) {
                continue; // not given up by any swap in question
            }
            const TicketMask b = mask & ~ticket;
            const std::int64_t w = weight_[at];
            for (TicketMask xs = a & outs; xs != 0; xs &= xs - 1) {
                const auto x = static_cast<std::size_t>(std::countr_zero(xs));
                lostWith[x] += w;
                for (TicketMask ys = b & ins; ys != 0; ys &= ys - 1) {
                    gain[x][static_cast<std::size_t>(std::countr_zero(ys))] += w; // y keeps it
                }
            }
        }
        uniques.resize(kept);
        for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
            const auto x = static_cast<std::size_t>(std::countr_zero(xs));
            for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                gain[x][static_cast<std::size_t>(std::countr_zero(ys))] -= lostWith[x];
            }
        }
    }

    // The target a target covered once is covered through: itself, or with
    // orbits the member its one pair names.
    TicketMask coveredMember(std::size_t target) const {
        if constexpr (Orbits) {
            return flatMasks_[static_cast<std::size_t>(memberXor_[target] - 1)];
        }
        return flatMasks_[target];
    }

    // The best move found so far in a step: ticket, swap, gain, and how
    // many moves tied with it (one of them is taken at random).
    struct Move {
        std::int64_t gain = std::numeric_limits<std::int64_t>::min();
        std::size_t index = 0;
        TicketMask x = 0, y = 0;
        std::uint32_t ties = 0;
    };

    // Looks at every swap that makes a ticket cover `target`. False when
    // stopped meanwhile.
    bool considerTarget(TicketMask target, const Limits& limits, Move& best) {
        const std::int32_t prize = prizeOf(target);
        for (std::size_t index = 0; index < tickets_.size(); ++index) {
            if (index % tuning::ticketsPerStopCheck == tuning::ticketsPerStopCheck - 1 && limits.reached()) {
                return false;
            }
            const TicketMask ticket = tickets_[index];
            if (bitCount(ticket & target) != prize - 1) {
                continue;
            }
            const TicketMask outs = ticket & ~target;
            const TicketMask ins = target & ~ticket;
            swapGains(index, outs, ins, gains_);
            for (TicketMask xs = outs; xs != 0; xs &= xs - 1) {
                const TicketMask x = xs & (0u - xs);
                for (TicketMask ys = ins; ys != 0; ys &= ys - 1) {
                    const TicketMask y = ys & (0u - ys);
                    if (isTabu(index, x, y)) {
                        continue;
                    }
                    const std::int64_t gain = gains_[static_cast<std::size_t>(std::countr_zero(x))]
                                                    [static_cast<std::size_t>(std::countr_zero(y))];
                    if (gain > best.gain) {
                        best = {gain, index, x, y, 1};
                    } else if (gain == best.gain && random_() % ++best.ties == 0) {
                        best.index = index;
                        best.x = x;
                        best.y = y;
                    }
                }
            }
        }
        return true;
    }

    // One move towards covering an uncovered target picked at random; with
    // orbits, a target orbit, any member of which a base may come to cover.
    void step(const Limits& limits) {
        ++step_;
        const auto picked = static_cast<std::size_t>(uncovered_[random_() % uncovered_.size()]);
        Move best;
        TicketMask target = flatMasks_[picked];
        if constexpr (Orbits) {
            const auto first = static_cast<std::size_t>(memberStart_[picked]);
            const auto end = static_cast<std::size_t>(memberStart_[picked + 1]);
            target = flatMasks_[static_cast<std::size_t>(memberRanks_[first + random_() % (end - first)])];
            for (std::size_t m = first; m < end; ++m) {
                if (!considerTarget(flatMasks_[static_cast<std::size_t>(memberRanks_[m])], limits, best)) {
                    return; // the step is left unmade
                }
            }
        } else if (!considerTarget(target, limits, best)) {
            return;
        }
        std::int64_t bestGain = best.gain;
        std::size_t bestIndex = best.index;
        TicketMask bestX = best.x, bestY = best.y;
        const std::uint32_t ties = best.ties;
        if (ties == 0) {
            // No ticket is one swap from covering the target, or every such
            // swap is tabu: move a random ticket one position towards it.
            bestIndex = random_() % tickets_.size();
            const TicketMask ticket = tickets_[bestIndex];
            bestX = randomBitOf(ticket & ~target, random_);
            bestY = randomBitOf(target & ~ticket, random_);
            if (bestX == 0 || bestY == 0) {
                return;
            }
            bestGain = 0;
        }
        if (keepsOrbitSize(bestIndex, bestX, bestY)) {
            swap(bestIndex, bestX, bestY);
        } else {
            bestGain = 0; // refused: as if stuck
        }
        if (bestGain <= 0) {
            // Uncovered targets count in no ticket's alone weight.
            for (const std::int32_t uncovered : uncovered_) {
                weight_[static_cast<std::size_t>(uncovered)] += tuning::weightStep;
            }
        }
    }

    // With orbits a move must keep the base's orbit size: the wheel's size
    // then changes only when a base is dropped.
    bool keepsOrbitSize(std::size_t index, TicketMask x, TicketMask y) const {
        if constexpr (Orbits) {
            return symmetry_.orbitSize((tickets_[index] & ~x) | y) == orbitSize_[index];
        }
        return true;
    }

    // Drops the ticket (with orbits: the base and its images) whose loss
    // uncovers the least weight, the first such.
    void dropCheapestTicket() {
        const std::size_t cheapest = alone_.cheapest();
        const std::int32_t gone = idOf(cheapest);
        forEachCovered(tickets_[cheapest], [&](std::int32_t flat) { loseCover(flat, gone); });
        assert(alone_.of(cheapest) == 0);
        // The dropped ticket's list goes; nothing is on it any more.
        for (const std::int32_t v : uniques_[cheapest]) {
            if (listedIn_[static_cast<std::size_t>(v)] == gone) {
                listedIn_[static_cast<std::size_t>(v)] = 0;
            }
        }
        // The last ticket takes the freed place, and with it that id.
        const std::size_t last = tickets_.size() - 1;
        tickets_[cheapest] = tickets_[last];
        uniques_[cheapest] = std::move(uniques_[last]);
        alone_.moveLastTo(cheapest);
        std::copy_n(tabu_.begin() + static_cast<std::ptrdiff_t>(last * 32), 32,
                    tabu_.begin() + static_cast<std::ptrdiff_t>(cheapest * 32));
        tickets_.pop_back();
        uniques_.pop_back();
        if constexpr (Orbits) {
            ticketCount_ -= static_cast<std::size_t>(orbitSize_[cheapest]);
            orbitSize_[cheapest] = orbitSize_[last];
            orbitSize_.pop_back();
        }
        if (cheapest != last) {
            forEachCovered(tickets_[cheapest], [&](std::int32_t flat) {
                const std::int32_t target = targetOf(flat);
                ownerXor_[static_cast<std::size_t>(target)] ^= idOf(last) ^ gone;
                if (count_[static_cast<std::size_t>(target)] == 1) {
                    listUnique(target);
                }
            });
        }
    }

    static std::int32_t idOf(std::size_t index) { return static_cast<std::int32_t>(index) + 1; }
    static std::size_t indexOf(std::int32_t id) { return static_cast<std::size_t>(id - 1); }

    // Puts a target that one ticket alone covers on that ticket's list.
    void listUnique(std::int32_t target) {
        const auto at = static_cast<std::size_t>(target);
        const std::int32_t owner = ownerXor_[at];
        if (listedIn_[at] != owner) {
            listedIn_[at] = owner;
            uniques_[indexOf(owner)].push_back(target);
        }
    }

    void markUncovered(std::int32_t target) {
        where_[static_cast<std::size_t>(target)] = static_cast<std::int32_t>(uncovered_.size());
        uncovered_.push_back(target);
    }

    void markCovered(std::int32_t target) {
        const std::int32_t at = where_[static_cast<std::size_t>(target)];
        const std::int32_t last = uncovered_.back();
        uncovered_[static_cast<std::size_t>(at)] = last;
        where_[static_cast<std::size_t>(last)] = at;
        uncovered_.pop_back();
        where_[static_cast<std::size_t>(target)] = -1;
    }

    // The targets of one guarantee are those of flat rank offset..offset + C(n, condition) - 1.
    struct Family {
        std::int32_t condition, prize, offset;
    };

    int n_; // played
    TicketMask all_;
    std::vector<Family> families_;                     // the essential guarantees, conditions all different
    std::array<std::int32_t, maxCondition + 1> prizeBySize_{}; // [condition]: its family's prize
    std::vector<TicketMask> tickets_;                  // with orbits: the bases
    std::vector<TicketMask> flatMasks_;                // every target by flat rank: family, then colex rank
    // Below, "target" is a flat rank, or with orbits a target orbit.
    // Covers of each target: at most the tickets, which a wheel file holds up
    // to MaskArray::capacity (800,000) of; with orbits, pairs of a base and a
    // member, at most as many.
    std::vector<std::uint32_t> count_;
    AloneWeights alone_;                    // per ticket: weight of the targets it alone covers
    std::vector<std::uint32_t> weight_;     // grows while a target stays uncovered
    std::vector<std::int32_t> uncovered_;   // targets no ticket covers
    std::vector<std::int32_t> where_;       // a target's place in uncovered_, or -1
    // Tickets have ids 1..b (their place + 1). For a target covered once,
    // ownerXor_ is its ticket's id (the XOR of the ids of all its tickets).
    std::vector<std::int32_t> ownerXor_;
    std::vector<std::vector<std::int32_t>> uniques_; // per ticket: targets it alone covers, and stale ones
    std::vector<std::int32_t> listedIn_;  // the id of the list a target was last put on, 0 for none
    std::vector<std::uint32_t> seen_;     // stamp_ when a list walk last met the target
    std::uint32_t stamp_ = 0;
    std::vector<std::uint64_t> tabu_;       // [ticket * 32 + position]: step until which it stays
    std::vector<TicketMask> inside_, outside_; // scratch of forEachSwapped
    std::mt19937 random_;
    const ChunkedColexRank& rank_ = chunkedColexRank();
    std::array<std::array<std::int64_t, 32>, 32> gains_{}; // scratch of step
    std::uint64_t step_ = 0;
    std::size_t ownBest_ = std::numeric_limits<std::size_t>::max(); // smallest wheel this search made
    std::uint64_t lastBetter_ = 0;                                  // the step it made it
    bool paused_ = false;                                           // the last run returned to anneal
    std::uint64_t completionsSeen_ = 0;                             // Shared::completions when it last paused
    // With orbits only:
    Symmetry symmetry_;
    std::vector<std::int32_t> orbitOfRank_;  // per flat rank: its orbit
    std::vector<std::int32_t> memberStart_;  // per orbit: where its members start in memberRanks_; one more at the end
    std::vector<std::int32_t> memberRanks_;  // flat ranks, orbit by orbit
    std::vector<std::int32_t> memberXor_;    // per orbit: XOR of (flat rank + 1) of the members covered, per pair
    std::vector<std::int32_t> orbitSize_;    // per base: tickets in its orbit, 1..length
    std::size_t ticketCount_ = 0;            // tickets of the wheel: the sum of orbitSize_
    std::map<std::size_t, std::size_t> fewestUncovered_; // per number of bases: fewest uncovered orbits completed
    std::uint64_t lastCompletion_ = 0;       // the step of the last completion tried
    int ticketSize_;                         // positions on a ticket, 5 or 6
};

// Anneals a wheel a symmetric search completed (docs/improve.md,
// "Annealing"): cut below the best, random swaps cover it again, and each
// wheel smaller than the best is published and cut in turn, until
// annealFirst moves made none, or annealStall once one was made. True when
// it published a wheel.
bool runAnnealing(const CoverParameters& p, std::vector<TicketMask> from, std::uint32_t seed, Shared& shared,
                  std::int64_t lowerBound, const Limits& limits) {
    Annealing annealing(p, std::move(from), seed, [&] { return limits.reached(); });
    if (!annealing.ready()) {
        return false;
    }
    bool published = false;
    std::uint64_t lastBetter = 0;
    std::uint64_t patience = tuning::annealFirst;
    while (!limits.reached() && annealing.moves() - lastBetter <= patience) {
        if (annealing.uncovered() == 0) {
            if (offer(shared, annealing.tickets().size(), lowerBound, [&] { return annealing.tickets(); }, false)) {
                published = true;
                lastBetter = annealing.moves();
                patience = tuning::annealStall;
            }
            if (shared.done.load()) {
                return true;
            }
        }
        // Below the best, its own or another thread's.
        while (annealing.tickets().size() >= shared.bestSize.load() && annealing.tickets().size() > 1) {
            annealing.dropTicket();
        }
        if (annealing.uncovered() == 0) {
            continue; // the dropped ticket covered nothing alone
        }
        annealing.anneal(tuning::annealChunk, tuning::annealTemperature);
    }
    return published;
}

// The flat search of one thread. Beside symmetric ones (`adopt`) it goes on
// from each wheel they publish: their wheels have a structure the flat
// search does not find by itself, and it may shrink them further. With
// Shared::annealer it anneals each wheel they complete, and goes on from
// what that publishes.
void runFlat(const CoverParameters& p, const std::vector<TicketMask>& start, std::uint32_t seed, bool adopt,
             Shared& shared, std::int64_t lowerBound, const Limits& limits) {
    std::vector<TicketMask> from = start;
    std::uint64_t stepsLeft = limits.steps;
    std::uint32_t annealings = 0;
    for (std::uint32_t turn = 0;; ++turn) {
        Search<false> search(p, std::move(from), seed + turn);
        if (!search.initialise(limits)) {
            return;
        }
        const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
        search.run(shared, lowerBound, own, 0, adopt);
        while (search.paused() && !limits.reached() && !shared.done.load()) {
            std::vector<TicketMask> completed;
            {
                std::lock_guard lock(shared.mutex);
                completed = shared.completion;
            }
            if (runAnnealing(p, std::move(completed), seed + ++annealings, shared, lowerBound, limits)) {
                break;
            }
            search.run(shared, lowerBound, own, 0, adopt);
        }
        if (limits.reached() || shared.done.load() || (limits.steps != 0 && search.steps() >= stepsLeft)) {
            return;
        }
        if (limits.steps != 0) {
            stepsLeft -= search.steps();
        }
        std::lock_guard lock(shared.mutex);
        from = shared.best;
    }
}

// The symmetric searches of one thread: each symmetry in turn (the i-th
// symmetric thread starts at the i-th), from the orbits of the start wheel,
// until it stalls; the step budget is shared by all of them. When a round of
// every symmetry published no wheel (on small cells a union of orbits is
// rarely the smallest), the thread searches flat for the rest of the time.
void runSymmetric(const CoverParameters& p, const std::vector<TicketMask>& start, std::uint32_t seed, int thread,
                  Shared& shared, std::int64_t lowerBound, const Limits& limits) {
    const std::vector<Symmetry> symmetries = symmetriesFor(p.played, start.size());
    std::uint64_t stepsLeft = limits.steps;
    std::uint64_t publishedBefore = shared.symmetricWheels.load();
    for (std::size_t turn = 0; !symmetries.empty(); ++turn) {
        if (turn > 0 && turn % symmetries.size() == 0) {
            if (shared.symmetricWheels.load() == publishedBefore) {
                break;
            }
            publishedBefore = shared.symmetricWheels.load();
        }
        const Symmetry& symmetry = symmetries[(static_cast<std::size_t>(thread) + turn) % symmetries.size()];
        Search<true> search(p, start, seed + static_cast<std::uint32_t>(turn), symmetry);
        if (!search.initialise(limits)) {
            return;
        }
        const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
        search.run(shared, lowerBound, own, tuning::symmetricStall);
        if (limits.reached() || shared.done.load()) {
            return;
        }
        if (limits.steps != 0) {
            if (search.steps() >= stepsLeft) {
                return;
            }
            stepsLeft -= search.steps();
        }
    }
    const Limits own{limits.stop, limits.shared, limits.deadline, stepsLeft};
    std::vector<TicketMask> from;
    {
        std::lock_guard lock(shared.mutex);
        from = shared.best;
    }
    runFlat(p, from, seed, false, shared, lowerBound, own);
}

// The wheel built from smaller ones when a construction promises fewer than
// `smallerThan` tickets, its pieces searched for a quarter of the time
// between them and the same steps each; empty otherwise.
std::vector<TicketMask> constructedWheel(const CoverParameters& p, std::size_t smallerThan,
                                         const ImproveOptions& options, Clock::time_point deadline,
                                         const std::atomic<bool>& stop,
                                         const std::function<void(const ImproveProgress&)>& progress) {
    const auto begun = Clock::now();
    const std::optional<Construction> construction =
        cheapestConstruction(p, smallerThan, options.readyWheels, [&] { return stop.load() || Clock::now() >= deadline; });
    if (!construction) {
        return {};
    }
    ImproveOptions pieceOptions = options;
    pieceOptions.constructions = false;
    pieceOptions.enough = 0;
    pieceOptions.seconds =
        std::clamp(options.seconds, 0.0, 1e9) / 4 / static_cast<double>(distinctPieces(p, *construction));
    const auto told = [&](const ImproveProgress&) {
        if (progress) {
            progress({smallerThan, smallerThan, std::chrono::duration<double>(Clock::now() - begun).count()});
        }
    };
    return buildConstruction(p, *construction, pieceOptions, stop, told);
}

// On 5/17 and 6/26, the circles of the inversive plane completed by whole
// orbits of the shift by two positions (orbits of 13 on 26, a finer step
// than the 26 of the shift by one) or by one (17), when that wheel has fewer
// than `smallerThan` tickets; its search gets half the time (the searches
// after it take nothing off its 6/26 wheel) and the same steps, and
// `progress` hears from it as often as from the searches. Empty otherwise
// (docs/improve.md, "The circles of an inversive plane").
std::vector<TicketMask> circleWheel(const CoverParameters& p, std::size_t smallerThan, const ImproveOptions& options,
                                    Clock::time_point deadline, const std::atomic<bool>& stop,
                                    const std::function<void(const ImproveProgress&)>& progress) {
    const std::optional<InversivePlane> plane = inversivePlane(p.drawn, p.played);
    if (!plane) {
        return {};
    }
    const auto begun = Clock::now();
    const auto until = std::min(deadline, begun + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                                      std::clamp(options.seconds, 0.0, 1e9) / 2)));
    OrbitCoverOptions orbits;
    orbits.shift = p.played % 2 == 0 ? 2 : 1;
    orbits.seed = options.seed;
    orbits.steps = options.steps;
    auto reported = begun;
    const auto stopped = [&] {
        const auto now = Clock::now();
        if (progress && now - reported >= tuning::reportEvery) {
            reported = now;
            progress({smallerThan, smallerThan, std::chrono::duration<double>(now - begun).count()});
        }
        return stop.load() || now >= until;
    };
    return completeByOrbits(p, plane->circles, orbits, smallerThan, stopped);
}

} // namespace

int maxUsefulThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<TicketMask> improveWheel(const CoverParameters& parameters, std::vector<TicketMask> start,
                                     const ImproveOptions& options, const std::atomic<bool>& stop,
                                     const std::function<void(const ImproveProgress&)>& progress) {
    assert(meetsEveryGuarantee(parameters, start));
    assert(options.threads >= 1 && options.threads <= maxUsefulThreads());
    const auto begun = Clock::now();
    const auto deadline = begun + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(std::clamp(options.seconds, 0.0, 1e9)));
    const std::int64_t lowerBound =
        std::max(wheelLowerBound(parameters), static_cast<std::int64_t>(options.enough));
    const std::size_t given = start.size();
    std::size_t builtSize = 0;
    bool fromCircles = false;
    if (options.constructions && static_cast<std::int64_t>(start.size()) > lowerBound) {
        if (std::vector<TicketMask> circles = circleWheel(parameters, start.size(), options, deadline, stop, progress);
            !circles.empty()) {
            start = std::move(circles);
            builtSize = start.size();
            fromCircles = true;
        }
    }
    if (options.constructions && static_cast<std::int64_t>(start.size()) > lowerBound) {
        if (std::vector<TicketMask> built = constructedWheel(parameters, start.size(), options, deadline, stop, progress);
            !built.empty() && built.size() < start.size()) {
            start = std::move(built);
            builtSize = start.size();
            fromCircles = false;
        }
    }
    Shared shared;
    shared.best = start;
    shared.bestSize.store(start.size());
    if (static_cast<std::int64_t>(start.size()) <= lowerBound) {
        if (progress && builtSize != 0) {
            progress({start.size(), given, std::chrono::duration<double>(Clock::now() - begun).count(), builtSize,
                      fromCircles});
        }
        return start;
    }

    const Limits limits{stop, shared, deadline, options.steps};
    const int threadCount = std::clamp(options.threads, 1, maxUsefulThreads());
    shared.annealer = options.kind == SearchKind::mixed && threadCount >= 2;
    shared.running.store(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        const bool symmetric = options.kind == SearchKind::symmetric || (options.kind == SearchKind::mixed && i > 0);
        threads.emplace_back([&, i, symmetric] {
            const std::uint32_t seed = options.seed + tuning::threadSeedStride * static_cast<std::uint32_t>(i);
            if (symmetric) {
                // The first symmetric thread starts with the first symmetry.
                const int turn = options.kind == SearchKind::mixed ? i - 1 : i;
                runSymmetric(parameters, start, seed, turn, shared, lowerBound, limits);
            } else {
                runFlat(parameters, start, seed, options.kind == SearchKind::mixed, shared, lowerBound, limits);
            }
            shared.running.fetch_sub(1);
        });
    }
    std::size_t reported = start.size() + 1;
    auto lastReport = begun;
    for (;;) {
        const bool finished = shared.running.load() == 0 || limits.reached();
        const auto now = Clock::now();
        if (progress &&
            (shared.bestSize.load() != reported || now - lastReport >= tuning::reportEvery || finished)) {
            reported = shared.bestSize.load();
            lastReport = now;
            progress({reported, given, std::chrono::duration<double>(now - begun).count(), builtSize, fromCircles});
        }
        if (finished) {
            break;
        }
        std::this_thread::sleep_for(tuning::pollEvery);
    }
    for (auto& thread : threads) {
        thread.join();
    }
    return shared.best;
}

} // namespace wheel
