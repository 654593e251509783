#include "wheels/player/sources/library.h"

#include "wheels/core/combinatorics.h"
#include "wheels/core/mask.h"
#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelread.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace wheel {
namespace {

// The most bytes a wheel file of a cell can take: its header and every
// possible ticket once, each of two-digit positions with a blank after
// them and CR LF. A larger file is no wheel of that cell (the library's own
// are a few hundred KB at most): it is not read.
std::int64_t mostCellBytes(int drawn, int played) {
    return 128 + choose(played, drawn) * (3 * drawn + 2);
}
const std::int64_t mostLibraryBytes = mostCellBytes(maxDrawn, maxPlayed);

// The problems said once a run (takeLibraryProblems): the ones not taken yet,
// and every one ever noted, so that none is said twice.
struct Problems {
    std::mutex mutex;
    std::vector<std::string> pending;
    std::set<std::string> noted;
};

Problems& problems() {
    static Problems all;
    return all;
}

void noteProblem(const std::string& key, std::string text) {
    Problems& all = problems();
    const std::lock_guard lock(all.mutex);
    if (all.noted.insert(key).second) {
        all.pending.push_back(std::move(text));
    }
}

void noteDamaged(const std::filesystem::path& path, const std::string& why) {
    noteProblem(path.string(), "desfasurata gata facuta " + printableExcerpt(path.string(), 200) +
                                   " este deteriorata; nu o folosesc: " + why);
}

// The file of a wheel, read whole when it is a regular file of at most
// `mostBytes`; nothing when there is no such file. Anything else there is
// damaged, said once, and nothing.
std::optional<LibraryWheel> readLibraryFile(const std::filesystem::path& path, std::int64_t mostBytes) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt; // a cell the library does not ship
    }
    try {
        // Opened without waiting and refused unless a regular file (a FIFO, a
        // device, a folder), then read no further than any wheel of the cell.
        std::string text;
        readTextPieces(TextSource{path.string(), {}}, FileKinds::regularOnly,
                       [&](std::string_view piece, std::int64_t, std::int64_t size) {
                           if (size > mostBytes) {
                               throw WheelReadError("prea mare (" + groupedText(size) +
                                                    " octeti; o desfasurata a ei are cel mult " +
                                                    groupedText(mostBytes) + ")");
                           }
                           text.append(piece);
                           return true;
                       });
        ReadWheel wheel = parseWheel(text, path.filename().string());
        return LibraryWheel{wheel.parameters, std::move(wheel.tickets)};
    } catch (const WheelReadError& failure) {
        const std::string what = failure.what();
        // The reader's own errors begin with the path, which the note names already.
        const std::string shown = printableExcerpt(path.string(), 200) + ": ";
        noteDamaged(path, what.starts_with(shown) ? what.substr(shown.size()) : what);
        return std::nullopt;
    }
}

// The first of the candidates for `name` that is a folder; empty, said
// once, when none is.
std::filesystem::path findDataFolder(std::string_view name, std::string_view what) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::vector<std::filesystem::path> candidates =
        dataFolderCandidates(name, error ? std::filesystem::path() : program.parent_path(), std::getenv("XDG_DATA_DIRS"));
    for (const std::filesystem::path& folder : candidates) {
        if (std::filesystem::is_directory(folder, error)) {
            return folder;
        }
    }
    std::string looked;
    for (const std::filesystem::path& folder : candidates) {
        looked += (looked.empty() ? "" : ", ") + printableExcerpt(folder.string(), 200);
    }
    noteProblem("missing " + std::string(name), "nu gasesc " + std::string(what) + "; am cautat in " + looked);
    return {};
}

} // namespace

std::vector<std::filesystem::path> dataFolderCandidates(std::string_view name,
                                                        const std::filesystem::path& programFolder,
                                                        const char* xdgDataDirs) {
    std::vector<std::filesystem::path> folders;
    const auto add = [&](const std::filesystem::path& share) {
        const std::filesystem::path folder = (share / "lotosuite" / name).lexically_normal();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    if (!programFolder.empty()) {
        add(programFolder / ".." / "share");
    }
    // XDG_DATA_DIRS as freedesktop.org defines it: absolute entries only; unset or empty means its default.
    const std::string_view dirs =
        xdgDataDirs != nullptr && xdgDataDirs[0] != '\0' ? xdgDataDirs : "/usr/local/share:/usr/share";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        if (const std::string_view dir = dirs.substr(at, end - at); dir.starts_with('/')) {
            add(std::filesystem::path(dir));
        }
        at = end + 1;
    }
    add("/usr/share");
    return folders;
}

std::filesystem::path libraryDirectory() {
    static const std::filesystem::path folder =
        findDataFolder("wheels", "biblioteca de desfasurate gata facute (desfasuratele vin din metoda lacoma, mai mari)");
    return folder;
}

std::filesystem::path piecesDirectory() {
    static const std::filesystem::path folder =
        findDataFolder("pieces", "piesele desfasuratelor construite din altele mai mici");
    return folder;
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
    if (directory.empty() || p.drawn < 1 || p.drawn > maxDrawn || p.played < p.drawn || p.played > maxPlayed) {
        return {};
    }
    const std::filesystem::path path = directory / libraryFileName(p);
    const std::optional<LibraryWheel> wheel = readLibraryFile(path, mostCellBytes(p.drawn, p.played));
    if (!wheel) {
        return {};
    }
    // The file is its cell's wheel, or damaged; further guarantees it need not meet.
    const CoverParameters own = withOnly(p, {p.condition, p.prize});
    if (!sameCell(wheel->parameters, p)) {
        noteDamaged(path, "este a altei desfasurate (" + decimalText(wheel->parameters.drawn) + " din " +
                              decimalText(wheel->parameters.played) + ", " + decimalText(wheel->parameters.prize) +
                              "/" + decimalText(wheel->parameters.condition) + ")");
        return {};
    }
    if (!meetsEveryGuarantee(own, wheel->tickets)) {
        noteDamaged(path, "nu respecta garantia " + decimalText(p.prize) + "/" + decimalText(p.condition));
        return {};
    }
    // Without further guarantees `own` is `p`: its check above was the whole one.
    return p.also.empty() || meetsEveryGuarantee(p, wheel->tickets) ? wheel->tickets : std::vector<TicketMask>{};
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
        if (std::optional<LibraryWheel> wheel = readLibraryFile(file, mostLibraryBytes)) {
            wheels.push_back(std::move(*wheel));
        }
    }
    return wheels;
}

std::vector<std::string> takeLibraryProblems() {
    Problems& all = problems();
    const std::lock_guard lock(all.mutex);
    return std::exchange(all.pending, {});
}

} // namespace wheel
