// An amount in lei as a player types it (wheels/player/money/money.h): parseMoney.
// Properties: an amount read is whole bani within 0..10^13 lei, and its
// text (moneyText, "1.234,50 lei") reads back as the same amount.

#include "harness.h"

#include "wheels/player/money/money.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    const std::optional<wheel::Bani> bani = wheel::parseMoney(text);
    if (!bani) {
        return 0;
    }
    FUZZ_CHECK(*bani >= 0 && *bani <= wheel::mostMoney, std::to_string(*bani));
    const std::string shown = wheel::moneyText(*bani);
    FUZZ_CHECK(wheel::parseMoney(shown) == bani, std::string(text) + " read as " + shown);
    return 0;
}
