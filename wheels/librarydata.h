#pragma once

// The texts of the library's wheel files, compiled in from wheels/library/
// (the build writes librarydata.cpp from them; see wheels/CMakeLists.txt).

#include <span>
#include <string_view>

namespace wheel {

struct LibraryText {
    std::string_view name; // the file's name, "6-15-6-4.txt"
    std::string_view text; // the calculator's wheel format
};

std::span<const LibraryText> libraryTexts();

} // namespace wheel
