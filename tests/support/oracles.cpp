#include "oracles.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace oracle {

using wheel::TicketMask;

std::vector<TicketMask> allSets(int played, int size) {
    std::vector<TicketMask> sets;
    if (size == 0) {
        return {0};
    }
    // Gosper's step: the next larger mask with as many bits, so the sets come
    // in mask order.
    for (TicketMask set = (TicketMask{1} << size) - 1; set < (TicketMask{1} << played);) {
        sets.push_back(set);
        const TicketMask low = set & (0u - set);
        const TicketMask ripple = set + low;
        set = ripple | (((set ^ ripple) >> 2) / low);
    }
    return sets;
}

std::vector<TicketMask> holesByPairs(const wheel::CoverParameters& p, const std::vector<TicketMask>& tickets) {
    std::vector<TicketMask> holes;
    for (const TicketMask target : allSets(p.played, p.condition)) {
        if (std::none_of(tickets.begin(), tickets.end(),
                         [&](TicketMask t) { return std::popcount(t & target) >= p.prize; })) {
            holes.push_back(target);
        }
    }
    return holes;
}

std::vector<TicketMask> plainGreedy(const wheel::CoverParameters& p, TicketMask keys) {
    struct Target {
        TicketMask set;
        int prize;
    };
    const auto holdsKeys = [&](TicketMask set) { return (set & keys) == keys; };
    std::vector<Target> targets;
    for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
        for (const TicketMask set : allSets(p.played, g.condition)) {
            if (holdsKeys(set)) {
                targets.push_back({set, g.prize});
            }
        }
    }
    std::vector<TicketMask> tickets = allSets(p.played, p.drawn);
    std::erase_if(tickets, [&](TicketMask ticket) { return !holdsKeys(ticket); });
    const auto covers = [](TicketMask ticket, const Target& t) { return std::popcount(ticket & t.set) >= t.prize; };
    std::vector<TicketMask> wheel;
    while (!targets.empty()) {
        std::size_t bestCount = 0;
        TicketMask best = 0;
        for (const TicketMask ticket : tickets) {
            const auto count = static_cast<std::size_t>(
                std::count_if(targets.begin(), targets.end(), [&](const Target& t) { return covers(ticket, t); }));
            if (count > bestCount) {
                bestCount = count;
                best = ticket;
            }
        }
        wheel.push_back(best);
        std::erase_if(targets, [&](const Target& t) { return covers(best, t); });
    }
    return wheel;
}

void forEveryDraw(int highest, int drawn, const std::function<void(const std::vector<int>& draw)>& visit) {
    std::vector<int> draw;
    const std::function<void(int)> extend = [&](int from) {
        if (static_cast<int>(draw.size()) == drawn) {
            visit(draw);
            return;
        }
        for (int number = from; number <= highest; ++number) {
            draw.push_back(number);
            extend(number + 1);
            draw.pop_back();
        }
    };
    extend(1);
}

std::string cellText(const wheel::CoverParameters& p) {
    std::string text = std::to_string(p.drawn) + "/" + std::to_string(p.played) + " " + std::to_string(p.prize) +
                       " if " + std::to_string(p.condition);
    for (const wheel::Guarantee g : p.also) {
        text += ", " + std::to_string(g.prize) + " if " + std::to_string(g.condition);
    }
    return text;
}

} // namespace oracle
