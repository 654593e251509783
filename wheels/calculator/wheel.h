#pragma once

// The wheel calculator's logic: parameters, validation and the wheel
// generation, in standard C++; the window reaches it through WheelView.

#include "wheels/core/mask.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace wheel {

// Fixed array of 800,000 masks indexed from 1. The largest problem (6 of 30)
// has 593,775 candidates, so the capacity is never reached.
class MaskArray {
public:
    static constexpr std::int32_t capacity = 800'000;

    MaskArray() : entries_(new TicketMask[capacity]()) {}

    TicketMask& operator[](std::int32_t index) {
        assert(index >= 1 && index <= capacity);
        return entries_[index - 1];
    }
    TicketMask operator[](std::int32_t index) const {
        assert(index >= 1 && index <= capacity);
        return entries_[index - 1];
    }
    // Entries 1..capacity as a plain array starting with entry 1.
    TicketMask* data() { return entries_.get(); }
    const TicketMask* data() const { return entries_.get(); }

private:
    std::unique_ptr<TicketMask[]> entries_;
};

// The calculator's state. After validateParameters: drawn is 5 or 6,
// drawn <= played <= 30, prize <= drawn and condition <= drawn (both may be 0
// or negative). ticketCount 0 means no wheel has been computed.
struct WheelState {
    std::int32_t drawn = 6;
    std::int32_t played = 12;
    std::int32_t prize = 4;
    std::int32_t condition = 6;
    std::int32_t ticketCount = 0;
    MaskArray tickets; // entries 1..ticketCount, in the order chosen
};

enum class EditBox { Edit1 = 1, Edit2, Edit3, Edit4, Edit5, Edit6 };

// What the logic needs of the window.
class WheelView {
public:
    virtual ~WheelView() = default;
    virtual std::string editText(EditBox edit) = 0;
    virtual void setEditText(EditBox edit, const std::string& text) = 0;
    // Modal: returns once the user has dismissed the message.
    virtual void showMessage(const std::string& text) = 0;
    virtual void clearList() = 0;
    virtual void addListLine(const std::string& text) = 0;
    virtual void setProgress(std::int32_t value) = 0; // 0..100
};

// Whole-number literal: optional leading blanks/tabs, sign, base prefix
// ($ x X 0x 0X hexadecimal, % binary, & octal), then digits to the end.
// Anything else, or a value out of range, gives 0.
std::int32_t parseInteger(std::string_view text);

// Reads Edit1..Edit4, corrects out-of-range values with a message each and
// stores drawn, played, condition and prize.
void validateParameters(WheelState& state, WheelView& view);

// Rebuilds the wheel from drawn, played and prize by the greedy covering:
// every pass takes the live candidate covering the most other live candidates
// (lowest index on ties) until none is left.
// Precondition: validateParameters has run.
void generateWheel(WheelState& state, WheelView& view);

// Round-half-even of removed * 100 / total, the progress position.
// 0 <= removed <= total, total >= 1.
std::int32_t progressPercent(std::int32_t removed, std::int32_t total);

} // namespace wheel
