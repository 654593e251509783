#include "reference.h"

namespace wheel {

void generateWheelReference(WheelState& state, WheelView& view) {
    view.setProgress(0);
    view.clearList();
    state.ticketCount = 0;

    MaskArray candidates;
    std::int32_t candidateCount = 0;
    const std::uint32_t last = (1u << state.played) - 1;
    for (std::uint32_t value = 1; value <= last; ++value) {
        if (popCount(value) == state.drawn) {
            ++candidateCount;
            candidates[candidateCount] = value;
        }
    }
    view.setEditText(EditBox::Edit5, decimalText(candidateCount));

    const auto covers = [&](TicketMask a, TicketMask b) { return popCount(a & b) >= state.prize; };
    const auto addTicket = [&](std::int32_t index) {
        ++state.ticketCount;
        state.tickets[state.ticketCount] = candidates[index];
        candidates[index] = 0;
        view.addListLine(ticketText(state.tickets[state.ticketCount]));
    };

    for (;;) {
        std::int32_t bestScore = 0;
        std::int32_t bestIndex = 0;
        for (std::int32_t i = 1; i <= candidateCount; ++i) {
            if (candidates[i] == 0) {
                continue;
            }
            std::int32_t score = 0;
            for (std::int32_t j = 1; j <= candidateCount; ++j) {
                if (j != i && candidates[j] != 0 && covers(candidates[i], candidates[j])) {
                    ++score;
                }
            }
            if (score > bestScore) {
                bestScore = score;
                bestIndex = i;
            }
        }

        if (bestIndex > 0) {
            for (std::int32_t j = 1; j <= candidateCount; ++j) {
                if (j != bestIndex && candidates[j] != 0 &&
                    covers(candidates[bestIndex], candidates[j])) {
                    candidates[j] = 0;
                }
            }
            addTicket(bestIndex);
        } else {
            for (std::int32_t i = 1; i <= candidateCount; ++i) {
                if (candidates[i] != 0) {
                    addTicket(i);
                }
            }
        }

        std::int32_t removedCount = 0;
        for (std::int32_t i = 1; i <= candidateCount; ++i) {
            if (candidates[i] == 0) {
                ++removedCount;
            }
        }
        view.setProgress(progressPercent(removedCount, candidateCount));
        if (removedCount == candidateCount) {
            break;
        }
    }

    view.setProgress(0);
    view.setEditText(EditBox::Edit6, decimalText(state.ticketCount));
}

} // namespace wheel
