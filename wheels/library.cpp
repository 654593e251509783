#include "wheels/library.h"

#include "wheels/guarantee.h"
#include "wheels/librarydata.h"
#include "wheels/wheelread.h"


namespace wheel {

std::span<const LibraryWheel> libraryWheels() {
    static const std::vector<LibraryWheel> wheels = [] {
        std::vector<LibraryWheel> read;
        for (const LibraryText& text : libraryTexts()) {
            // Checked by the tests; libraryWheel checks again what it gives.
            ReadWheel wheel = parseWheel(text.text, std::string(text.name));
            read.push_back({wheel.parameters, std::move(wheel.tickets)});
        }
        return read;
    }();
    return wheels;
}

std::vector<TicketMask> libraryWheel(const CoverParameters& p) {
    for (const LibraryWheel& wheel : libraryWheels()) {
        if (sameCell(wheel.parameters, p)) {
            return meetsEveryGuarantee(p, wheel.tickets) ? wheel.tickets : std::vector<TicketMask>{};
        }
    }
    return {};
}

} // namespace wheel
