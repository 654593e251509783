// librarytool close LIBRARY_FOLDER
//
// Makes the library of ready-made wheels consistent with itself: a cell
// takes the smaller of its own wheel and those derived from its neighbours
// (wheels/cover/derive.h): the wheel for one more played number with one
// position dropped, and the wheel of every stronger guarantee of the same
// cell, each with its spare tickets taken out. Cells go from 30 played
// down, so a cell derives from neighbours already closed. Every wheel it
// writes is checked exactly first; the table (table.tsv) gets the new size
// and, in its last column, where the wheel came from.

#include "wheels/cover/cover.h"
#include "wheels/cover/derive.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/library.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Cell = std::tuple<int, int, int, int>; // drawn, played, condition, prize

struct Row {
    std::size_t greedy = 0;
    std::size_t library = 0;
    std::string seconds;
    std::string source = "cautare"; // the search made it
    std::vector<wheel::TicketMask> tickets; // the library's, or the greedy's where it ships none
};

wheel::CoverParameters parametersOf(const Cell& cell) {
    const auto [drawn, played, condition, prize] = cell;
    return {drawn, played, condition, prize};
}

std::string cellName(const Cell& cell) {
    return wheel::libraryFileName(parametersOf(cell)).substr(0, wheel::libraryFileName(parametersOf(cell)).size() - 4);
}

std::map<Cell, Row> readTable(const std::filesystem::path& file) {
    std::map<Cell, Row> rows;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        Row row;
        fields >> name >> row.greedy >> row.library >> row.seconds;
        std::string source;
        if (std::getline(fields >> std::ws, source) && !source.empty()) {
            row.source = source;
        }
        Cell cell;
        if (std::sscanf(name.c_str(), "%d-%d-%d-%d", &std::get<0>(cell), &std::get<1>(cell), &std::get<2>(cell),
                        &std::get<3>(cell)) == 4) {
            rows[cell] = row;
        }
    }
    return rows;
}

int close(const std::filesystem::path& folder) {
    std::map<Cell, Row> rows = readTable(folder / "table.tsv");
    if (rows.empty()) {
        std::cerr << "librarytool: no table in " << folder << "\n";
        return 2;
    }
    for (auto& [cell, row] : rows) {
        const wheel::CoverParameters p = parametersOf(cell);
        row.tickets = wheel::libraryWheel(p, folder);
        if (row.tickets.empty()) {
            row.tickets = wheel::makeWheel(p);
        }
    }
    int changed = 0;
    // From the most played down: a cell's neighbour with one more played
    // number is final by the time the cell is looked at.
    for (int played = wheel::maxPlayed; played >= 1; --played) {
        const auto take = [&](const Cell& cell, Row& row, std::vector<wheel::TicketMask> tickets, const Cell& from) {
            const wheel::CoverParameters p = parametersOf(cell);
            if (tickets.size() >= row.tickets.size() || !wheel::meetsEveryGuarantee(p, tickets)) {
                return false;
            }
            std::cout << cellName(cell) << ": " << row.tickets.size() << " -> " << tickets.size() << " (din "
                      << cellName(from) << ")" << std::endl;
            row.tickets = std::move(tickets);
            row.source = "din " + cellName(from);
            ++changed;
            return true;
        };
        // The neighbour with one more number is final: once per cell.
        for (auto& [cell, row] : rows) {
            const auto [drawn, cellPlayed, condition, prize] = cell;
            const Cell larger{drawn, played + 1, condition, prize};
            if (cellPlayed == played && rows.contains(larger)) {
                take(cell, row, wheel::smallestWithOneFewer(parametersOf(cell), rows.at(larger).tickets), larger);
            }
        }
        // Stronger guarantees of the same cell, until none gives a smaller wheel.
        for (bool again = true; again;) {
            again = false;
            for (auto& [cell, row] : rows) {
                const auto [drawn, cellPlayed, condition, prize] = cell;
                if (cellPlayed != played) {
                    continue;
                }
                for (const auto& [other, otherRow] : rows) {
                    const auto [otherDrawn, otherPlayed, otherCondition, otherPrize] = other;
                    if (otherDrawn == drawn && otherPlayed == played && other != cell &&
                        otherRow.tickets.size() < row.tickets.size() &&
                        wheel::implies({otherCondition, otherPrize}, {condition, prize})) {
                        again = take(cell, row, wheel::pruneRedundant(parametersOf(cell), otherRow.tickets), other) || again;
                    }
                }
            }
        }
    }
    // Write the wheels that beat the greedy, then the table.
    for (auto& [cell, row] : rows) {
        const wheel::CoverParameters p = parametersOf(cell);
        const std::filesystem::path file = folder / wheel::libraryFileName(p);
        if (row.tickets.size() < row.greedy && row.tickets.size() != row.library) {
            wheel::writeWheelFile(*wheel::wheelStateOf(p, row.tickets), file.string());
            row.library = row.tickets.size();
        }
    }
    std::ofstream table(folder / "table.tsv", std::ios::trunc);
    table << "cell\tgreedy\tlibrary\tseconds\tsource\n";
    std::vector<std::pair<Cell, const Row*>> ordered;
    for (const auto& [cell, row] : rows) {
        ordered.emplace_back(cell, &row);
    }
    // The order the making script keeps: ticket size, condition and prize
    // downwards, then played upwards.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        const auto [ad, ap, ac, at] = a.first;
        const auto [bd, bp, bc, bt] = b.first;
        return std::tuple(-ad, -ac, -at, ap) < std::tuple(-bd, -bc, -bt, bp);
    });
    for (const auto& [cell, row] : ordered) {
        table << cellName(cell) << '\t' << row->greedy << '\t' << row->library << '\t' << row->seconds << '\t'
              << row->source << '\n';
    }
    std::cout << changed << " cells made smaller\n";
    return table.good() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "close") {
        std::cerr << "usage: librarytool close LIBRARY_FOLDER\n";
        return 2;
    }
    try {
        return close(argv[2]);
    } catch (const wheel::WheelFileError& error) {
        std::cerr << "librarytool: " << wheel::fileErrorText(error) << "\n";
        return 1;
    }
}
