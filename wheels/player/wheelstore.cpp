#include "wheels/player/wheelstore.h"

#include "wheels/cover/guarantee.h"
#include "wheels/player/library.h"
#include "wheels/files/wheelfile.h"
#include "wheels/files/wheelread.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

namespace wheel {
namespace {

// "6-15-6-4.txt": drawn, played, condition, prize.
std::string fileOf(const std::string& folder, const CoverParameters& p) {
    return folder + "/" + decimalText(p.drawn) + "-" + decimalText(p.played) + "-" + decimalText(p.condition) + "-" +
           decimalText(p.prize) + ".txt";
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
    try {
        ReadWheel read = readWheelFile(fileOf(folder, p), FileKinds::regularOnly);
        const CoverParameters& q = read.parameters;
        if (q.drawn != p.drawn || q.played != p.played || !meetsEveryGuarantee(p, read.tickets)) {
            return {};
        }
        return std::move(read.tickets);
    } catch (const WheelReadError&) {
        return {}; // none, or not one to trust
    }
}

bool storeWheel(const std::string& folder, const CoverParameters& p, const std::vector<TicketMask>& tickets) {
    assert(meetsEveryGuarantee(p, tickets));
    if (folder.empty() || tickets.empty()) {
        return false;
    }
    // Kept per main guarantee: compared with what is kept for that one alone.
    const CoverParameters plain = withOnly(p, {p.condition, p.prize});
    for (const std::vector<TicketMask>& kept : {storedWheel(folder, plain), libraryWheel(plain)}) {
        if (!kept.empty() && kept.size() <= tickets.size()) {
            return false; // never replace a smaller (or as small) one, nor keep what the library beats
        }
    }
    if (!makeFolder(folder)) {
        return false;
    }
    try {
        writeWheelFile(*wheelStateOf(p, tickets), fileOf(folder, p));
    } catch (const WheelFileError&) {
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
