#include "wheels/player/sources/wheelstore.h"

#include "wheels/cover/guarantee.h"
#include "wheels/files/filelock.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/sources/library.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace wheel {
namespace {

// "6-15-6-4.txt": drawn, played, condition, prize; with further guarantees
// each follows as "+condition-prize" in ascending order ("6-15-6-4+4-3.txt"),
// so that a wheel meeting several is kept apart from the main one's.
std::string fileOf(const std::string& folder, const CoverParameters& p) {
    std::string name = folder + "/" + decimalText(p.drawn) + "-" + decimalText(p.played) + "-" +
                       decimalText(p.condition) + "-" + decimalText(p.prize);
    std::vector<Guarantee> also = p.also;
    std::sort(also.begin(), also.end(), [](Guarantee a, Guarantee b) {
        return a.condition != b.condition ? a.condition < b.condition : a.prize < b.prize;
    });
    for (const Guarantee g : also) {
        name += "+" + decimalText(g.condition) + "-" + decimalText(g.prize);
    }
    return name + ".txt";
}

// The wheel kept in `file`, when it reads back and meets every guarantee.
std::vector<TicketMask> keptWheel(const std::string& file, const CoverParameters& p) {
    try {
        ReadWheel read = readWheelFile(file, FileKinds::regularOnly);
        const CoverParameters& q = read.parameters;
        if (q.drawn != p.drawn || q.played != p.played || !meetsEveryGuarantee(p, read.tickets)) {
            return {};
        }
        return std::move(read.tickets);
    } catch (const WheelReadError&) {
        return {}; // none, or not one to trust
    }
}

// Makes the folder and its parents; false when it cannot be.
bool makeFolder(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

} // namespace

std::string playerWheelFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data) + "/lotosuite/desfasurate";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share/lotosuite/desfasurate";
    }
    return {};
}

std::vector<TicketMask> storedWheel(const std::string& folder, const CoverParameters& p) {
    if (folder.empty()) {
        return {};
    }
    std::vector<TicketMask> kept = keptWheel(fileOf(folder, p), p);
    if (!p.also.empty()) {
        // The main guarantee's own wheel, when it happens to meet the others too.
        if (std::vector<TicketMask> plain = keptWheel(fileOf(folder, withOnly(p, {p.condition, p.prize})), p);
            !plain.empty() && (kept.empty() || plain.size() < kept.size())) {
            kept = std::move(plain);
        }
    }
    return kept;
}

bool storeWheel(const std::string& folder, const CoverParameters& p, const std::vector<TicketMask>& tickets) {
    assert(meetsEveryGuarantee(p, tickets));
    if (folder.empty() || tickets.empty()) {
        return false;
    }
    // Kept per set of guarantees: compared with the library's wheel and (below,
    // under the lock) the kept one meeting all of them.
    if (const std::vector<TicketMask> library = libraryWheel(p); !library.empty() && library.size() <= tickets.size()) {
        return false; // never keep what the library beats
    }
    if (!makeFolder(folder)) {
        return false;
    }
    // From here to the rename no other program reads or replaces the stored
    // wheel: what it reports kept stays the smallest until a smaller one comes
    // (the folder's lock file, ".lock" beside the wheels; a signal asking
    // improve to stop only interrupts the wait).
    const FileLock lock = FileLock::wait(folder + "/.lock");
    if (!lock.held()) {
        return false;
    }
    if (const std::vector<TicketMask> kept = storedWheel(folder, p); !kept.empty() && kept.size() <= tickets.size()) {
        return false; // never replace a smaller (or as small) one
    }
    try {
        writeWheelFile(*wheelStateOf(p, tickets), fileOf(folder, p));
    } catch (const FileWriteError&) {
        return false;
    }
    return true;
}

BestWheel bestWheel(const std::string& folder, const CoverParameters& p) {
    BestWheel best{makeWheel(p), WheelSource::greedy};
    best.greedySize = best.tickets.size();
    // On a tie the earlier stays: the greedy, then the library.
    for (auto [tickets, source] : {std::pair{libraryWheel(p), WheelSource::library},
                                   std::pair{storedWheel(folder, p), WheelSource::player}}) {
        if (!tickets.empty() && tickets.size() < best.tickets.size()) {
            best.tickets = std::move(tickets);
            best.source = source;
        }
    }
    return best;
}

} // namespace wheel
