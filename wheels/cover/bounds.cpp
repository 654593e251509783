#include "wheels/cover/bounds.h"

#include "wheels/core/combinatorics.h"

#include <algorithm>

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

} // namespace wheel
