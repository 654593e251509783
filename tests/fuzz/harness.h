#pragma once

// What the fuzz harnesses share. Each harness is one LLVMFuzzerTestOneInput
// over one reader of the programs: built by clang with libFuzzer it fuzzes
// (scripts/fuzz.sh), built with the suite it runs each file of its corpus
// once (replay.cpp), so that every harness is compiled and run by every
// build of the tests.
//
// A harness checks what must hold whatever the input: no crash, no
// sanitizer report, and a property of the reader where one is cheap (a
// document read, written and read again is the same document). A broken
// property aborts with what broke, which libFuzzer keeps as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void broken(const char* what, const std::string& detail, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n%s\n", file, line, what, detail.c_str());
    std::abort();
}

// A folder of the process's own under the temporary folder, removed at exit.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lotosuite-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] { std::error_code ignored; std::filesystem::remove_all(scratchFolder(), ignored); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace fuzz

// Aborts, saying what and `detail` (a string), unless `condition` holds.
#define FUZZ_CHECK(condition, detail)                                              \
    do {                                                                           \
        if (!(condition)) {                                                        \
            ::fuzz::broken(#condition, (detail), __FILE__, __LINE__);              \
        }                                                                          \
    } while (false)
