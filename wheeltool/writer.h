#pragma once

// How make, best and improve write the wheel they found: the format, the
// game and the player's numbers, checked before any work; a file or
// standard output; and a wheel that took long to find kept when writing fails.

#include "arguments.h"
#include "streams.h"

#include "wheels/cover/cover.h"
#include "wheels/files/atomicfile.h"
#include "wheels/player/document/document.h"

#include <iosfwd>
#include <vector>

namespace wheeltool {

class WheelWriter {
public:
    WheelWriter(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // The format, the game and the player's numbers: numbers that do not
    // fit the game, or that the calculator's format cannot hold, are
    // refused at once (UsageError). Called before write.
    // The same for the Joker numbers of --joker, and a condition beyond
    // what the game draws.
    void prepare(const Arguments& arguments, const wheel::CoverParameters& p);

    // Says at once, not after a long search, when the output cannot be
    // written: the writer's own checks for -o, a look at standard output
    // (`outputDescriptor`, -1 for none) otherwise. Throws UsageError.
    void checkWritable(const Arguments& arguments, int outputDescriptor) const;

    // The game of the document a wheel starts from (improve --from), when
    // --game names none: a Loto Joker wheel improved stays one, with its
    // Joker numbers, instead of becoming the 5/40 wheel its ticket size
    // alone would say. Called after prepare.
    void takeGameOf(const wheel::Game& game, const wheel::CoverParameters& p, const Arguments& arguments);

    // Writes the wheel to -o FILE or standard output in the prepared
    // format; text with the player's numbers, when given, as fill writes
    // them (position i the i-th smallest, as in the document); a document with `keys` and the numbers of --numbers, or else
    // `otherNumbers` (those of a document the wheel came from), and the Joker
    // numbers of --joker or else `otherJokers`, each ticket listed with the
    // Joker it plays. A wheel that took long to find is not lost when it
    // cannot be written (`rescue`): from a file it goes to standard output,
    // from standard output into a file of its own (rescueWheel), each write
    // checked whole. Returns the exit code.
    int write(const wheel::CoverParameters& p, const std::vector<wheel::TicketMask>& tickets, wheel::TicketMask keys,
              const std::vector<int>& otherNumbers, const Arguments& arguments, bool rescue,
              const std::vector<int>& otherJokers = {});

private:
    void noteFurtherGuarantees(const wheel::CoverParameters& p);
    void rescueWheel(const wheel::ByteSource& bytes, bool here);

    std::ostream& out_;
    std::ostream& err_;
    WheelFormat format_ = WheelFormat::text;
    const wheel::Game* game_ = nullptr;
    std::vector<int> numbers_; // of --numbers, ascending; empty without
    std::vector<int> jokers_;  // of --joker, in the order given; empty without
};

} // namespace wheeltool
