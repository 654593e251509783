#pragma once

// Texts the wheel programs show about what went wrong, in Romanian: bytes of
// a file or an argument quoted safely, system errors and failed writes in the
// player's words.

#include <cstddef>
#include <string>
#include <string_view>

namespace wheel {

// `bytes` made safe to show on a terminal or in a dialog: printable ASCII and
// well-formed UTF-8 letters stay; control characters, DEL, C1 controls,
// characters that show nothing or turn the text's direction (a byte order
// mark, zero widths) and stray bytes become \xNN (\n, \r, \t as such). At most `maxCharacters`
// characters of the input are kept, then "..." marks the cut.
std::string printableExcerpt(std::string_view bytes, std::size_t maxCharacters = 40);

// An errno value in words: "nu ai drept de scriere", "discul este plin", ...
std::string systemErrorText(int error);

} // namespace wheel
