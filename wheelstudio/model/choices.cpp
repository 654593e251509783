/*
 * Holds the rules for editing the player's choices, checking them and comparing them with a
 * finished wheel. Numbers and keys stay ascending through the edits here, because lookups are
 * binary searches and a key's bit is its place in the sorted numbers. Edits refuse a single bad
 * step, but choices may be incomplete between edits, so choicesError tests the whole before a
 * wheel is made. parametersOf hands the choices to the library without the keys, which
 * leastTickets and sameGuarantee therefore treat apart.
 */
#include "wheelstudio/model/choices.h"

#include "wheels/core/numbertext.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/keys.h"
#include "wheels/player/games/words.h"
#include "wheels/player/sources/budget.h"

#include <algorithm>
#include <cassert>

namespace studio {

bool toggleNumber(Choices& choices, int number) {
    auto& numbers = choices.numbers;
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at != numbers.end() && *at == number) {
        numbers.erase(at);
        // Keys must stay among the numbers: one left behind would still count in toggleKey and
        // leastTickets, yet have no bit in keyMask.
        std::erase(choices.keys, number);
        return true;
    }
    return addNumber(choices, number);
}

bool toggleKey(Choices& choices, int number) {
    if (!std::binary_search(choices.numbers.begin(), choices.numbers.end(), number)) {
        return false;
    }
    auto& keys = choices.keys;
    const auto at = std::lower_bound(keys.begin(), keys.end(), number);
    if (at != keys.end() && *at == number) {
        keys.erase(at);
        return true;
    }
    // The limit is tested as if the key were already in. With 6 numbers on a ticket and condition
    // 4, a third key passes (3 < 4) and a fourth is refused (4 >= 4).
    if (static_cast<int>(keys.size()) + 1 >= std::min(choices.game->ticketSize, choices.condition)) {
        return false;
    }
    keys.insert(at, number);
    return true;
}

// Walks the numbers rather than the keys, since the bit is the position: numbers 3, 8, 15, 20 with
// keys 8 and 20 set bits 1 and 3, a mask of 10.
wheel::TicketMask keyMask(const Choices& choices) {
    wheel::TicketMask mask = 0;
    for (std::size_t i = 0; i < choices.numbers.size(); ++i) {
        if (std::binary_search(choices.keys.begin(), choices.keys.end(), choices.numbers[i])) {
            mask |= wheel::TicketMask{1} << i;
        }
    }
    return mask;
}

bool addNumber(Choices& choices, int number) {
    auto& numbers = choices.numbers;
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    // Tested before the limits, so that a number already chosen succeeds even when the list is
    // full.
    if (at != numbers.end() && *at == number) {
        return true;
    }
    if (number < 1 || number > choices.game->highest || static_cast<int>(numbers.size()) >= maxNumbers) {
        return false;
    }
    numbers.insert(at, number);
    return true;
}

// Numbers too high for the new game go first, which makes room for those set aside earlier; the
// ones that left are put with the set-aside list only after it was tried. The result names just
// those pushed out by this switch, while setAside also holds older ones that still do not fit.
std::vector<int> selectGame(Choices& choices, const wheel::Game& game) {
    choices.game = &game;
    std::vector<int> leftOut;
    std::erase_if(choices.numbers, [&](int number) {
        if (number > game.highest) {
            leftOut.push_back(number);
            return true;
        }
        return false;
    });
    std::vector<int> stillAside;
    for (const int number : choices.setAside) {
        if (!addNumber(choices, number)) {
            stillAside.push_back(number);
        }
    }
    stillAside.insert(stillAside.end(), leftOut.begin(), leftOut.end());
    // Runs once the numbers are settled. A number that left loses its key mark for good: when a
    // later switch brings it back, it comes back unmarked.
    std::erase_if(choices.keys, [&](int key) {
        return !std::binary_search(choices.numbers.begin(), choices.numbers.end(), key);
    });
    std::sort(stillAside.begin(), stillAside.end());
    choices.setAside = stillAside;
    // The condition is clamped before the prize, whose upper limit depends on it: 6 and 4 in a
    // game that draws 3 become 3 and 3.
    choices.condition = std::clamp(choices.condition, 1, game.drawn);
    choices.prize = std::clamp(choices.prize, 1, std::min(choices.condition, game.ticketSize));
    std::erase_if(choices.also, [&](wheel::Guarantee g) { return g.prize > std::min(g.condition, game.ticketSize); });
    return leftOut;
}

// Reports the first rule broken, so the order matters: later checks build on a condition already
// known to be in range.
std::string choicesError(const Choices& c) {
    const int count = static_cast<int>(c.numbers.size());
    // The numbers must fill a ticket and also be enough for the condition to happen: a ticket of 6
    // with condition 7 needs 7 numbers.
    const int least = std::max(c.game->ticketSize, c.condition);
    if (count < least) {
        return "Alege cel putin " + wheel::quantityText(least, "numar", "numere") + " (ai ales " +
               std::to_string(count) + ")";
    }
    if (count > maxNumbers) {
        return "Poti alege cel mult 30 de numere";
    }
    if (c.condition < 1 || c.condition > c.game->drawn) {
        return "Conditia trebuie sa fie intre 1 si " + std::to_string(c.game->drawn);
    }
    const int most = std::min(c.condition, c.game->ticketSize);
    if (c.prize < 1 || c.prize > most) {
        return "Castigul trebuie sa fie intre 1 si " + std::to_string(most);
    }
    for (const wheel::Guarantee g : c.also) {
        // The main condition was held against the count through `least`; the further ones are held
        // against it here, as addGuarantee does not look at how many numbers are chosen.
        if (g.condition < 1 || g.condition > c.game->drawn || g.prize < 1 ||
            g.prize > std::min(g.condition, c.game->ticketSize) || g.condition > count) {
            return "Garantia " + wheel::shortGuaranteeText(g) + " nu se poate la " + std::string(c.game->name) +
                   " cu " + wheel::quantityText(count, "numar", "numere");
        }
    }
    // Neither toggleKey nor addGuarantee refuses this mix, so it is stopped here.
    if (!c.keys.empty() && !c.also.empty()) {
        return "Cheile nu se pot folosi impreuna cu mai multe garantii: sterge cheile sau garantiile in plus";
    }
    // toggleKey keeps this limit, but selectGame may lower it afterwards without dropping keys: 5
    // keys under condition 6 are one too many once the condition is clamped to 5.
    if (static_cast<int>(c.keys.size()) >= most) {
        return "Cheile trebuie sa fie mai putine decat conditia si numerele de pe o varianta (" + std::to_string(most) + ")";
    }
    return {};
}

// Puts the main guarantee first in one list with the further ones, then goes over it twice: first
// for guarantees that win nothing, then for those another one makes superfluous.
std::string guaranteeWarnings(const Choices& c) {
    std::vector<wheel::Guarantee> all{{c.condition, c.prize}};
    all.insert(all.end(), c.also.begin(), c.also.end());
    std::string text;
    const auto line = [&](const std::string& sentence) { text += (text.empty() ? "" : "\n") + sentence; };
    for (const wheel::Guarantee g : all) {
        if (wheel::winsAPrize(*c.game, g)) {
            continue;
        }
        if (wheel::winsWithTheJoker(*c.game, g)) {
            line("Garantia " + wheel::shortGuaranteeText(g) + " aduce un premiu la " + std::string(c.game->name) +
                 " doar cand iese si numarul Joker al variantei: " + wheel::quantityText(g.prize, "numar", "numere") +
                 " fara Joker nu castiga nimic.");
        } else {
            line("Garantia " + wheel::shortGuaranteeText(g) + " nu aduce niciun premiu la " + std::string(c.game->name) + ": " +
                 wheel::quantityText(g.prize, "numar", "numere") + " pe o varianta nu castiga nimic.");
        }
    }
    // A guarantee gets at most one such sentence, naming the first other that implies it.
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < all.size(); ++j) {
            // Of two implying each other (the same one twice) only the later is said.
            if (i != j && wheel::implies(all[j], all[i]) && !(wheel::implies(all[i], all[j]) && i < j)) {
                line("Garantia " + wheel::shortGuaranteeText(all[i]) + " decurge deja din " + wheel::shortGuaranteeText(all[j]) +
                     ": orice desfasurata cu " + wheel::shortGuaranteeText(all[j]) + " o respecta si pe ea.");
                break;
            }
        }
    }
    return text;
}

std::int64_t leastTickets(const Choices& c) {
    const auto keys = static_cast<int>(c.keys.size());
    // Answered before the reduction, so reducedByKeys is called only with fewer keys than the
    // prize: with prize 4, four keys end here and three go on to the bound.
    if (keys >= c.prize) {
        return 1; // the keys alone win: any one ticket does
    }
    return wheel::wheelLowerBound(wheel::reducedByKeys(parametersOf(c), static_cast<int>(c.keys.size())));
}

wheel::CoverParameters parametersOf(const Choices& c) {
    return {c.game->ticketSize, static_cast<std::int32_t>(c.numbers.size()), c.condition, c.prize, c.also};
}

// For 3 drawn and 2 on a ticket the list is 3/2, 3/1, 2/2, 2/1, 1/1 (condition/prize).
std::vector<wheel::Guarantee> possibleGuarantees(const wheel::Game& game) {
    std::vector<wheel::Guarantee> all;
    for (int condition = game.drawn; condition >= 1; --condition) {
        for (int prize = std::min(condition, game.ticketSize); prize >= 1; --prize) {
            all.push_back({condition, prize});
        }
    }
    return all;
}

bool addGuarantee(Choices& choices, wheel::Guarantee g) {
    const auto possible = possibleGuarantees(*choices.game);
    // Looking the guarantee up in the possible ones is the range check for both its condition and
    // its prize.
    if (std::find(possible.begin(), possible.end(), g) == possible.end() ||
        g == wheel::Guarantee{choices.condition, choices.prize} ||
        std::find(choices.also.begin(), choices.also.end(), g) != choices.also.end()) {
        return false;
    }
    choices.also.push_back(g);
    return true;
}

// `index` must be below also.size(): erasing past the last element is undefined behaviour.
void removeGuarantee(Choices& choices, std::size_t index) {
    assert(index < choices.also.size());
    choices.also.erase(choices.also.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {

// Games are compared by address, so both sides must point to the same Game object. Keys are
// compared by position: key 8 of 3, 8 matches key 9 of 5, 9. The count of numbers is left to the
// callers.
bool sameGuarantee(const wheel::WheelDocument& wheel, const Choices& choices) {
    const wheel::CoverParameters& p = wheel.parameters;
    return wheel.game == choices.game && p.condition == choices.condition && p.prize == choices.prize &&
           p.also == choices.also && wheel.keys == keyMask(choices);
}

} // namespace

WheelFit fitOf(const wheel::WheelDocument& wheel, const Choices& choices) {
    if (wheel.tickets.empty()) {
        return WheelFit::none;
    }
    if (!sameGuarantee(wheel, choices)) {
        return WheelFit::earlierChoice;
    }
    // A wheel without numbers of its own fits any choice of the right count: one over 12 positions
    // is current with 12 numbers chosen and waits with 11.
    if (wheel.numbers.empty()) {
        return static_cast<int>(choices.numbers.size()) == wheel.parameters.played ? WheelFit::current
                                                                                   : WheelFit::needsNumbers;
    }
    // Other numbers count as an earlier choice even when there are as many of them; relabel is
    // what makes such a wheel current.
    return wheel.numbers == choices.numbers ? WheelFit::current : WheelFit::earlierChoice;
}

bool relabel(wheel::WheelDocument& wheel, const Choices& choices) {
    if (wheel.tickets.empty() || !sameGuarantee(wheel, choices)) {
        return false;
    }
    bool changed = false;
    // Another count would not match the positions the tickets were made over, so the wheel then
    // keeps its numbers.
    if (wheel.numbers != choices.numbers && static_cast<int>(choices.numbers.size()) == wheel.parameters.played) {
        wheel.numbers = choices.numbers;
        changed = true;
    }
    // Done whether or not the numbers were taken, since the Joker numbers do not depend on their
    // count.
    if (std::vector<int> jokers = playedJokers(choices); wheel.jokers != jokers) {
        wheel.jokers = std::move(jokers);
        changed = true;
    }
    return changed;
}

std::vector<int> playedJokers(const Choices& choices) {
    // A jokerHighest of 0 marks a game without a Joker.
    return choices.game->jokerHighest > 0 ? choices.jokers : std::vector<int>{};
}

} // namespace studio
