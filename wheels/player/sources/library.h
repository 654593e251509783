#pragma once

// The ready-made wheels the suite ships: wheels its own search made smaller
// than the greedy's in long runs (scripts/make-wheel-library.sh, table in
// wheels/player/library/table.tsv). They are installed once, as one text
// file a cell in the calculator's format, under share/lotosuite/wheels beside
// the programs' bin folder; the build tree lays them out the same way
// (build/share/...), so a program finds them alike in both. A look-up reads
// and checks only the cell asked for.

#include "wheels/cover/cover.h"

#include <filesystem>
#include <vector>

namespace wheel {

struct LibraryWheel {
    CoverParameters parameters; // one guarantee
    std::vector<TicketMask> tickets;
};

// The folder of the ready-made wheels: ../share/lotosuite/wheels from the
// running program's folder; empty when the program's path is unknown.
std::filesystem::path libraryDirectory();

// "6-15-6-4.txt": the file of a cell, by ticket size, played, condition and
// prize.
std::string libraryFileName(const CoverParameters& parameters);

// The library's wheel meeting every guarantee of `parameters`, for its
// ticket size and played count, read from `directory` and checked exactly;
// empty when it has none, or its file is missing, unreadable, of another
// cell or does not meet them.
std::vector<TicketMask> libraryWheel(const CoverParameters& parameters,
                                     const std::filesystem::path& directory = libraryDirectory());

// The folder of the pieces: the small "t if t" and "t if m" wheels the
// constructions of wheels/search/construct.h take (scripts/make-pieces.sh,
// table in wheels/player/pieces/table.tsv), most of them cells of no
// library family: ../share/lotosuite/pieces from the running program's
// folder, laid out and read as the library's; empty when the path is unknown.
std::filesystem::path piecesDirectory();

// The wheel at hand for a construction's piece: the library's, or else the
// pieces folder's, each checked exactly; empty when neither has one. What
// the programs give ImproveOptions::readyWheels.
std::vector<TicketMask> readyWheel(const CoverParameters& parameters);

// Every wheel of the library in `directory`, in the order of their file
// names, each read as it stands (not checked): for tests, tools and a view
// of the whole library. Files that do not read as a wheel are left out.
std::vector<LibraryWheel> libraryWheels(const std::filesystem::path& directory = libraryDirectory());

} // namespace wheel
