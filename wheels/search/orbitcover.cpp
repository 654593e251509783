// Completing a fixed part by whole orbits of tickets; docs/improve.md, "The
// circles of an inversive plane".
//
// Elements are the target orbits the fixed part leaves uncovered (the shift
// maps the fixed part onto itself, so an orbit is covered whole or not at
// all); candidates are the ticket orbits, each covering the target orbits of
// the targets its first ticket covers. Under a budget of tickets a tabu
// search swaps one orbit for another, always the swap leaving the fewest
// target orbits uncovered among those that cover a random uncovered one.

#include "wheels/search/orbitcover.h"

#include "wheels/core/combinatorics.h"
#include "wheels/search/orbits.h"
#include "wheels/search/singles.h"
#include "wheels/search/tabu.h"
#include "wheels/search/targets.h"
#include "wheels/search/tuning.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <numeric>
#include <random>

namespace wheel {
namespace {

// For each of `slots` sets of `words` words at `alone`, how many bits it
// shares with `bits`, into `kept`: the swap loop's inner work. Built
// twice, and the loader picks the one the processor runs: with its popcount
// instruction, or with the portable bit-parallel count of the x86-64
// baseline (where std::popcount is a library call).
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("popcnt", "default")))
#endif
void countShared(const std::uint64_t* alone, std::size_t slots, const std::uint64_t* bits, std::size_t words,
                 std::int64_t* kept) {
    for (std::size_t slot = 0; slot < slots; ++slot) {
        std::int64_t shared = 0;
        for (std::size_t w = 0; w < words; ++w) {
            shared += std::popcount(alone[slot * words + w] & bits[w]);
        }
        kept[slot] = shared;
    }
}

class OrbitCover {
public:
    OrbitCover(const CoverParameters& p, const std::vector<TicketMask>& fixed, const OrbitCoverOptions& options)
        : space_(p), shift_(Permutation::ofShift(p.played, options.shift)), fixed_(fixed), random_(options.seed),
          steps_(options.steps), effort_(options.effort) {
        assert(options.shift >= 1 && options.shift < p.played);
    }

    // The tables; false when stopped or when too many target orbits are left.
    bool build(const std::function<bool()>& stopped) {
        // Elements are numbered as their orbits are, by lowest flat rank.
        // The shift maps the fixed part onto itself, so it covers an orbit
        // whole or not at all.
        std::vector<std::uint8_t> covered(space_.size(), 0);
        for (const TicketMask ticket : fixed_) {
            space_.forEachCovered(ticket, [&](std::int32_t flat) { covered[static_cast<std::size_t>(flat)] = 1; });
        }
        if (stopped()) {
            return false;
        }
        const TargetOrbits orbits(space_, space_.masks(), shift_);
        if (stopped()) {
            return false;
        }
        element_.assign(space_.size(), -1);
        for (std::size_t orbit = 0; orbit < orbits.size(); ++orbit) {
            const auto members = orbits.members(orbit);
            if (covered[static_cast<std::size_t>(members.front())]) {
                continue;
            }
            if (elements_ == tuning::orbitElementsAtMost) {
                return false;
            }
            for (const std::int32_t member : members) {
                assert(!covered[static_cast<std::size_t>(member)]);
                element_[static_cast<std::size_t>(member)] = static_cast<std::int32_t>(elements_);
            }
            ++elements_;
        }
        if (elements_ == 0) {
            return true;
        }
        words_ = (elements_ + 63) / 64;
        coverStart_.push_back(0);
        TicketMask ticket = (1u << space_.drawn()) - 1;
        std::vector<std::int32_t> covers;
        for (std::int64_t rank = 0; rank < choose(space_.played(), space_.drawn()); ++rank, ticket = nextCombination(ticket)) {
            if (rank % tuning::orbitTicketsPerStopCheck == 0 && stopped()) {
                return false;
            }
            std::int32_t size = 0;
            bool first = true; // the lowest mask of its orbit stands for it
            shift_.forEachImage(ticket, [&](TicketMask image) {
                first = first && image >= ticket;
                ++size;
            });
            if (!first) {
                continue;
            }
            covers.clear();
            space_.forEachCovered(ticket, [&](std::int32_t flat) {
                if (const std::int32_t element = element_[static_cast<std::size_t>(flat)]; element >= 0) {
                    covers.push_back(element);
                }
            });
            if (covers.empty()) {
                continue;
            }
            std::sort(covers.begin(), covers.end());
            covers.erase(std::unique(covers.begin(), covers.end()), covers.end());
            representative_.push_back(ticket);
            orbitSize_.push_back(size);
            covers_.insert(covers_.end(), covers.begin(), covers.end());
            coverStart_.push_back(covers_.size());
            bits_.resize(bits_.size() + words_, 0);
            for (const std::int32_t element : covers) {
                bits_[bits_.size() - words_ + static_cast<std::size_t>(element) / 64] |= std::uint64_t{1} << (element % 64);
            }
        }
        const std::size_t candidates = representative_.size();
        std::vector<std::size_t> countBy(elements_ + 1, 0);
        for (const std::int32_t element : covers_) {
            ++countBy[static_cast<std::size_t>(element) + 1];
        }
        std::partial_sum(countBy.begin(), countBy.end(), countBy.begin());
        byStart_ = countBy;
        byList_.resize(covers_.size());
        for (std::size_t j = 0; j < candidates; ++j) {
            for (std::size_t k = coverStart_[j]; k < coverStart_[j + 1]; ++k) {
                byList_[countBy[static_cast<std::size_t>(covers_[k])]++] = static_cast<std::int32_t>(j);
            }
        }
        count_.assign(elements_, 0);
        owner_.assign(elements_, 0);
        chosen_.assign(candidates, 0);
        slotOf_.assign(candidates, 0);
        gain_.resize(candidates);
        for (std::size_t j = 0; j < candidates; ++j) {
            gain_[j] = static_cast<std::int32_t>(coverStart_[j + 1] - coverStart_[j]);
        }
        tabu_.reset(candidates);
        return true;
    }

    std::vector<TicketMask> run(std::size_t smallerThan, const std::function<bool()>& stopped) {
        std::vector<TicketMask> best;
        const auto offer = [&](std::vector<TicketMask> wheel) {
            if (wheel.size() < smallerThan && (best.empty() || wheel.size() < best.size())) {
                best = std::move(wheel);
            }
        };
        if (elements_ == 0) {
            offer(fixed_);
            return best;
        }
        // Every target orbit covered first, the greedy way: the orbit covering
        // the most uncovered ones per ticket.
        while (uncovered() > 0) {
            std::size_t pick = 0;
            for (std::size_t j = 1; j < representative_.size(); ++j) {
                if (gain_[j] * orbitSize_[pick] > gain_[pick] * orbitSize_[j]) {
                    pick = j;
                }
            }
            take(pick);
        }
        offer(wheel({}));
        // Then one orbit fewer at a time: out goes the one covering the fewest
        // target orbits alone, and the swaps look for a cover within the rest.
        while (taken_.size() > 1 && !stopped() && !stepsUsed()) {
            drop(cheapestChosen());
            const std::int32_t budget = used_;
            if (searchWithin(budget, stopped)) {
                offer(wheel({}));
                continue;
            }
            // Fell short: single tickets complete the closest the swaps came.
            restore(closest_);
            offer(wheel(singleTickets()));
            break;
        }
        return best;
    }

private:
    bool stepsUsed() const { return steps_ != 0 && moves_ >= steps_; }

    std::size_t uncovered() const { return static_cast<std::size_t>(std::count(count_.begin(), count_.end(), 0)); }

    void take(std::size_t j) {
        for (std::size_t k = coverStart_[j]; k < coverStart_[j + 1]; ++k) {
            const auto element = static_cast<std::size_t>(covers_[k]);
            if (count_[element]++ == 0) {
                for (std::size_t b = byStart_[element]; b < byStart_[element + 1]; ++b) {
                    --gain_[static_cast<std::size_t>(byList_[b])];
                }
            }
            owner_[element] ^= static_cast<std::int32_t>(j);
        }
        chosen_[j] = 1;
        taken_.push_back(static_cast<std::int32_t>(j));
        used_ += orbitSize_[j];
    }

    void drop(std::size_t j) {
        for (std::size_t k = coverStart_[j]; k < coverStart_[j + 1]; ++k) {
            const auto element = static_cast<std::size_t>(covers_[k]);
            owner_[element] ^= static_cast<std::int32_t>(j);
            if (--count_[element] == 0) {
                for (std::size_t b = byStart_[element]; b < byStart_[element + 1]; ++b) {
                    ++gain_[static_cast<std::size_t>(byList_[b])];
                }
            }
        }
        chosen_[j] = 0;
        taken_.erase(std::find(taken_.begin(), taken_.end(), static_cast<std::int32_t>(j)));
        used_ -= orbitSize_[j];
    }

    void restore(const std::vector<std::int32_t>& taken) {
        while (!taken_.empty()) {
            drop(static_cast<std::size_t>(taken_.back()));
        }
        for (const std::int32_t j : taken) {
            take(static_cast<std::size_t>(j));
        }
    }

    // For each taken orbit, the target orbits it alone covers, as bits and counted.
    void listAlone() {
        alone_.assign(taken_.size() * words_, 0);
        aloneCount_.assign(taken_.size(), 0);
        for (std::size_t slot = 0; slot < taken_.size(); ++slot) {
            slotOf_[static_cast<std::size_t>(taken_[slot])] = static_cast<std::int32_t>(slot);
        }
        for (std::size_t element = 0; element < elements_; ++element) {
            if (count_[element] == 1) {
                const auto slot = static_cast<std::size_t>(slotOf_[static_cast<std::size_t>(owner_[element])]);
                alone_[slot * words_ + element / 64] |= std::uint64_t{1} << (element % 64);
                ++aloneCount_[slot];
            }
        }
    }

    std::size_t cheapestChosen() {
        listAlone();
        std::size_t slot = 0;
        for (std::size_t s = 1; s < taken_.size(); ++s) {
            if (aloneCount_[s] * orbitSize_[static_cast<std::size_t>(taken_[slot])] <
                aloneCount_[slot] * orbitSize_[static_cast<std::size_t>(taken_[s])]) {
                slot = s;
            }
        }
        return static_cast<std::size_t>(taken_[slot]);
    }

    // Swaps (and additions that fit) until no target orbit is uncovered
    // (true) or the search stalls, is stopped or has made its steps.
    bool searchWithin(std::int32_t budget, const std::function<bool()>& stopped) {
        std::size_t fewest = uncovered();
        closest_ = taken_;
        std::uint64_t sinceFewer = 0;
        std::vector<std::int32_t> open;
        std::vector<std::int64_t> kept;
        while (fewest > 0 && sinceFewer < tuning::orbitStallMoves && !stepsUsed() &&
               (moves_ % tuning::orbitMovesPerStopCheck != 0 || !stopped())) {
            ++moves_;
            if (effort_ != nullptr) {
                ++effort_->orbitMoves;
            }
            ++sinceFewer;
            open.clear();
            for (std::size_t element = 0; element < elements_; ++element) {
                if (count_[element] == 0) {
                    open.push_back(static_cast<std::int32_t>(element));
                }
            }
            const auto target = static_cast<std::size_t>(open[random_() % open.size()]);
            listAlone();
            std::int64_t bestChange = std::numeric_limits<std::int64_t>::max();
            std::size_t in = 0, out = 0, ties = 0;
            bool swap = false;
            for (std::size_t b = byStart_[target]; b < byStart_[target + 1]; ++b) {
                const auto j = static_cast<std::size_t>(byList_[b]);
                if (chosen_[j] || tabu_.forbidden(j, moves_)) {
                    continue;
                }
                const auto consider = [&](std::int64_t change, bool isSwap, std::size_t slot) {
                    if (change < bestChange) {
                        bestChange = change;
                        ties = 1;
                    } else if (change > bestChange || random_() % ++ties != 0) {
                        return;
                    }
                    in = j;
                    out = slot;
                    swap = isSwap;
                };
                if (used_ + orbitSize_[j] <= budget) {
                    consider(-gain_[j], false, 0);
                }
                // What a taken orbit alone covers and j covers too stays covered.
                kept.resize(taken_.size());
                countShared(alone_.data(), taken_.size(), &bits_[j * words_], words_, kept.data());
                for (std::size_t slot = 0; slot < taken_.size(); ++slot) {
                    const auto o = static_cast<std::size_t>(taken_[slot]);
                    if (used_ - orbitSize_[o] + orbitSize_[j] <= budget) {
                        consider(aloneCount_[slot] - kept[slot] - gain_[j], true, slot);
                    }
                }
            }
            if (ties == 0) {
                continue; // every orbit covering it is tabu or too large
            }
            if (swap) {
                const auto o = static_cast<std::size_t>(taken_[out]);
                drop(o);
                tabu_.forbid(o, moves_, tabu_.tenure(random_));
            }
            take(in);
            if (const std::size_t now = uncovered(); now < fewest) {
                fewest = now;
                closest_ = taken_;
                sinceFewer = 0;
            }
        }
        return fewest == 0 && uncovered() == 0;
    }

    // The greedy's single tickets for the targets the taken orbits leave.
    std::vector<TicketMask> singleTickets() const {
        std::vector<std::int32_t> left;
        for (std::size_t flat = 0; flat < element_.size(); ++flat) {
            if (element_[flat] >= 0 && count_[static_cast<std::size_t>(element_[flat])] == 0) {
                left.push_back(static_cast<std::int32_t>(flat));
            }
        }
        return completeBySingleTickets(space_, left, SingleTicketChoice::anyTicket, left.size()).tickets;
    }

    // The fixed part, every ticket of every taken orbit, then `singles`.
    std::vector<TicketMask> wheel(const std::vector<TicketMask>& singles) const {
        std::vector<TicketMask> tickets = fixed_;
        for (const std::int32_t j : taken_) {
            shift_.forEachImage(representative_[static_cast<std::size_t>(j)],
                                [&](TicketMask image) { tickets.push_back(image); });
        }
        tickets.insert(tickets.end(), singles.begin(), singles.end());
        return tickets;
    }

    TargetSpace space_;
    Permutation shift_;
    std::vector<TicketMask> fixed_;
    std::mt19937 random_;
    std::uint64_t steps_;
    std::uint64_t moves_ = 0;
    SearchEffort* effort_;
    std::vector<std::int32_t> element_; // per target (flat rank): its element, or -1 when the fixed part covers it

    std::size_t elements_ = 0; // target orbits to cover
    std::size_t words_ = 0;    // 64-bit words of a set of them
    // Candidates, the ticket orbits covering some element: the lowest mask
    // of each, its size, what it covers (list and bits).
    std::vector<TicketMask> representative_;
    std::vector<std::int32_t> orbitSize_;
    std::vector<std::size_t> coverStart_;
    std::vector<std::int32_t> covers_;
    std::vector<std::size_t> byStart_; // the candidates covering each element, in one list
    std::vector<std::int32_t> byList_;
    std::vector<std::uint64_t> bits_;

    std::vector<std::int32_t> count_;  // per element: taken orbits covering it
    std::vector<std::int32_t> owner_;  // per element: XOR of the taken orbits covering it (the one, when counted once)
    std::vector<char> chosen_;
    std::vector<std::int32_t> slotOf_; // per candidate: its place in taken_, while listAlone runs
    std::vector<std::int32_t> gain_;   // per candidate: uncovered elements it covers
    Tabu tabu_{tuning::orbitTabuShortest, tuning::orbitTabuSpread}; // per candidate
    std::vector<std::int32_t> taken_;  // in the order taken
    std::int32_t used_ = 0;            // tickets of the taken orbits
    std::vector<std::int32_t> closest_; // the taken orbits when fewest elements were uncovered
    std::vector<std::uint64_t> alone_;
    std::vector<std::int64_t> aloneCount_;
};

} // namespace

std::vector<TicketMask> completeByOrbits(const CoverParameters& parameters, const std::vector<TicketMask>& fixed,
                                         const OrbitCoverOptions& options, std::size_t smallerThan,
                                         const std::function<bool()>& stopped) {
    OrbitCover cover(parameters, fixed, options);
    if (!cover.build(stopped)) {
        return {};
    }
    return cover.run(smallerThan, stopped);
}

} // namespace wheel
