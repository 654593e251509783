/*
 * Builds and checks wheels with fixed key positions by taking the keys out, working on the smaller
 * plain problem and mapping its masks back through OtherPositions. The keys must pass keyError
 * first, since the reduction relies on its limits. With no keys, calls go straight to the plain
 * functions; where the reduction does not apply, the check compares targets with tickets directly.
 */
#include "wheels/cover/keys.h"

#include "wheels/core/combinatorics.h"

#include <algorithm>
#include <cassert>

namespace wheel {


// Tickets of 6 over 12, "4 if 6", with 2 keys become tickets of 4 over 10, "2 if 4". The prize can
// reach zero or less, so callers test it before using the result.
CoverParameters reducedByKeys(const CoverParameters& p, int keyCount) {
    return {p.drawn - keyCount, p.played - keyCount, p.condition - keyCount, p.prize - keyCount};
}

std::string keyError(const CoverParameters& p, TicketMask keys) {
    if (keys == 0) {
        return {};
    }
    if (!p.also.empty()) {
        return "cheile nu se pot folosi la o desfasurata cu mai multe garantii";
    }
    if ((keys >> p.played) != 0) {
        return "cheile trebuie sa fie pozitii intre 1 si " + decimalText(p.played);
    }
    const int count = bitCount(keys);
    // Strictly fewer keys leave the reduced ticket and condition at least one position each.
    if (count >= p.drawn || count >= p.condition) {
        return "cheile trebuie sa fie mai putine decat numerele de pe o varianta (" + decimalText(p.drawn) +
               ") si decat conditia (" + decimalText(p.condition) + ")";
    }
    return {};
}

std::vector<TicketMask> makeKeyWheel(const CoverParameters& p, TicketMask keys, const CoverProgress& progress) {
    assert(coverParameterError(p).empty() && keyError(p, keys).empty());
    const int r = bitCount(keys);
    if (r == 0) {
        return makeWheel(p, progress);
    }
    const OtherPositions others(p.played, keys);
    if (p.prize <= r) {
        // The keys alone reach the prize: any one ticket, the lowest.
        return {keys | others.expand((TicketMask{1} << (p.drawn - r)) - 1)};
    }
    std::vector<TicketMask> wheel = makeWheelOfAnySize(reducedByKeys(p, r), progress);
    for (TicketMask& ticket : wheel) {
        ticket = keys | others.expand(ticket);
    }
    return wheel;
}

GuaranteeReport checkKeyGuarantee(const CoverParameters& p, TicketMask keys, std::span<const TicketMask> tickets,
                                  std::size_t maxHoles) {
    assert(keyError(p, keys).empty());
    const int r = bitCount(keys);
    if (r == 0) {
        return checkGuarantee(p, tickets, maxHoles);
    }
    const OtherPositions others(p.played, keys);
    const CoverParameters small = reducedByKeys(p, r);
    GuaranteeReport report;
    // An empty ticket list passes this test too, and the plain check then reports every target as
    // a hole.
    const bool allHoldKeys = std::all_of(tickets.begin(), tickets.end(), [&](TicketMask t) { return (t & keys) == keys; });
    if (allHoldKeys && small.prize >= 1) {
        // Every ticket adds the r keys to whatever its other part matches.
        std::vector<TicketMask> rest;
        rest.reserve(tickets.size());
        for (const TicketMask ticket : tickets) {
            rest.push_back(others.reduce(ticket & ~keys));
        }
        const GuaranteeReport inner = checkGuarantee(small, rest, maxHoles);
        report.targets = inner.targets;
        report.holes = inner.holes;
        for (const TicketMask hole : inner.firstHoles) {
            report.firstHoles.push_back(keys | others.expand(hole));
        }
        // An inner match of 2 with 2 keys is a full match of 4, so the tallies move up by r.
        // Entries cut off at the top are zero, as no inner match exceeds condition - r.
        for (std::size_t j = 0; j + static_cast<std::size_t>(r) < report.bestMatch.size(); ++j) {
            report.bestMatch[j + static_cast<std::size_t>(r)] = inner.bestMatch[j];
        }
        return report;
    }
    // Tickets without every key, or the keys alone reach the prize: every
    // target holding the keys, against every ticket.
    const int rest = p.condition - r;
    report.targets = choose(others.count(), rest);
    TicketMask part = (TicketMask{1} << rest) - 1;
    // The step is skipped after the last target, so no combination past the end is asked for.
    for (std::int64_t i = 0; i < report.targets; ++i, part = i < report.targets ? nextCombination(part) : part) {
        const TicketMask target = keys | others.expand(part);
        int best = 0;
        for (const TicketMask ticket : tickets) {
            // Keys the ticket holds count as matches, so one lacking a key can still cover a
            // target through its other positions.
            best = std::max(best, bitCount(ticket & target));
        }
        ++report.bestMatch[static_cast<std::size_t>(best)];
        if (best < p.prize) {
            ++report.holes;
            if (report.firstHoles.size() < maxHoles) {
                report.firstHoles.push_back(target);
            }
        }
    }
    return report;
}

bool meetsKeyGuarantees(const CoverParameters& p, TicketMask keys, std::span<const TicketMask> tickets) {
    // Passing 0 for maxHoles counts the holes without collecting them.
    return keys == 0 ? meetsEveryGuarantee(p, tickets) : checkKeyGuarantee(p, keys, tickets, 0).holes == 0;
}

} // namespace wheel
