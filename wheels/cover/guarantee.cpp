// A target's best match is the largest j for which some j-subset of it lies
// inside some ticket. So every j-subset of every ticket is marked in a table
// by colex rank, and each target looks its own subsets up, largest first.

#include "wheels/cover/guarantee.h"

#include "wheels/core/combinatorics.h"

#include <algorithm>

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

bool meetsEveryGuarantee(const CoverParameters& p, std::span<const TicketMask> tickets) {
    const std::vector<Guarantee> essential = essentialGuarantees(p);
    return std::all_of(essential.begin(), essential.end(), [&](Guarantee g) {
        return checkGuarantee(withOnly(p, g), tickets, 0).holes == 0;
    });
}

} // namespace wheel
