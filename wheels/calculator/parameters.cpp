#include "wheels/calculator/wheel.h"

namespace wheel {

namespace {

// Value of one digit in `base`, or -1 when the character is no such digit.
int digitValue(char character, int base) {
    int value = -1;
    if (character >= '0' && character <= '9') {
        value = character - '0';
    } else if (character >= 'a' && character <= 'f') {
        value = character - 'a' + 10;
    } else if (character >= 'A' && character <= 'F') {
        value = character - 'A' + 10;
    }
    return value < base ? value : -1;
}

} // namespace

std::int32_t parseInteger(std::string_view text) {
    if (text.size() > 255) {
        return 0;
    }
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    std::string_view rest = text.substr(at);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    } else if (!rest.empty()) {
        switch (rest.front()) {
        case '$':
        case 'x':
        case 'X':
            base = 16;
            ++at;
            break;
        case '%':
            base = 2;
            ++at;
            break;
        case '&':
            base = 8;
            ++at;
            break;
        default:
            break;
        }
    }
    if (at == text.size()) {
        return 0; // nothing, or a sign or prefix without digits
    }
    // Decimal allows 2^31 only behind "-"; the other bases take any 32-bit pattern.
    const std::uint64_t limit =
        base == 10 ? (negative ? 0x80000000ull : 0x7FFFFFFFull) : 0xFFFFFFFFull;
    std::uint64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0) {
            return 0;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return 0;
        }
    }
    std::uint32_t pattern = static_cast<std::uint32_t>(value);
    if (negative) {
        pattern = 0u - pattern; // two's complement, so "-2147483648" and "-$80000000" fit
    }
    return static_cast<std::int32_t>(pattern);
}

void validateParameters(WheelState& state, WheelView& view) {
    state.drawn = parseInteger(view.editText(EditBox::Edit1));
    if (state.drawn != 5 && state.drawn != 6) {
        view.showMessage("Poti juca doar la 6/49 <6> sau 5/40 <5>");
        view.setEditText(EditBox::Edit1, "6");
        state.drawn = 6;
    }

    state.played = parseInteger(view.editText(EditBox::Edit2));
    if (state.played > maxPlayed) {
        view.showMessage("Desfasurata poate contine maximum 30 de numere");
        view.setEditText(EditBox::Edit2, "30");
        state.played = maxPlayed;
    }
    if (state.played < state.drawn) {
        view.showMessage("Prea putine numere");
        view.setEditText(EditBox::Edit2, decimalText(state.drawn));
        state.played = state.drawn;
    }

    // Edit3 and Edit4 keep the typed text; only the stored value is corrected.
    state.condition = parseInteger(view.editText(EditBox::Edit3));
    if (state.condition > state.drawn) {
        view.showMessage("Nu poti avea mai mult de " + decimalText(state.drawn) +
                         " numere prinse !");
        state.condition = state.drawn;
    }

    state.prize = parseInteger(view.editText(EditBox::Edit4));
    if (state.prize > state.drawn) {
        view.showMessage("Nu poti castiga mai mult de " + decimalText(state.drawn) + " numere !");
        state.prize = state.drawn;
    }
}

std::int32_t progressPercent(std::int32_t removed, std::int32_t total) {
    assert(total >= 1 && removed >= 0 && removed <= total);
    const std::int32_t scaled = removed * 100; // at most 59,377,500
    std::int32_t quotient = scaled / total;
    const std::int32_t twiceRemainder = 2 * (scaled % total);
    if (twiceRemainder > total || (twiceRemainder == total && quotient % 2 == 1)) {
        ++quotient;
    }
    return quotient;
}

} // namespace wheel
