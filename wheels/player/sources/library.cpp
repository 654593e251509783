#include "wheels/player/sources/library.h"

#include "wheels/core/mask.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelread.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace wheel {
namespace {

// The largest library file: 593,775 tickets of 6 would take 11 MB; the
// library's largest are a few hundred KB. Anything larger is no wheel of ours.
constexpr std::uintmax_t maxLibraryFileBytes = 16u << 20;

std::optional<LibraryWheel> readLibraryFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > maxLibraryFileBytes ||
        error) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        return std::nullopt;
    }
    try {
        ReadWheel wheel = parseWheel(text, path.filename().string());
        return LibraryWheel{wheel.parameters, std::move(wheel.tickets)};
    } catch (const std::exception&) {
        return std::nullopt; // a damaged file: no wheel for that cell
    }
}

} // namespace

std::filesystem::path libraryDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return {};
    }
    return (program.parent_path() / ".." / "share" / "lotosuite" / "wheels").lexically_normal();
}

std::filesystem::path piecesDirectory() {
    const std::filesystem::path library = libraryDirectory();
    return library.empty() ? library : library.parent_path() / "pieces";
}

std::vector<TicketMask> readyWheel(const CoverParameters& p) {
    std::vector<TicketMask> tickets = libraryWheel(p);
    return tickets.empty() ? libraryWheel(p, piecesDirectory()) : tickets;
}

std::string libraryFileName(const CoverParameters& p) {
    return decimalText(p.drawn) + "-" + decimalText(p.played) + "-" + decimalText(p.condition) + "-" +
           decimalText(p.prize) + ".txt";
}

std::vector<TicketMask> libraryWheel(const CoverParameters& p, const std::filesystem::path& directory) {
    if (directory.empty()) {
        return {};
    }
    const std::optional<LibraryWheel> wheel = readLibraryFile(directory / libraryFileName(p));
    if (!wheel || !sameCell(wheel->parameters, p) || !meetsEveryGuarantee(p, wheel->tickets)) {
        return {};
    }
    return wheel->tickets;
}

std::vector<LibraryWheel> libraryWheels(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<LibraryWheel> wheels;
    for (const std::filesystem::path& file : files) {
        if (std::optional<LibraryWheel> wheel = readLibraryFile(file)) {
            wheels.push_back(std::move(*wheel));
        }
    }
    return wheels;
}

} // namespace wheel
