#include "wheels/cover/bestknown.h"

#include <array>

namespace wheel {
namespace {

// {drawn, played, condition, prize}, size: full wheels (condition = drawn)
// first, then "prize if condition" ones.
constexpr std::array<KnownWheel, 26> known{{
    {{6, 15, 6, 4}, 19},
    {{6, 18, 6, 4}, 42},
    {{6, 24, 6, 4}, 143},
    {{6, 26, 6, 4}, 202},
    {{6, 25, 6, 4}, 166},
    {{6, 28, 6, 4}, 278},
    {{6, 29, 6, 4}, 328},
    {{6, 27, 6, 3}, 27},
    {{5, 20, 5, 3}, 32},
    {{6, 13, 6, 5}, 61},
    {{6, 15, 6, 5}, 142},
    {{6, 20, 6, 5}, 844},
    {{6, 22, 6, 5}, 1452},
    {{6, 20, 5, 4}, 132},
    {{6, 22, 5, 4}, 189},
    {{6, 22, 4, 3}, 46},
    {{5, 20, 4, 3}, 61},
    {{6, 24, 5, 3}, 30},
    {{5, 24, 5, 3}, 54},
    {{6, 23, 5, 4}, 229},
    {{6, 25, 5, 4}, 334},
    {{6, 26, 5, 4}, 390},
    {{5, 22, 5, 4}, 520},
    {{5, 24, 5, 4}, 731},
    {{5, 26, 5, 4}, 1088},
    {{6, 22, 5, 3}, 22},
}};

} // namespace

std::span<const KnownWheel> knownWheels() { return known; }

std::optional<int> bestKnownSize(const CoverParameters& p) {
    for (const KnownWheel& k : known) {
        if (sameCell(k.parameters, p)) {
            return k.size;
        }
    }
    return std::nullopt;
}

} // namespace wheel
