// librarytool close LIBRARY_FOLDER
// librarytool ratios LIBRARY_FOLDER
//
// ratios: the library against the published best-known sizes, by family:
// how many cells have one, the median and the worst ratio, and how many are
// at the best size (or below it); then every cell above 1.10.
//
// Makes the library of ready-made wheels consistent with itself. First a
// cell with a prize of 3 or more takes the wheel of its cheapest
// construction (wheels/search/construct.h: pieces laid on blocks of its
// numbers, the pieces from the library, the pieces folder or the greedy,
// not searched further) or the wheel of one number fewer beside the cell of
// tickets one shorter with the new number on each (wheels/cover/derive.h,
// withOneMore), when that is smaller. Then a cell takes the smaller
// of its own wheel and those derived from its neighbours
// (wheels/cover/derive.h): the wheel for one more played number with one
// position dropped, and the wheel of every stronger guarantee of the same
// cell, each with its spare tickets taken out. Cells go from 30 played
// down, so a cell derives from neighbours already closed. Every wheel it
// writes is checked exactly first; the table (table.tsv) gets the new size
// and, in its last column, where the wheel came from.

#include "wheels/cover/bestknown.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/derive.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/sources/library.h"
#include "wheels/search/construct.h"
#include "wheels/search/improve.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // Constructions and one number more, from the fewest played up: a piece
    // read from the folder, or the cell of one fewer, may be a cell made
    // smaller a moment ago.
    const std::atomic<bool> never{false};
    wheel::ImproveOptions pieces;
    pieces.threads = 1;
    pieces.steps = 1; // the pieces as they are: no search
    pieces.constructions = false;
    pieces.readyWheels = [&folder](const wheel::CoverParameters& cell) {
        std::vector<wheel::TicketMask> tickets = wheel::libraryWheel(cell, folder);
        return tickets.empty() ? wheel::readyWheel(cell) : tickets;
    };
    for (int played = 1; played <= wheel::maxPlayed; ++played) {
        for (auto& [cell, row] : rows) {
            const wheel::CoverParameters p = parametersOf(cell);
            if (p.played != played || p.prize < 3) {
                continue;
            }
            // Written at once, so that larger cells take it as a piece.
            // Named again for the lambda: C++20 lets a lambda capture a
            // structured binding, clang 14 does not yet.
            const auto keep = [&, &cell = cell, &row = row](std::vector<wheel::TicketMask> tickets,
                                                            const std::string& how, const std::string& source) {
                if (tickets.empty() || tickets.size() >= row.tickets.size() || !wheel::meetsEveryGuarantee(p, tickets)) {
                    return;
                }
                std::cout << cellName(cell) << ": " << row.tickets.size() << " -> " << tickets.size() << " (" << how
                          << ")" << std::endl;
                row.tickets = std::move(tickets);
                row.source = source;
                ++changed;
                wheel::writeWheelFile(*wheel::wheelStateOf(p, row.tickets),
                                      (folder / wheel::libraryFileName(p)).string());
                row.library = row.tickets.size();
            };
            if (const auto construction =
                    wheel::cheapestConstruction(p, row.tickets.size(), pieces.readyWheels, [] { return false; })) {
                keep(wheel::buildConstruction(p, *construction, pieces, never), wheel::constructionText(*construction),
                     "constructie");
            }
            // One number more: the cell with one fewer beside the shorter tickets' cell with the new number.
            const Cell same{p.drawn, played - 1, p.condition, p.prize};
            const Cell shorter{p.drawn - 1, played - 1, p.condition - 1, p.prize - 1};
            if (rows.contains(same) && rows.contains(shorter)) {
                const std::string from = "din " + cellName(same) + " si " + cellName(shorter);
                keep(wheel::withOneMore(p, rows.at(same).tickets, rows.at(shorter).tickets), from, from);
            }
        }
    }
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
    std::ostringstream table;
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
    wheel::writeFileAtomically((folder / "table.tsv").string(), table.str());
    std::cout << changed << " cells made smaller\n";
    return 0;
}

int ratios(const std::filesystem::path& folder) {
    struct Family {
        const char* name;
        std::function<bool(const wheel::CoverParameters&)> holds;
        std::vector<double> ratios;
    };
    std::vector<Family> families = {
        {"6 numere, 15-30 jucate, castig 3+", [](const auto& p) { return p.drawn == 6 && p.played >= 15 && p.prize >= 3; }, {}},
        {"5 numere, 10-30 jucate, castig 3+", [](const auto& p) { return p.drawn == 5 && p.played >= 10 && p.prize >= 3; }, {}},
        {"\"4 daca 5\", 6 numere", [](const auto& p) { return p.drawn == 6 && p.prize == 4 && p.condition == 5; }, {}},
        {"\"4 daca 5\", 5 numere", [](const auto& p) { return p.drawn == 5 && p.prize == 4 && p.condition == 5; }, {}},
        {"\"4 daca 6\", 6 numere", [](const auto& p) { return p.drawn == 6 && p.prize == 4 && p.condition == 6; }, {}},
        {"toate celulele cu marime publicata", [](const auto&) { return true; }, {}},
    };
    std::vector<std::pair<double, std::string>> far;
    for (const wheel::LibraryWheel& entry : wheel::libraryWheels(folder)) {
        const auto known = wheel::bestKnownSize(entry.parameters);
        if (!known) {
            continue;
        }
        const double ratio = static_cast<double>(entry.tickets.size()) / *known;
        for (Family& family : families) {
            if (family.holds(entry.parameters)) {
                family.ratios.push_back(ratio);
            }
        }
        if (ratio > 1.10) {
            far.emplace_back(ratio, wheel::libraryFileName(entry.parameters) + " " + std::to_string(entry.tickets.size()) +
                                        " (" + std::to_string(*known) + ")");
        }
    }
    std::printf("%-38s %4s %7s %7s %8s\n", "familie", "n", "mediana", "maxim", "la best");
    for (Family& family : families) {
        auto& r = family.ratios;
        if (r.empty()) {
            continue;
        }
        std::sort(r.begin(), r.end());
        const double median = r.size() % 2 ? r[r.size() / 2] : (r[r.size() / 2 - 1] + r[r.size() / 2]) / 2;
        const auto atBest = std::count_if(r.begin(), r.end(), [](double x) { return x <= 1.0; });
        std::printf("%-38s %4zu %7.3f %7.3f %8td\n", family.name, r.size(), median, r.back(), atBest);
    }
    std::sort(far.rbegin(), far.rend());
    for (const auto& [ratio, cell] : far) {
        std::printf("%.3f %s\n", ratio, cell.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "close" && std::string(argv[1]) != "ratios")) {
        std::cerr << "usage: librarytool close|ratios LIBRARY_FOLDER\n";
        return 2;
    }
    try {
        return std::string(argv[1]) == "ratios" ? ratios(argv[2]) : close(argv[2]);
    } catch (const wheel::FileWriteError& error) {
        std::cerr << "librarytool: " << wheel::fileErrorText(error) << "\n";
        return 1;
    }
}
