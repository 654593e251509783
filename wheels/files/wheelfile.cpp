/*
 * Turns a wheel into the text of its file, a header and then the tickets, through one byte source.
 * The stream writer and the file writer both run that source, so their bytes are the same.
 */
#include "wheels/files/wheelfile.h"

#include "wheels/core/text.h"

#include <ostream>

namespace wheel {

std::string wheelHeader(const WheelState& state) {
    return decimalText(state.played) + " numere la " + decimalText(state.prize) + "/" +
           decimalText(state.condition) + " pentru extragerea cu " + decimalText(state.drawn) +
           " numere in " + decimalText(state.ticketCount) + " variante simple.\r\n";
}

// Streams the wheel through a fixed buffer; `state` must outlive the source.
ByteSource wheelBytes(const WheelState& state) {
    return [&state](const ByteSink& sink) {
        constexpr std::size_t bufferSize = 1 << 16;
        std::string buffer = wheelHeader(state);
        buffer.reserve(bufferSize + 64);
        const std::int32_t count = state.ticketCount;
        // Tickets are counted from 1 here; tickets[0] is not written.
        for (std::int32_t i = 1; i <= count; ++i) {
            buffer += ticketText(state.tickets[i]);
            buffer += "\r\n";
            // Tested after a whole line, so a piece may pass 65536 bytes by part of one; the
            // reserve has 64 bytes more for that.
            if (buffer.size() >= bufferSize) {
                sink(buffer.data(), buffer.size());
                buffer.clear();
            }
        }
        sink(buffer.data(), buffer.size());
    };
}

void writeWheel(const WheelState& state, std::ostream& out) {
    wheelBytes(state)([&](const char* data, std::size_t size) { out.write(data, static_cast<std::streamsize>(size)); });
}

void writeWheelFile(const WheelState& state, const std::string& fileName) {
    writeFileAtomically(fileName, wheelBytes(state));
}

} // namespace wheel
