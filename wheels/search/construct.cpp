// Wheels built from smaller ones; docs/improve.md, "Wheels built from
// smaller ones", has the idea and a worked example.
//
// Only how many positions of a condition-set fall into each block matters
// (its "split"), so a construction is checked over the splits, a few hundred
// at most, never over the sets themselves. The cheapest one is an exact
// weighted set cover of the splits by the pieces, found depth first: take the
// uncovered split with the fewest pieces covering it, try each of those
// pieces, cheapest first, and cut a branch whose cost reaches the best found.

#include "wheels/search/construct.h"

#include "wheels/search/tuning.h"

#include "wheels/core/text.h"
#include "wheels/cover/bounds.h"
#include "wheels/cover/guarantee.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <map>
#include <numeric>
#include <tuple>

namespace wheel {
namespace {

constexpr int maxBlocks = 6; // the header's 2..6 blocks: what a Split holds, not a tunable

using Split = std::array<std::int8_t, maxBlocks>; // positions in each block

struct Stopped {};

// Near-equal sizes of `count` consecutive blocks of `played` positions, the
// larger ones first.
std::vector<std::int32_t> blockSizes(std::int32_t played, int count) {
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(count), played / count);
    for (int i = 0; i < played % count; ++i) {
        ++sizes[static_cast<std::size_t>(i)];
    }
    return sizes;
}

std::int32_t unionSize(const std::vector<std::int32_t>& blocks, std::uint32_t mask) {
    std::int32_t size = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        size += (mask >> b & 1u) != 0 ? blocks[b] : 0;
    }
    return size;
}

// Every way `condition` positions fall into blocks of these sizes.
void addSplits(const std::vector<std::int32_t>& blocks, std::int32_t condition, std::vector<Split>& splits) {
    Split split{};
    const auto place = [&](auto& self, std::size_t block, std::int32_t left) -> void {
        if (block + 1 == blocks.size()) {
            if (left <= blocks[block]) {
                split[block] = static_cast<std::int8_t>(left);
                splits.push_back(split);
            }
            return;
        }
        for (std::int32_t here = 0; here <= std::min(left, blocks[block]); ++here) {
            split[block] = static_cast<std::int8_t>(here);
            self(self, block + 1, left - here);
        }
    };
    place(place, 0, condition);
}

// A piece "t' if m'" gives `prize` matches to a set with at least
// m' - (t' - prize) positions in its union ("t' if m'" implies "t'-1 if m'-1").
bool pieceCovers(const Piece& piece, const Split& split, std::int32_t prize) {
    if (piece.guarantee.prize < prize) {
        return false;
    }
    std::int32_t inside = 0;
    for (int b = 0; b < maxBlocks; ++b) {
        inside += (piece.blocks >> b & 1u) != 0 ? split[static_cast<std::size_t>(b)] : 0;
    }
    return inside >= piece.guarantee.condition - (piece.guarantee.prize - prize);
}

// The piece's own wheel parameters: its union numbered 1..size.
CoverParameters pieceParameters(const CoverParameters& p, const std::vector<std::int32_t>& blocks, const Piece& piece) {
    return {p.drawn, unionSize(blocks, piece.blocks), piece.guarantee.condition, piece.guarantee.prize};
}

// The wheel at hand for a piece: one ticket when the union fits on it,
// else the smaller of the ready one's (if any) and the greedy's.
std::vector<TicketMask> readyWheel(const CoverParameters& q, const ReadyWheels& ready,
                                   const std::function<bool()>& stopped) {
    if (q.played <= q.drawn) {
        return {(TicketMask{1} << q.played) - 1};
    }
    const auto stopping = [&](std::int64_t, std::int64_t) {
        if (stopped()) {
            throw Stopped{};
        }
    };
    std::vector<TicketMask> greedy =
        coverParameterError(q).empty() ? makeWheel(q, stopping) : makeWheelOfAnySize(q, stopping);
    std::vector<TicketMask> given = ready ? ready(q) : std::vector<TicketMask>{};
    return !given.empty() && given.size() < greedy.size() ? given : greedy;
}

using SubCell = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

SubCell subCellOf(const CoverParameters& q) { return {q.drawn, q.played, q.condition, q.prize}; }

// The cheapest cover of every split by pieces, for one choice of blocks.
class CoverSearch {
public:
    CoverSearch(const CoverParameters& p, std::vector<std::int32_t> blocks, std::size_t smallerThan,
                std::map<SubCell, std::size_t>& sizes, const ReadyWheels& ready,
                const std::function<bool()>& stopped)
        : p_(p), blocks_(std::move(blocks)), best_(smallerThan), sizes_(sizes), ready_(ready), stopped_(stopped) {
        std::vector<std::int32_t> prizes;
        for (const Guarantee g : essentialGuarantees(p)) {
            addSplits(blocks_, g.condition, splits_);
            prizeOf_.resize(splits_.size(), g.prize);
            prizes.push_back(g.prize);
        }
        std::sort(prizes.begin(), prizes.end());
        prizes.erase(std::unique(prizes.begin(), prizes.end()), prizes.end());
        const std::uint32_t every = (1u << blocks_.size()) - 1;
        for (std::uint32_t mask = 1; mask < every; ++mask) {
            const std::int32_t size = unionSize(blocks_, mask);
            for (const std::int32_t prize : prizes) {
                for (std::int32_t condition = prize; condition <= std::min(maxCondition, size); ++condition) {
                    addPiece({mask, {condition, prize}});
                }
            }
        }
    }

    // The cheapest construction below the bound given, if any.
    std::optional<Construction> run() {
        covering_.assign(splits_.size(), 0);
        coveredBy_.assign(splits_.size(), {});
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            for (const std::uint32_t s : pieces_[i].covers) {
                coveredBy_[s].push_back(i);
            }
        }
        search(0);
        if (!found_) {
            return std::nullopt;
        }
        Construction c{blocks_, {}};
        for (const std::size_t i : bestPieces_) {
            c.pieces.push_back(pieces_[i].piece);
        }
        std::sort(c.pieces.begin(), c.pieces.end(), [](const Piece& a, const Piece& b) {
            return std::tie(a.blocks, a.guarantee.condition, a.guarantee.prize) <
                   std::tie(b.blocks, b.guarantee.condition, b.guarantee.prize);
        });
        return c;
    }

    std::size_t bestSize() const { return best_; }

private:
    struct Candidate {
        Piece piece;
        std::int64_t lowerBound;
        std::vector<std::uint32_t> covers; // indices of the splits it covers
    };

    void addPiece(const Piece& piece) {
        Candidate c{piece, 0, {}};
        for (std::size_t s = 0; s < splits_.size(); ++s) {
            if (pieceCovers(piece, splits_[s], prizeOf_[s])) {
                c.covers.push_back(static_cast<std::uint32_t>(s));
            }
        }
        if (c.covers.empty()) {
            return;
        }
        const CoverParameters q = pieceParameters(p_, blocks_, piece);
        c.lowerBound = q.played <= q.drawn ? 1 : wheelLowerBound(q);
        pieces_.push_back(std::move(c));
    }

    std::size_t sizeOf(const Candidate& c) {
        const CoverParameters q = pieceParameters(p_, blocks_, c.piece);
        const auto [at, added] = sizes_.try_emplace(subCellOf(q), 0);
        if (added) {
            at->second = readyWheel(q, ready_, stopped_).size();
        }
        return at->second;
    }

    void search(std::size_t cost) {
        if (++nodes_ > tuning::constructionNodeLimit || stopped_()) {
            return;
        }
        // The uncovered split with the fewest pieces to cover it.
        std::size_t chosen = splits_.size();
        for (std::size_t s = 0; s < splits_.size(); ++s) {
            if (covering_[s] == 0 && (chosen == splits_.size() || coveredBy_[s].size() < coveredBy_[chosen].size())) {
                chosen = s;
            }
        }
        if (chosen == splits_.size()) {
            best_ = cost;
            bestPieces_ = chosenPieces_;
            found_ = true;
            return;
        }
        std::vector<std::pair<std::size_t, std::size_t>> tries; // size, piece
        for (const std::size_t i : coveredBy_[chosen]) {
            if (cost + static_cast<std::size_t>(pieces_[i].lowerBound) < best_) {
                tries.emplace_back(sizeOf(pieces_[i]), i);
            }
        }
        std::sort(tries.begin(), tries.end());
        for (const auto& [size, i] : tries) {
            if (cost + size >= best_) {
                break;
            }
            for (const std::uint32_t s : pieces_[i].covers) {
                ++covering_[s];
            }
            chosenPieces_.push_back(i);
            search(cost + size);
            chosenPieces_.pop_back();
            for (const std::uint32_t s : pieces_[i].covers) {
                --covering_[s];
            }
        }
    }

    const CoverParameters& p_;
    std::vector<std::int32_t> blocks_;
    std::vector<Split> splits_;
    std::vector<std::int32_t> prizeOf_; // the prize each split must get
    std::vector<Candidate> pieces_;
    std::vector<std::uint32_t> covering_; // pieces chosen that cover each split
    std::vector<std::vector<std::size_t>> coveredBy_; // the pieces covering each split
    std::vector<std::size_t> chosenPieces_;
    std::vector<std::size_t> bestPieces_;
    std::size_t best_;
    bool found_ = false;
    std::uint64_t nodes_ = 0;
    std::map<SubCell, std::size_t>& sizes_;
    const ReadyWheels& ready_;
    const std::function<bool()>& stopped_;
};

} // namespace

bool constructionCovers(const CoverParameters& p, const Construction& construction) {
    const std::vector<std::int32_t>& blocks = construction.blocks;
    assert(blocks.size() >= 2 && blocks.size() <= maxBlocks);
    for (const Guarantee g : guaranteesOf(p)) {
        std::vector<Split> splits;
        addSplits(blocks, g.condition, splits);
        for (const Split& split : splits) {
            if (std::none_of(construction.pieces.begin(), construction.pieces.end(),
                             [&](const Piece& piece) { return pieceCovers(piece, split, g.prize); })) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Construction> cheapestConstruction(const CoverParameters& p, std::size_t smallerThan,
                                                 const ReadyWheels& ready, const std::function<bool()>& stopped) {
    std::map<SubCell, std::size_t> sizes;
    std::optional<Construction> best;
    std::size_t bound = smallerThan;
    try {
        for (int count = 2; count <= maxBlocks && count <= p.played; ++count) {
            CoverSearch search(p, blockSizes(p.played, count), bound, sizes, ready, stopped);
            if (auto found = search.run()) {
                best = std::move(found);
                bound = search.bestSize();
            }
        }
    } catch (const Stopped&) {
        return std::nullopt;
    }
    return stopped() ? std::nullopt : best;
}

std::vector<TicketMask> buildConstruction(const CoverParameters& p, const Construction& construction,
                                          const ImproveOptions& pieceOptions, const std::atomic<bool>& stop,
                                          const std::function<void(const ImproveProgress&)>& progress) {
    assert(constructionCovers(p, construction));
    std::vector<std::int32_t> firstOf(construction.blocks.size() + 1, 0); // first position of each block, 0-based
    std::partial_sum(construction.blocks.begin(), construction.blocks.end(), firstOf.begin() + 1);
    std::map<SubCell, std::vector<TicketMask>> wheels;
    std::vector<TicketMask> tickets;
    try {
        for (const Piece& piece : construction.pieces) {
            const CoverParameters q = pieceParameters(p, construction.blocks, piece);
            auto [at, added] = wheels.try_emplace(subCellOf(q));
            if (added) {
                at->second = readyWheel(q, pieceOptions.readyWheels, [&] { return stop.load(); });
                if (q.played > q.drawn) {
                    at->second = improveWheel(q, std::move(at->second), pieceOptions, stop, progress);
                }
            }
            // Position i of the piece is the i-th position of its union.
            std::vector<std::int32_t> positions;
            for (std::size_t b = 0; b < construction.blocks.size(); ++b) {
                if ((piece.blocks >> b & 1u) != 0) {
                    for (std::int32_t x = firstOf[b]; x < firstOf[b + 1]; ++x) {
                        positions.push_back(x);
                    }
                }
            }
            for (const TicketMask small : at->second) {
                TicketMask ticket = 0;
                for (std::size_t i = 0; i < positions.size(); ++i) {
                    ticket |= (small >> i & 1u) != 0 ? TicketMask{1} << positions[i] : 0;
                }
                for (std::int32_t x = 0; std::popcount(ticket) < p.drawn; ++x) {
                    ticket |= TicketMask{1} << x;
                }
                tickets.push_back(ticket);
            }
        }
    } catch (const Stopped&) {
        return {};
    }
    if (stop.load()) {
        return {};
    }
    std::sort(tickets.begin(), tickets.end());
    tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
    assert(meetsEveryGuarantee(p, tickets));
    return tickets;
}

std::size_t distinctPieces(const CoverParameters& p, const Construction& construction) {
    std::vector<SubCell> cells;
    for (const Piece& piece : construction.pieces) {
        cells.push_back(subCellOf(pieceParameters(p, construction.blocks, piece)));
    }
    std::sort(cells.begin(), cells.end());
    return static_cast<std::size_t>(std::unique(cells.begin(), cells.end()) - cells.begin());
}

std::string constructionText(const Construction& c) {
    std::string text;
    for (std::size_t b = 0; b < c.blocks.size(); ++b) {
        text += (b == 0 ? "" : "+") + decimalText(c.blocks[b]);
    }
    text += " numere";
    for (const Piece& piece : c.pieces) {
        text += std::popcount(piece.blocks) == 1 ? "; blocul " : "; blocurile ";
        bool first = true;
        for (std::size_t b = 0; b < c.blocks.size(); ++b) {
            if ((piece.blocks >> b & 1u) != 0) {
                text += (first ? "" : "+") + decimalText(static_cast<std::int64_t>(b) + 1);
                first = false;
            }
        }
        text += ": " + shortGuaranteeText(piece.guarantee);
    }
    return text;
}

} // namespace wheel
