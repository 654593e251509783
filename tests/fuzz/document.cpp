// The player's document and the calculator's files it also opens
// (wheels/player/document): parseWheelDocument.
// Property: a document read is written by documentText and read again as
// the same document, whose text is then the same; so is a calculator's file
// of a guarantee a document can hold.

#include "documents.h"
#include "harness.h"

#include "wheels/cover/cover.h"
#include "wheels/player/document/document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    wheel::WheelDocument document;
    try {
        document = wheel::parseWheelDocument(text, "mea.roata");
    } catch (const wheel::WheelReadError& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("mea.roata:"), error.what());
        return 0;
    }
    // A calculator's file may hold what its window let through (a prize of
    // 0); a document holds honest guarantees only.
    if (!wheel::coverParameterError(document.parameters).empty()) {
        FUZZ_CHECK(!wheel::withoutByteOrderMark(text).starts_with("desfasurata"), wheel::coverParameterError(document.parameters));
        return 0;
    }
    const std::string written = wheel::documentText(document);
    wheel::WheelDocument again;
    try {
        again = wheel::parseDocument(written, "scrisa.roata");
    } catch (const wheel::WheelReadError& error) {
        FUZZ_CHECK(false, std::string(error.what()) + "\n" + written);
    }
    FUZZ_CHECK(fuzz::sameDocument(document, again), written + "\nread back as\n" + wheel::documentText(again));
    FUZZ_CHECK(wheel::documentText(again) == written, written);
    return 0;
}
