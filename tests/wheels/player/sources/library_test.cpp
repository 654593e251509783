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
#include <map>
#include <numeric>
#include <sstream>
#include <string>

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
// that is missing, damaged, of another cell or not meeting the guarantee.
TEST(Library, LooksUpOneFileAndRefusesWhatDoesNotHold) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(::testing::TempDir()) / ("library-test-lookup-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const wheel::CoverParameters cell{6, 8, 6, 4};
    const std::vector<wheel::TicketMask> greedy = wheel::makeWheel(cell);
    const auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    const auto wheelText = [](const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets) {
        std::ostringstream out;
        wheel::writeWheel(*wheel::wheelStateOf(p, tickets), out);
        return out.str();
    };
    EXPECT_TRUE(wheel::libraryWheel(cell, folder).empty()); // no file
    write("6-8-6-4.txt", wheelText(cell, greedy));
    EXPECT_EQ(wheel::libraryWheel(cell, folder), greedy);
    EXPECT_TRUE(wheel::libraryWheel({6, 8, 6, 5}, folder).empty()); // another cell's file is not read
    const struct {
        const char* what;
        std::string text;
    } bad[] = {
        {"damaged", "8 numere la 4/6\n1 2 3 x\n"},
        {"empty", ""},
        {"another cell under this name", wheelText({6, 8, 6, 3}, wheel::makeWheel({6, 8, 6, 3}))},
        {"a hole", wheelText(cell, {greedy.begin(), greedy.end() - 1})},
    };
    for (const auto& [what, text] : bad) {
        write("6-8-6-4.txt", text);
        EXPECT_TRUE(wheel::libraryWheel(cell, folder).empty()) << what;
    }
    fs::remove(folder / "6-8-6-4.txt");
    fs::create_directory(folder / "6-8-6-4.txt"); // a folder where the file should be
    EXPECT_TRUE(wheel::libraryWheel(cell, folder).empty());
    EXPECT_TRUE(wheel::libraryWheels(folder / "missing").empty());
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
