// The shipped ready-made wheels: each holds its guarantee, checked exactly,
// is smaller than the greedy's, and agrees with the table that records how
// it was made. And the constructions that take its wheels as pieces.

#include "oracles.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"
#include "wheels/search/construct.h"
#include "wheels/search/improve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using oracle::holesByPairs;
using wheel::TicketMask;

std::string cellName(const wheel::CoverParameters& p) {
    return std::to_string(p.drawn) + "-" + std::to_string(p.played) + "-" + std::to_string(p.condition) + "-" +
           std::to_string(p.prize);
}

struct TableRow {
    std::size_t greedy = 0, library = 0;
    double seconds = 0;
};

std::map<std::string, TableRow> readTable() {
    std::map<std::string, TableRow> rows;
    std::ifstream in(WHEEL_LIBRARY_DIR "/table.tsv");
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string cell;
        TableRow row;
        fields >> cell >> row.greedy >> row.library >> row.seconds;
        rows[cell] = row;
    }
    return rows;
}

TEST(Library, EveryWheelHoldsItsGuaranteeAndBeatsTheGreedy) {
    const auto table = readTable();
    ASSERT_FALSE(table.empty());
    const std::vector<wheel::LibraryWheel> library = wheel::libraryWheels();
    ASSERT_FALSE(library.empty());
    std::size_t checkedByPairs = 0;
    for (const wheel::LibraryWheel& entry : library) {
        const wheel::CoverParameters& p = entry.parameters;
        const std::string cell = cellName(p);
        SCOPED_TRACE(cell);
        ASSERT_EQ(wheel::coverParameterError(p), "");
        EXPECT_EQ(wheel::checkGuarantee(p, entry.tickets, 0).holes, 0);
        const double pairs = static_cast<double>(wheel::checkGuarantee(p, {}, 0).targets) *
                             static_cast<double>(entry.tickets.size());
        if (pairs < 3e7) {
            EXPECT_EQ(holesByPairs(p, entry.tickets).size(), 0u);
            ++checkedByPairs;
        }
        EXPECT_TRUE(std::all_of(entry.tickets.begin(), entry.tickets.end(), [&](wheel::TicketMask t) {
            return std::popcount(t) == p.drawn && (t >> p.played) == 0;
        }));
        const std::size_t greedy = wheel::makeWheel(p).size();
        EXPECT_LT(entry.tickets.size(), greedy);
        ASSERT_TRUE(table.contains(cell));
        EXPECT_EQ(table.at(cell).greedy, greedy);
        EXPECT_EQ(table.at(cell).library, entry.tickets.size());
    }
    EXPECT_GT(checkedByPairs, library.size() / 2);
    // A cell of the table the search did not shrink ships no wheel.
    for (const auto& [cell, row] : table) {
        const bool shipped = std::any_of(library.begin(), library.end(),
                                         [&cell = cell](const wheel::LibraryWheel& w) { return cellName(w.parameters) == cell; });
        EXPECT_EQ(shipped, row.library < row.greedy) << cell;
    }
}

TEST(Library, BestWheelTakesItUnlessThePlayersOwnIsSmaller) {
    const std::vector<wheel::LibraryWheel> library = wheel::libraryWheels();
    ASSERT_FALSE(library.empty());
    const wheel::LibraryWheel& entry = library.front();
    const std::string none = ::testing::TempDir() + "/library-test-no-store";
    const wheel::BestWheel best = wheel::bestWheel(none, entry.parameters);
    EXPECT_EQ(best.source, wheel::WheelSource::library);
    EXPECT_EQ(best.tickets, entry.tickets);
    EXPECT_EQ(wheel::libraryWheel(entry.parameters), entry.tickets);
    // A larger wheel of the player's is not kept: the library's is smaller.
    EXPECT_FALSE(wheel::storeWheel(none, entry.parameters, wheel::makeWheel(entry.parameters)));
    // With a further guarantee the library's wheel does not meet, it is not given.
    wheel::CoverParameters more = entry.parameters;
    more.also.push_back({more.condition, std::min(more.condition, more.drawn)});
    if (!wheel::meetsEveryGuarantee(more, entry.tickets)) {
        EXPECT_TRUE(wheel::libraryWheel(more).empty());
        EXPECT_NE(wheel::bestWheel(none, more).source, wheel::WheelSource::library);
    }
}

// A look-up reads the one file of its cell and gives nothing for a file
// that is missing, damaged, of another cell or not meeting the guarantee;
// a damaged file is said once, naming it and what is wrong, and never read
// as a wheel: a FIFO is not waited on, a device or a file larger than any
// wheel of its cell is not read through.
TEST(Library, LooksUpOneFileAndRefusesWhatDoesNotHold) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("library-test-lookup-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const wheel::CoverParameters cell{6, 10, 6, 4};
    const fs::path file = folder / "6-10-6-4.txt";
    const std::vector<wheel::TicketMask> greedy = wheel::makeWheel(cell);
    const auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
    const auto wheelText = [](const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets) {
        std::ostringstream out;
        wheel::writeWheel(*wheel::wheelStateOf(p, tickets), out);
        return out.str();
    };
    wheel::takeLibraryProblems(); // what earlier look-ups met
    EXPECT_TRUE(wheel::libraryWheel(cell, folder).empty()); // no file: a cell the library does not ship
    EXPECT_EQ(wheel::takeLibraryProblems(), std::vector<std::string>{});
    write(wheelText(cell, greedy));
    EXPECT_EQ(wheel::libraryWheel(cell, folder), greedy);
    EXPECT_TRUE(wheel::libraryWheel({6, 10, 6, 5}, folder).empty()); // another cell's file is not read
    // A further guarantee the cell's wheel does not meet: no wheel, and nothing damaged.
    wheel::CoverParameters more = cell;
    more.also.push_back({6, 6});
    EXPECT_TRUE(wheel::libraryWheel(more, folder).empty());
    EXPECT_EQ(wheel::takeLibraryProblems(), std::vector<std::string>{});

    const std::string whole = wheelText(cell, greedy);
    const auto text = [](const std::string& content) {
        return [content](const fs::path& at) { std::ofstream(at, std::ios::binary) << content; };
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string says; // after "desfasurata gata facuta FILE este deteriorata; nu o folosesc: "
        bool listed;      // libraryWheels reads it as it stands
    } damaged[] = {
        {"cut", text(whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1)), "6-10-6-4.txt:1: antetul anunta", false},
        {"cut in a line", text(whole.substr(0, whole.size() - 10)), "6-10-6-4.txt:", false},
        {"damaged", text("8 numere la 4/6\n1 2 3 x\n"), "6-10-6-4.txt:1: antetul nu este al unei desfasurate", false},
        {"empty", text(""), "6-10-6-4.txt:1: fisierul este gol", false},
        {"another cell under this name", text(wheelText({6, 10, 6, 3}, wheel::makeWheel({6, 10, 6, 3}))),
         "este a altei desfasurate (6 din 10, 3/6)", true},
        {"a hole", text(wheelText(cell, {greedy.begin(), greedy.end() - 1})), "nu respecta garantia 4/6", true},
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
         "nu este un fisier obisnuit (o conducta sau un dispozitiv)", false},
        {"/dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "nu este un fisier obisnuit (o conducta sau un dispozitiv)", false},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "este un dosar, nu un fisier", false},
        {"larger than any wheel of the cell", text(whole + std::string(30 * 1024, '\n')), "prea mare (3", true},
    };
    int kind = 0;
    for (const auto& [what, make, says, listed] : damaged) {
        const fs::path own = folder / std::to_string(kind++);
        fs::create_directories(own);
        const fs::path damagedFile = own / "6-10-6-4.txt";
        make(damagedFile);
        const std::string named =
            "desfasurata gata facuta " + damagedFile.string() + " este deteriorata; nu o folosesc: ";
        EXPECT_TRUE(wheel::libraryWheel(cell, own).empty()) << what;
        EXPECT_TRUE(wheel::libraryWheel(cell, own).empty()) << what; // looked up again
        const std::vector<std::string> problems = wheel::takeLibraryProblems();
        ASSERT_EQ(problems.size(), 1u) << what; // said once
        EXPECT_TRUE(problems[0].starts_with(named + says)) << what << ": " << problems[0];
        // Listed, a file that does not read as a wheel is left out.
        EXPECT_EQ(wheel::libraryWheels(own).size(), listed ? 1u : 0u) << what;
    }
    EXPECT_TRUE(wheel::libraryWheels(folder / "missing").empty());
    fs::remove_all(folder);
}

// Where the ready-made wheels are looked for: beside the program, then the
// data folders of the desktop's base directories, then where the packages
// put them; each once.
TEST(Library, IsLookedForBesideTheProgramThenWherePackagesPutIt) {
    using Paths = std::vector<std::filesystem::path>;
    const struct {
        const char* program;
        const char* dirs;
        Paths folders;
    } cases[] = {
        {"/opt/lotto/bin", nullptr,
         {"/opt/lotto/share/lotosuite/wheels", "/usr/local/share/lotosuite/wheels", "/usr/share/lotosuite/wheels"}},
        {"/usr/bin", "", {"/usr/share/lotosuite/wheels", "/usr/local/share/lotosuite/wheels"}},
        {"/home/p/bin", "/home/p/.data:relative:/usr/share/:/srv/share",
         {"/home/p/share/lotosuite/wheels", "/home/p/.data/lotosuite/wheels", "/usr/share/lotosuite/wheels",
          "/srv/share/lotosuite/wheels"}},
        {"", "/srv", {"/srv/lotosuite/wheels", "/usr/share/lotosuite/wheels"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wheel::dataFolderCandidates("wheels", c.program, c.dirs), c.folders) << c.program;
    }
    EXPECT_EQ(wheel::dataFolderCandidates("pieces", "/usr/bin", nullptr).front(), "/usr/share/lotosuite/pieces");
}

// Wheels built from smaller ones: every construction found for small cells,
// its pieces searched a little, holds every guarantee, checked pair by pair.
TEST(WheelsFromSmallerOnes, EveryConstructionHoldsPairByPair) {
    const std::atomic<bool> never{false};
    std::vector<wheel::CoverParameters> cells;
    for (int drawn = 5; drawn <= 6; ++drawn) {
        for (int played = drawn + 2; played <= 14; played += 3) {
            for (int condition = 2; condition <= std::min(6, played); ++condition) {
                for (int prize = 1; prize <= std::min(condition, drawn); ++prize) {
                    cells.push_back({drawn, played, condition, prize});
                }
            }
        }
    }
    // Several guarantees: a piece of a higher prize then stands in for a
    // lower one ("3 if 4" gives "2 if 3").
    cells.push_back({6, 12, 5, 3, {{3, 2}}});
    cells.push_back({6, 14, 6, 4, {{4, 3}}});
    cells.push_back({5, 14, 6, 4, {{3, 2}, {2, 2}}});
    cells.push_back({6, 13, 4, 4, {{6, 5}}});
    int built = 0;
    for (const wheel::CoverParameters& p : cells) {
        SCOPED_TRACE(std::to_string(p.drawn) + "/" + std::to_string(p.played) + " " + std::to_string(p.prize) +
                     " if " + std::to_string(p.condition) + (p.also.empty() ? "" : " and more"));
        const wheel::ReadyWheels library = [](const wheel::CoverParameters& q) { return wheel::libraryWheel(q); };
        const auto construction = wheel::cheapestConstruction(p, 1'000'000, library, [] { return false; });
        if (!construction) {
            continue; // no split of the positions leaves a proper union for every condition-set
        }
        EXPECT_TRUE(wheel::constructionCovers(p, *construction));
        EXPECT_EQ(std::accumulate(construction->blocks.begin(), construction->blocks.end(), 0), p.played);
        wheel::ImproveOptions pieces;
        pieces.threads = 1;
        pieces.steps = 2000;
        pieces.seconds = 600;
        pieces.readyWheels = library;
        const auto tickets = wheel::buildConstruction(p, *construction, pieces, never);
        ++built;
        for (const TicketMask t : tickets) {
            ASSERT_EQ(std::popcount(t), p.drawn);
            ASSERT_EQ(t >> p.played, 0u);
        }
        for (const wheel::Guarantee g : wheel::guaranteesOf(p)) {
            EXPECT_TRUE(holesByPairs(wheel::withOnly(p, g), tickets).empty()) << wheel::constructionText(*construction);
            EXPECT_EQ(wheel::checkGuarantee(wheel::withOnly(p, g), tickets, 0).holes, 0);
        }
        // Without any one piece, either the splits say a condition-set is
        // left out, or the wheel of the rest still holds (checked here too).
        for (std::size_t left = 0; left < construction->pieces.size(); ++left) {
            wheel::Construction fewer = *construction;
            fewer.pieces.erase(fewer.pieces.begin() + static_cast<std::ptrdiff_t>(left));
            if (!fewer.pieces.empty() && wheel::constructionCovers(p, fewer)) {
                const auto rest = wheel::buildConstruction(p, fewer, pieces, never);
                EXPECT_TRUE(holesByPairs(p, rest).empty()) << wheel::constructionText(fewer);
            }
        }
    }
    EXPECT_GT(built, static_cast<int>(cells.size()) / 2);
}

} // namespace
