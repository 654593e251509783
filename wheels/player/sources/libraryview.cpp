/*
 * Picks the library wheels a game can play, pairs each with its ticket count and best known size,
 * and sorts them for browsing.
 */
#include "wheels/player/sources/libraryview.h"

#include "wheels/cover/bestknown.h"
#include "wheels/player/sources/budget.h"

#include <algorithm>

namespace wheel {

std::vector<LibraryEntry> libraryEntries(const Game& game, std::span<const LibraryWheel> wheels) {
    const std::vector<Guarantee> order = budgetGuarantees(game);
    const auto rank = [&](const CoverParameters& p) {
        // A guarantee missing from `order` gets order.size(), so its wheels sort after the listed
        // ones.
        return std::find(order.begin(), order.end(), Guarantee{p.condition, p.prize}) - order.begin();
    };
    std::vector<LibraryEntry> entries;
    for (const LibraryWheel& wheel : wheels) {
        // `p.drawn` is matched as a ticket size, while `game.drawn` caps the condition: with 6
        // drawn, a condition of 7 is left out.
        const CoverParameters& p = wheel.parameters;
        // A library wheel has one guarantee; one with more is none of its cells.
        if (p.drawn == game.ticketSize && p.condition <= game.drawn && p.also.empty()) {
            entries.push_back({p, static_cast<std::int64_t>(wheel.tickets.size()), bestKnownSize(p)});
        }
    }
    // Entries equal in rank and played may come out in either order, as std::sort is not stable.
    std::sort(entries.begin(), entries.end(), [&](const LibraryEntry& a, const LibraryEntry& b) {
        const auto rankA = rank(a.parameters);
        const auto rankB = rank(b.parameters);
        return rankA != rankB ? rankA < rankB : a.parameters.played < b.parameters.played;
    });
    return entries;
}

} // namespace wheel
