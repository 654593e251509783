// wheeltool best: the smallest wheel at hand for a guarantee (the player's,
// the library's or the greedy's), and where it came from.

#include "commands.h"

#include "wheels/core/numbertext.h"
#include "wheels/cover/bestknown.h"
#include "wheels/player/sources/wheelstore.h"

#include <ostream>

namespace wheeltool {
namespace {

// Where best's wheel came from, in the player's words.
std::string sourceText(const wheel::CoverParameters& p, const wheel::BestWheel& best) {
    const std::string size =
        wheel::groupedQuantityText(static_cast<std::int64_t>(best.tickets.size()), "varianta", "variante");
    const std::string greedy = " (metoda lacoma: " + wheel::groupedText(static_cast<std::int64_t>(best.greedySize)) + ")";
    std::string text = best.source == wheel::WheelSource::player    ? "din desfasuratele tale: " + size + greedy
                       : best.source == wheel::WheelSource::library ? "din biblioteca: " + size
                                                                    : "metoda lacoma: " + size;
    if (const auto known = wheel::bestKnownSize(p)) {
        text += ", cea mai mica cunoscuta " + wheel::groupedText(*known);
    }
    return text;
}

} // namespace

int runBest(Tool& tool, const Arguments& arguments) {
    if (arguments.operands.size() != 4) {
        throw UsageError("best cere EXTRASE JUCATE CONDITIE CASTIG, de exemplu: wheeltool best 6 15 6 4");
    }
    const wheel::CoverParameters p = parametersOf(arguments.operands);
    tool.writer.prepare(arguments, p);
    const wheel::BestWheel best = wheel::bestWheel(wheel::playerWheelFolder(), p);
    tool.err << sourceText(p, best) << '\n';
    return tool.writer.write(p, best.tickets, 0, {}, arguments, false);
}

} // namespace wheeltool
