// Prize amounts as players type them, for every game
// (wheels/player/money/prizes.h): readAmounts.
// Properties: amounts read fit the game, each within maxPrizeAmount; their
// text (amountsText, as documents and settings keep it) reads back as the
// same amounts.

#include "harness.h"

#include "wheels/player/money/prizes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    for (const wheel::Game& game : wheel::games()) {
        const wheel::AmountsReading reading = wheel::readAmounts(game, text);
        if (!reading.error.empty()) {
            continue;
        }
        FUZZ_CHECK(wheel::amountsFit(game, reading.amounts), std::string(text));
        for (const auto& amount : reading.amounts.byCategory) {
            FUZZ_CHECK(!amount || (*amount >= 0 && *amount <= wheel::maxPrizeAmount), std::to_string(amount.value_or(-1)));
        }
        const std::string written = wheel::amountsText(game, reading.amounts);
        const wheel::AmountsReading again = wheel::readAmounts(game, written);
        FUZZ_CHECK(again.error.empty() && again.amounts == reading.amounts,
                   std::string(text) + " written " + written + ": " + again.error);
        (void)wheel::amountsSummary(game, reading.amounts);
        (void)wheel::categoriesWithoutAmount(game, reading.amounts);
    }
    return 0;
}
