// The shipped ready-made wheels: each holds its guarantee, checked exactly,
// is smaller than the greedy's, and agrees with the table that records how
// it was made.

#include "wheels/cover.h"
#include "wheels/guarantee.h"
#include "wheels/library.h"
#include "wheels/wheelstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string cellName(const wheel::CoverParameters& p) {
    return std::to_string(p.drawn) + "-" + std::to_string(p.played) + "-" + std::to_string(p.condition) + "-" +
           std::to_string(p.prize);
}

// Independent of checkGuarantee: every target against every ticket.
std::int64_t holesByPairs(const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets) {
    std::int64_t holes = 0;
    for (wheel::TicketMask target = (1u << p.condition) - 1; target < (1u << p.played);) {
        holes += std::none_of(tickets.begin(), tickets.end(),
                              [&](wheel::TicketMask t) { return std::popcount(t & target) >= p.prize; });
        const wheel::TicketMask low = target & (0u - target); // next set of as many bits
        const wheel::TicketMask ripple = target + low;
        target = ripple | (((target ^ ripple) >> 2) / low);
    }
    return holes;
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
    std::size_t checkedByPairs = 0;
    for (const wheel::LibraryWheel& entry : wheel::libraryWheels()) {
        const wheel::CoverParameters& p = entry.parameters;
        const std::string cell = cellName(p);
        SCOPED_TRACE(cell);
        ASSERT_EQ(wheel::coverParameterError(p), "");
        EXPECT_EQ(wheel::checkGuarantee(p, entry.tickets, 0).holes, 0);
        const double pairs = static_cast<double>(wheel::checkGuarantee(p, {}, 0).targets) *
                             static_cast<double>(entry.tickets.size());
        if (pairs < 3e7) {
            EXPECT_EQ(holesByPairs(p, entry.tickets), 0);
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
    EXPECT_GT(checkedByPairs, wheel::libraryWheels().size() / 2);
    // A cell of the table the search did not shrink ships no wheel.
    for (const auto& [cell, row] : table) {
        const bool shipped = std::any_of(wheel::libraryWheels().begin(), wheel::libraryWheels().end(),
                                         [&](const wheel::LibraryWheel& w) { return cellName(w.parameters) == cell; });
        EXPECT_EQ(shipped, row.library < row.greedy) << cell;
    }
}

TEST(Library, BestWheelTakesItUnlessThePlayersOwnIsSmaller) {
    ASSERT_FALSE(wheel::libraryWheels().empty());
    const wheel::LibraryWheel& entry = wheel::libraryWheels().front();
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

} // namespace
