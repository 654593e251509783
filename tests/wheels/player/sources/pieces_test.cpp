// The pieces the constructions take (wheels/player/pieces, made by
// scripts/make-pieces.sh): each holds its guarantee, checked exactly and
// target by target, beats the greedy, is no smaller than the proven lower
// bound and agrees with its table; and a construction takes them, its wheel
// as small as the pieces promise.

#include "wheels/core/combinatorics.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/player/sources/library.h"
#include "wheels/search/construct.h"
#include "wheels/search/improve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path piecesFolder = std::filesystem::path(WHEEL_LIBRARY_DIR) / ".." / "pieces";

std::string cellName(const wheel::CoverParameters& p) {
    return std::to_string(p.drawn) + "-" + std::to_string(p.played) + "-" + std::to_string(p.condition) + "-" +
           std::to_string(p.prize);
}

// Independent of checkGuarantee: every target against every ticket.
std::int64_t holesByPairs(const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets) {
    std::int64_t holes = 0;
    for (wheel::TicketMask target = (1u << p.condition) - 1; target < (1u << p.played);
         target = wheel::nextCombination(target)) {
        holes += std::none_of(tickets.begin(), tickets.end(),
                              [&](wheel::TicketMask t) { return std::popcount(t & target) >= p.prize; });
    }
    return holes;
}

struct Row {
    std::size_t greedy = 0, piece = 0, bound = 0;
};

std::map<std::string, Row> readTable() {
    std::map<std::string, Row> rows;
    std::ifstream in(piecesFolder / "table.tsv");
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string cell;
        Row row;
        fields >> cell >> row.greedy >> row.piece >> row.bound;
        rows[cell] = row;
    }
    return rows;
}

} // namespace

TEST(Pieces, EveryPieceHoldsItsGuaranteeAndAgreesWithItsTable) {
    const auto table = readTable();
    ASSERT_FALSE(table.empty());
    const std::vector<wheel::LibraryWheel> pieces = wheel::libraryWheels(piecesFolder);
    ASSERT_FALSE(pieces.empty());
    for (const wheel::LibraryWheel& piece : pieces) {
        const wheel::CoverParameters& p = piece.parameters;
        const std::string cell = cellName(p);
        SCOPED_TRACE(cell);
        ASSERT_EQ(wheel::coverParameterError(p), "");
        EXPECT_EQ(wheel::checkGuarantee(p, piece.tickets, 0).holes, 0);
        EXPECT_EQ(holesByPairs(p, piece.tickets), 0);
        EXPECT_TRUE(std::all_of(piece.tickets.begin(), piece.tickets.end(), [&](wheel::TicketMask t) {
            return std::popcount(t) == p.drawn && (t >> p.played) == 0;
        }));
        const std::size_t greedy = wheel::makeWheel(p).size();
        EXPECT_LT(piece.tickets.size(), greedy);
        EXPECT_GE(static_cast<std::int64_t>(piece.tickets.size()), wheel::wheelLowerBound(p));
        ASSERT_TRUE(table.contains(cell));
        EXPECT_EQ(table.at(cell).greedy, greedy);
        EXPECT_EQ(table.at(cell).piece, piece.tickets.size());
        EXPECT_EQ(static_cast<std::int64_t>(table.at(cell).bound), wheel::wheelLowerBound(p));
        EXPECT_EQ(wheel::libraryWheel(p, piecesFolder), piece.tickets) << "read back by its cell";
    }
}

// 6/22 "3 if 5" is two 11-number "3 if 3" wheels: with the piece at hand the
// cheapest construction costs two of it, and the wheel built from it (its
// pieces' searches given one step) holds the guarantee with that many tickets.
TEST(Pieces, AConstructionTakesThePieceAndBuildsAWheelOfItsSize) {
    const wheel::CoverParameters piece{6, 11, 3, 3};
    const std::vector<wheel::TicketMask> eleven = wheel::libraryWheel(piece, piecesFolder);
    ASSERT_FALSE(eleven.empty());
    ASSERT_LT(eleven.size(), wheel::makeWheel(piece).size());
    const wheel::CoverParameters p{6, 22, 5, 3};
    wheel::ImproveOptions options;
    options.readyWheels = [](const wheel::CoverParameters& cell) { return wheel::libraryWheel(cell, piecesFolder); };
    options.threads = 1;
    options.steps = 1;
    options.constructions = false;
    options.seconds = 600;
    const auto construction = wheel::cheapestConstruction(p, 1000, options.readyWheels, [] { return false; });
    ASSERT_TRUE(construction.has_value());
    const std::atomic<bool> never{false};
    const auto built = wheel::buildConstruction(p, *construction, options, never);
    EXPECT_LE(built.size(), 2 * eleven.size()) << wheel::constructionText(*construction);
    EXPECT_EQ(wheel::checkGuarantee(p, built, 0).holes, 0);
    EXPECT_EQ(holesByPairs(p, built), 0);
}
