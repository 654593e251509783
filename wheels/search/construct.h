#pragma once

// Wheels built from smaller ones. The played positions are split into
// blocks; whatever positions the condition takes, by pigeonhole enough of
// them fall into some union of blocks, and a wheel over that union with the
// matching guarantee covers them. The idea, why it is exact and a worked
// example: docs/improve.md, "Wheels built from smaller ones".

#include "wheels/cover/cover.h"
#include "wheels/search/improve.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wheel {

// A smaller wheel of the construction: its positions are the union of the
// blocks in `blocks`, numbered in order, and it meets `guarantee` over them.
struct Piece {
    std::uint32_t blocks = 0; // bit b: block b; nonzero, never every block
    Guarantee guarantee;
    friend bool operator==(const Piece&, const Piece&) = default;
};

struct Construction {
    std::vector<std::int32_t> blocks; // sizes of consecutive blocks of positions 1..played, 2..6 blocks, each >= 1
    std::vector<Piece> pieces; // in order of their blocks' masks
};

// Whether every set of `condition` positions, for each guarantee of
// `parameters`, meets some piece: a piece "t' if m'" over a union gives t
// matches to a set with t <= t' and at least m' - (t' - t) positions in it.
// Depends only on how many positions fall into each block.
bool constructionCovers(const CoverParameters& parameters, const Construction& construction);

// The cheapest construction by the sizes of the wheels at hand for its
// pieces (`ready`'s or the greedy's) of 2..6 near-equal blocks, when one
// is smaller than `smallerThan` tickets; exact over the pieces with one
// guarantee per prize of `parameters`. Gives up (nothing) once `stopped`
// says so, which it asks often.
std::optional<Construction> cheapestConstruction(const CoverParameters& parameters, std::size_t smallerThan,
                                                 const ReadyWheels& ready, const std::function<bool()>& stopped);

// The construction's wheel: each piece's wheel (pieceOptions.readyWheels' or the
// greedy's, then searched with `pieceOptions` once per distinct piece
// parameters) laid on its union; its tickets filled up from the lowest
// positions outside when the union is smaller than a ticket. Meets every
// guarantee of `parameters` when constructionCovers holds; empty when
// stopped. `progress` is told what the pieces' searches tell.
std::vector<TicketMask> buildConstruction(const CoverParameters& parameters, const Construction& construction,
                                          const ImproveOptions& pieceOptions, const std::atomic<bool>& stop,
                                          const std::function<void(const ImproveProgress&)>& progress = {});

// How many different wheels the pieces need: pieces over unions of the same
// size with the same guarantee share one.
std::size_t distinctPieces(const CoverParameters& parameters, const Construction& construction);

// "12+12 numere; blocul 1: 3 daca 3; blocul 2: 3 daca 3": the block sizes,
// then each piece's blocks (numbered from 1) and guarantee, prize first.
std::string constructionText(const Construction& construction);

} // namespace wheel
