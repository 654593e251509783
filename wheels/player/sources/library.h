#pragma once

// The ready-made wheels the suite ships: wheels its own search made smaller
// than the greedy's in long runs (scripts/make-wheel-library.sh, table in
// wheels/player/library/table.tsv). They are installed once, as one text
// file a cell in the calculator's format, under share/lotosuite/wheels beside
// the programs' bin folder; the build tree lays them out the same way
// (build/share/...), so a program finds them alike in both; a program
// copied elsewhere finds the installed ones (libraryDirectory). A look-up
// reads and checks only the cell asked for.

#include "wheels/cover/cover.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wheel {

struct LibraryWheel {
    CoverParameters parameters; // one guarantee
    std::vector<TicketMask> tickets;
};

// The folders a data folder of the suite (`name`: "wheels" for the library,
// "pieces") is looked for in, in order: beside the program,
// PROGRAM/../share/lotosuite/NAME (the build tree, and an installation under
// any prefix), then DIR/lotosuite/NAME for each absolute DIR of
// `xdgDataDirs` ($XDG_DATA_DIRS; /usr/local/share:/usr/share when unset or
// empty), then /usr/share/lotosuite/NAME, where the packages put it. Each
// once; `programFolder` may be empty (unknown).
std::vector<std::filesystem::path> dataFolderCandidates(std::string_view name,
                                                        const std::filesystem::path& programFolder,
                                                        const char* xdgDataDirs);

// The folder of the ready-made wheels: the first of dataFolderCandidates
// that is a folder, looked for once a run; empty, and said once
// (takeLibraryProblems), when there is none.
std::filesystem::path libraryDirectory();

// "6-15-6-4.txt": the file of a cell, by ticket size, played, condition and
// prize.
std::string libraryFileName(const CoverParameters& parameters);

// The library's wheel meeting every guarantee of `parameters`, for its
// ticket size and played count, read from `directory` and checked exactly;
// empty when it has none, or its file is missing or does not meet them. A
// file that is there but damaged (not a regular file, larger than any wheel
// of its cell, cut, another cell's, not meeting its own guarantee) is never
// read as a wheel: it is opened without waiting, read only up to that size,
// and said once (takeLibraryProblems).
std::vector<TicketMask> libraryWheel(const CoverParameters& parameters,
                                     const std::filesystem::path& directory = libraryDirectory());

// The folder of the pieces: the small "t if t" and "t if m" wheels the
// constructions of wheels/search/construct.h take (scripts/make-pieces.sh,
// table in wheels/player/pieces/table.tsv), most of them cells of no
// library family: found as the library's folder is ("pieces"), laid out and
// read as it is; empty, and said once, when there is none.
std::filesystem::path piecesDirectory();

// The wheel at hand for a construction's piece: the library's, or else the
// pieces folder's, each checked exactly; empty when neither has one. What
// the programs give ImproveOptions::readyWheels.
std::vector<TicketMask> readyWheel(const CoverParameters& parameters);

// Every wheel of the library in `directory`, in the order of their file
// names, each read as it stands (not checked): for tests, tools and a view
// of the whole library. Files that do not read as a wheel are left out, and
// said once.
std::vector<LibraryWheel> libraryWheels(const std::filesystem::path& directory = libraryDirectory());

// What went wrong with the ready-made wheels since the last call, each said
// once a run, in the player's words, for the program to show (wheeltool on
// standard error, the window in its status bar): the library or the pieces
// not found ("nu gasesc biblioteca de desfasurate gata facute; am cautat in
// ..."), a damaged file ("... este deteriorata; nu o folosesc: ..."). Safe
// from any thread: look-ups happen on the search's threads too.
std::vector<std::string> takeLibraryProblems();

} // namespace wheel
