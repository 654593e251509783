#pragma once

// Two documents alike in everything a document holds (document and session harnesses).

#include "wheels/player/document/document.h"

namespace fuzz {

inline bool sameDocument(const wheel::WheelDocument& a, const wheel::WheelDocument& b) {
    const wheel::CoverParameters& p = a.parameters;
    const wheel::CoverParameters& q = b.parameters;
    return a.game == b.game && a.numbers == b.numbers && a.keys == b.keys && a.jokers == b.jokers &&
           p.drawn == q.drawn && p.played == q.played && p.condition == q.condition && p.prize == q.prize &&
           p.also == q.also && a.tickets == b.tickets && a.amounts == b.amounts && a.price == b.price;
}

} // namespace fuzz
