// The calculator's Calculate: the greedy of greedy.h, shown through the window.

#include "wheels/calculator/greedy.h"

#include "wheels/core/combinatorics.h"

namespace wheel {

void generateWheel(WheelState& state, WheelView& view) {
    view.setProgress(0);
    view.clearList();
    state.ticketCount = 0;

    const auto candidateCount = static_cast<std::int32_t>(choose(state.played, state.drawn));
    view.setEditText(EditBox::Edit5, decimalText(candidateCount));

    greedyWheel(
        state.drawn, state.played, state.prize,
        [&](TicketMask ticket) {
            ++state.ticketCount;
            state.tickets[state.ticketCount] = ticket;
            view.addListLine(ticketText(ticket));
        },
        [&](std::int32_t removed, std::int32_t total) { view.setProgress(progressPercent(removed, total)); });

    view.setProgress(0);
    view.setEditText(EditBox::Edit6, decimalText(state.ticketCount));
}

} // namespace wheel
