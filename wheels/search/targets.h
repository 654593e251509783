#pragma once

// What every search of wheels/search covers: the targets of a cell's
// essential guarantees, numbered in one flat range, and what a ticket or a
// one-position swap of it does to them. docs/improve.md, "Why a swap costs only its neighbourhood".

#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace wheel {

// The targets of a cell: for each essential guarantee "prize if condition"
// (their conditions all differ), every set of `condition` positions, a
// ticket covering it when they share `prize` positions. A target's flat
// rank is its family's offset plus its colex rank; the families follow one
// another in the order essentialGuarantees gives.
class TargetSpace {
public:
    struct Family {
        std::int32_t condition, prize, offset;
    };

    explicit TargetSpace(const CoverParameters& p) : played_(p.played), drawn_(p.drawn), all_((1u << p.played) - 1) {
        std::int32_t offset = 0;
        for (const Guarantee g : essentialGuarantees(p)) {
            families_.push_back({g.condition, g.prize, offset});
            prizeBySize_[static_cast<std::size_t>(g.condition)] = g.prize;
            offset += static_cast<std::int32_t>(choose(played_, g.condition));
        }
        size_ = offset;
    }

    int played() const { return played_; }
    int drawn() const { return drawn_; }
    TicketMask all() const { return all_; }
    const std::vector<Family>& families() const { return families_; }
    std::size_t size() const { return static_cast<std::size_t>(size_); } // targets of every family

    std::int32_t rankOf(TicketMask set) const { return rank_(set); }
    // The prize of a target's guarantee (told apart by their conditions).
    std::int32_t prizeOf(TicketMask target) const { return prizeBySize_[static_cast<std::size_t>(bitCount(target))]; }
    // The set of positions of a flat rank.
    TicketMask maskOf(std::int32_t flat) const {
        const Family* family = &families_.front();
        for (const Family& f : families_) {
            family = flat >= f.offset ? &f : family;
        }
        return colexUnrank(flat - family->offset, family->condition);
    }
    // Every target by flat rank.
    std::vector<TicketMask> masks() const {
        std::vector<TicketMask> all;
        all.reserve(size());
        for (const Family& family : families_) {
            TicketMask mask = (1u << family.condition) - 1;
            for (std::int64_t i = 0; i < choose(played_, family.condition); ++i, mask = nextCombination(mask)) {
                all.push_back(mask);
            }
        }
        return all;
    }

    // Calls visit(flat rank) for every target `ticket` covers.
    template <typename Visit>
    void forEachCovered(TicketMask ticket, Visit visit) const {
        for (const Family& f : families_) {
            forEachSetSharing(ticket, all_, f.condition, f.prize, [&](TicketMask target) { visit(f.offset + rank_(target)); });
        }
    }

    // Calls visit(family, rest) for every target a swap x -> y of `ticket`
    // may change, as `rest`: the target less x or y. Such a target shares
    // exactly prize - 1 positions with the ticket less x, and neither x nor
    // y is in rest: x | rest stops being covered by the ticket, y | rest
    // starts. A visit returning false ends the walk (and the call returns
    // false). `scratch` is the caller's, so that the walk allocates nothing.
    struct Scratch {
        std::vector<TicketMask> inside, outside;
    };
    template <typename Visit>
    bool forEachSwapped(TicketMask ticket, TicketMask x, TicketMask y, Scratch& scratch, Visit visit) const {
        for (const Family& f : families_) {
            scratch.inside.clear();
            scratch.outside.clear();
            forEachSubsetOfSize(ticket & ~x, f.prize - 1, [&](TicketMask a) { scratch.inside.push_back(a); });
            forEachSubsetOfSize(all_ & ~ticket & ~y, f.condition - f.prize,
                                [&](TicketMask b) { scratch.outside.push_back(b); });
            for (const TicketMask a : scratch.inside) {
                for (const TicketMask b : scratch.outside) {
                    if (!visit(f, a | b)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    // The same as flat ranks: visit(lost, gained).
    template <typename Visit>
    void forEachSwappedRank(TicketMask ticket, TicketMask x, TicketMask y, Scratch& scratch, Visit visit) const {
        forEachSwapped(ticket, x, y, scratch, [&](const Family& f, TicketMask rest) {
            visit(f.offset + rank_(x | rest), f.offset + rank_(y | rest));
            return true;
        });
    }

private:
    int played_;
    int drawn_;
    TicketMask all_;
    std::vector<Family> families_;
    std::array<std::int32_t, maxCondition + 1> prizeBySize_{}; // [condition]: its family's prize
    std::int32_t size_ = 0;
    const ChunkedColexRank& rank_ = chunkedColexRank();
};

// The targets no ticket covers, as a list in no particular order with each
// target's place in it: adding and removing one are constant time, and a
// random one is a draw from the list.
class UncoveredTargets {
public:
    void reset(std::size_t targets) {
        where_.assign(targets, -1);
        list_.clear();
    }
    void add(std::int32_t target) {
        assert(where_[static_cast<std::size_t>(target)] < 0);
        where_[static_cast<std::size_t>(target)] = static_cast<std::int32_t>(list_.size());
        list_.push_back(target);
    }
    // The last target takes the removed one's place, which is returned so
    // that a list kept beside this one can follow.
    std::size_t remove(std::int32_t target) {
        const std::int32_t at = where_[static_cast<std::size_t>(target)];
        assert(at >= 0);
        const std::int32_t last = list_.back();
        list_[static_cast<std::size_t>(at)] = last;
        where_[static_cast<std::size_t>(last)] = at;
        list_.pop_back();
        where_[static_cast<std::size_t>(target)] = -1;
        return static_cast<std::size_t>(at);
    }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    std::int32_t operator[](std::size_t i) const { return list_[i]; }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    std::vector<std::int32_t> list_;
    std::vector<std::int32_t> where_; // a target's place in list_, or -1
};

} // namespace wheel
