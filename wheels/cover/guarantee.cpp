// A target's best match is the largest j for which some j-subset of it lies
// inside some ticket. So every j-subset of every ticket is marked in a table
// by colex rank, and each target looks its own subsets up, largest first.

#include "wheels/cover/guarantee.h"

#include "wheels/core/combinatorics.h"
#include "wheels/core/mask.h"

#include <algorithm>
#include <bit>

namespace wheel {

GuaranteeReport checkGuarantee(const CoverParameters& p, std::span<const TicketMask> tickets,
                               std::size_t maxHoles) {
    assert(p.prize >= 1 && p.prize <= p.condition && p.condition <= maxDrawn &&
           p.condition <= p.played && p.played <= maxPlayed);
    const int m = p.condition;
    std::array<std::vector<std::uint8_t>, maxDrawn + 1> inTicket; // [j][colex rank of a j-set]
    for (int j = 1; j <= m; ++j) {
        inTicket[static_cast<std::size_t>(j)].assign(static_cast<std::size_t>(choose(p.played, j)), 0);
    }
    for (const TicketMask ticket : tickets) {
        for (int j = 1; j <= m; ++j) {
            forEachSubsetOfSize(ticket, j, [&](TicketMask subset) {
                inTicket[static_cast<std::size_t>(j)][static_cast<std::size_t>(colexRank(subset))] = 1;
            });
        }
    }

    GuaranteeReport report;
    report.targets = choose(p.played, m);
    // Targets in lexicographic order: positions[0] < ... < positions[m-1], 0-based.
    std::array<int, maxDrawn> positions{};
    for (int i = 0; i < m; ++i) {
        positions[static_cast<std::size_t>(i)] = i;
    }
    for (;;) {
        TicketMask target = 0;
        for (int i = 0; i < m; ++i) {
            target |= 1u << positions[static_cast<std::size_t>(i)];
        }
        int best = 0;
        for (int j = m; j >= 1 && best == 0; --j) {
            forEachSubsetOfSize(target, j, [&](TicketMask subset) {
                if (best == 0 && inTicket[static_cast<std::size_t>(j)][static_cast<std::size_t>(colexRank(subset))]) {
                    best = j;
                }
            });
        }
        ++report.bestMatch[static_cast<std::size_t>(best)];
        if (best < p.prize) {
            ++report.holes;
            if (report.firstHoles.size() < maxHoles) {
                report.firstHoles.push_back(target);
            }
        }
        // Next combination in lexicographic order.
        int i = m - 1;
        while (i >= 0 && positions[static_cast<std::size_t>(i)] == p.played - m + i) {
            --i;
        }
        if (i < 0) {
            break;
        }
        ++positions[static_cast<std::size_t>(i)];
        for (int k = i + 1; k < m; ++k) {
            positions[static_cast<std::size_t>(k)] = positions[static_cast<std::size_t>(k - 1)] + 1;
        }
    }
    return report;
}

std::vector<GuaranteeReport> checkEveryGuarantee(const CoverParameters& p, std::span<const TicketMask> tickets,
                                                 std::size_t maxHoles) {
    std::vector<GuaranteeReport> reports;
    for (const Guarantee g : guaranteesOf(p)) {
        reports.push_back(checkGuarantee(withOnly(p, g), tickets, maxHoles));
    }
    return reports;
}

namespace {

// Whether every target shares at least `prize` positions with some ticket.
// A target does exactly when one of its prize-subsets lies in a ticket, so
// only the tickets' prize-subsets are marked, and a target stops at its
// first marked one: a few look-ups for most targets of a valid wheel, where
// checkGuarantee looks for every target's best match.
bool coversEveryTarget(const CoverParameters& p, std::span<const TicketMask> tickets) {
    const int m = p.condition, t = p.prize;
    assert(t >= 1 && t <= m && m <= maxDrawn && m <= p.played && p.played <= maxPlayed);
    const ChunkedColexRank& rank = chunkedColexRank();
    std::vector<std::uint8_t> inTicket(static_cast<std::size_t>(choose(p.played, t)), 0);
    for (const TicketMask ticket : tickets) {
        forEachSubsetOfSize(ticket & ((TicketMask{1} << p.played) - 1), t,
                            [&](TicketMask subset) { inTicket[static_cast<std::size_t>(rank(subset))] = 1; });
    }
    // The t-bit patterns over a target's m slots, at most C(6, 3) = 20.
    std::vector<TicketMask> patterns;
    for (TicketMask pattern = (1u << t) - 1; pattern < (1u << m); pattern = nextCombination(pattern)) {
        patterns.push_back(pattern);
    }
    std::array<TicketMask, maxDrawn> bits{};
    for (TicketMask target = (1u << m) - 1; target < (TicketMask{1} << p.played); target = nextCombination(target)) {
        int count = 0;
        for (TicketMask rest = target; rest != 0; rest &= rest - 1) {
            bits[static_cast<std::size_t>(count++)] = rest & (0u - rest);
        }
        const bool covered = std::any_of(patterns.begin(), patterns.end(), [&](TicketMask pattern) {
            TicketMask subset = 0;
            for (; pattern != 0; pattern &= pattern - 1) {
                subset |= bits[static_cast<std::size_t>(std::countr_zero(pattern))];
            }
            return inTicket[static_cast<std::size_t>(rank(subset))] != 0;
        });
        if (!covered) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int64_t shadowSize(int played, int size, std::span<const TicketMask> tickets) {
    assert(1 <= size && size <= maxCondition && size <= played && played <= maxPlayed);
    std::vector<std::uint8_t> held(static_cast<std::size_t>(choose(played, size)), 0);
    std::int64_t count = 0;
    const ChunkedColexRank& rank = chunkedColexRank();
    for (const TicketMask ticket : tickets) {
        forEachSubsetOfSize(ticket, size, [&](TicketMask subset) {
            std::uint8_t& flag = held[static_cast<std::size_t>(rank(subset))];
            count += flag == 0;
            flag = 1;
        });
    }
    return count;
}

bool meetsEveryGuarantee(const CoverParameters& p, std::span<const TicketMask> tickets) {
    const std::vector<Guarantee> essential = essentialGuarantees(p);
    return std::all_of(essential.begin(), essential.end(),
                       [&](Guarantee g) { return coversEveryTarget(withOnly(p, g), tickets); });
}

std::string shortGuaranteeText(Guarantee g) { return decimalText(g.prize) + " daca " + decimalText(g.condition); }

} // namespace wheel
