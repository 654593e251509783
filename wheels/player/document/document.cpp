#include "wheels/player/document/document.h"

#include "wheels/core/numbertext.h"
#include "wheels/core/text.h"
#include "wheels/cover/keys.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/games/draw.h"
#include "wheels/player/games/numbers.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <optional>

namespace wheel {
namespace {

constexpr std::string_view magic = "desfasurata lotosuite";
// Version 2 adds the "jucate" line, the count of numbers played, for a wheel
// without the player's numbers (whose tickets may leave the highest positions
// unused, so the count cannot be read off them). A document with its numbers
// is still written as version 1, which every earlier program reads; one
// without is version 2, which an earlier program refuses rather than
// misread.
constexpr int firstVersion = 1;
constexpr int latestVersion = 2;

// A number the document writes: a whole one, not negative.
std::optional<int> smallNumber(std::string_view word) {
    const auto value = wholeNumber(word);
    return value && *value >= 0 ? value : std::nullopt;
}

class DocumentParser {
public:
    DocumentParser(std::string_view text, const std::string& fileName) : lines_(text), fileName_(fileName) {}

    WheelDocument parse() {
        WheelDocument document;
        auto words = expect("", 2 + 1);
        if (words.size() != 3 || std::string(words[0]) + " " + std::string(words[1]) != magic) {
            fail("nu este o desfasurata lotosuite (prima linie: \"desfasurata lotosuite 1\")");
        }
        if (const auto read = smallNumber(words[2]); !read || *read < firstVersion || *read > latestVersion) {
            fail("versiunea " + printableExcerpt(words[2]) + " a formatului nu este cunoscuta (se citesc 1 si 2)");
        }
        words = expect("joc", 2);
        document.game = gameByKey(words[1]);
        if (document.game == nullptr) {
            fail("jocul " + printableExcerpt(words[1]) + " nu este cunoscut (6/49, 5/40 sau joker)");
        }
        const Game& game = *document.game;
        const std::string playedRange =
            "se joaca intre " + decimalText(game.ticketSize) + " si " + decimalText(maxPlayed) + " de numere";
        words = nextWords();
        std::int32_t played = 0; // from "jucate", 0 when the document has none
        if (!words.empty() && words[0] == "jucate") {
            const auto count = words.size() == 2 ? smallNumber(words[1]) : std::nullopt;
            if (!count) {
                fail("se asteapta \"jucate N\", de exemplu \"jucate 15\"");
            }
            if (*count < game.ticketSize || *count > maxPlayed) {
                fail("jucate " + decimalText(*count) + ": " + playedRange);
            }
            played = *count;
            words = nextWords();
        }
        if (!words.empty() && words[0] == "numere") {
            for (std::size_t i = 1; i < words.size(); ++i) {
                const auto number = smallNumber(words[i]);
                if (!number || *number < 1 || *number > game.highest) {
                    fail("\"" + printableExcerpt(words[i]) + "\" nu este un numar intre 1 si " +
                         decimalText(game.highest));
                }
                document.numbers.push_back(*number);
            }
            std::sort(document.numbers.begin(), document.numbers.end());
            if (std::adjacent_find(document.numbers.begin(), document.numbers.end()) != document.numbers.end()) {
                fail("un numar se repeta");
            }
            const auto count = static_cast<std::int32_t>(document.numbers.size());
            if (count < game.ticketSize || count > maxPlayed) {
                fail(quantityText(count, "numar", "numere") + ": " + playedRange);
            }
            if (played != 0 && count != played) {
                fail(quantityText(count, "numar", "numere") + ", dar linia \"jucate\" spune " + decimalText(played));
            }
            words = nextWords();
        }
        std::int32_t keysLine = 0;
        if (!words.empty() && words[0] == "chei") {
            keysLine = line_;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const auto position = smallNumber(words[i]);
                if (!position || *position < 1 || *position > maxPlayed) {
                    fail("\"" + printableExcerpt(words[i]) + "\" nu este o pozitie intre 1 si 30");
                }
                document.keys |= TicketMask{1} << (*position - 1);
            }
            words = nextWords();
        }
        if (!words.empty() && words[0] == "joker") {
            if (game.jokerHighest == 0) {
                fail("jocul " + std::string(game.key) + " nu are numar Joker");
            }
            std::string joined;
            for (std::size_t i = 1; i < words.size(); ++i) {
                joined.append(words[i]).push_back(' ');
            }
            std::string error;
            auto jokers = parseJokers(joined, game, error);
            if (!jokers) {
                fail(error);
            }
            document.jokers = std::move(*jokers);
            words = nextWords();
        }
        std::vector<std::int32_t> guaranteeLines{line_}; // one per guarantee, for its errors
        const Guarantee main = guaranteeOf(words);
        // Further guarantees the wheel meets, one a line.
        std::vector<Guarantee> also;
        for (words = nextWords(); !words.empty() && words[0] == "garantie"; words = nextWords()) {
            also.push_back(guaranteeOf(words));
            guaranteeLines.push_back(line_);
        }
        if (!words.empty() && words[0] == "premii") {
            std::string text;
            for (std::size_t i = 1; i < words.size(); ++i) {
                text += std::string(words[i]) + " ";
            }
            AmountsReading reading = readAmounts(game, text);
            if (!reading.error.empty()) {
                fail("premii: " + reading.error);
            }
            document.amounts = std::move(reading.amounts);
            words = nextWords();
        }
        if (!words.empty() && words[0] == "pret") {
            const auto price = words.size() == 2 ? parseMoney(words[1]) : std::nullopt;
            if (!price || *price > maxTicketPrice) {
                fail("se asteapta \"pret LEI\" cu cel mult " + moneyText(maxTicketPrice) + ", de exemplu \"pret 7,00\"");
            }
            document.price = *price;
            words = nextWords();
        }
        if (words.size() != 2 || words[0] != "variante") {
            fail("se asteapta \"variante ...\"");
        }
        const auto count = smallNumber(words[1]);
        if (!count || *count < 1 || *count > MaskArray::capacity) {
            fail("numarul de variante trebuie sa fie intre 1 si " + decimalText(MaskArray::capacity));
        }
        // The tickets are the calculator's lines; its parser checks them.
        const std::string_view rest = lines_.rest();
        const std::int32_t firstTicketLine = line_ + 1;
        CoverParameters& p = document.parameters;
        p = {game.ticketSize, 0, main.condition, main.prize, also};
        // The played count: from "jucate", the numbers, or else (a version 1
        // document over positions only) the highest position used.
        p.played = played != 0 ? played : static_cast<std::int32_t>(document.numbers.size());
        if (p.played == 0) {
            p.played = highestPosition(rest);
        }
        const std::string header = decimalText(p.played) + " numere la " + decimalText(p.prize) + "/" +
                                   decimalText(p.condition) + " pentru extragerea cu " + decimalText(p.drawn) +
                                   " numere in " + decimalText(*count) + " variante simple.\n";
        try {
            document.tickets = parseWheel(header + std::string(rest), fileName_).tickets;
        } catch (const WheelReadError& error) {
            // Line numbers of the inner parse count from the header it was given.
            fail(renumbered(error.what(), firstTicketLine));
        }
        if (const std::string error = coverParameterError(p); !error.empty()) {
            // The line of the first guarantee out of range.
            const std::vector<Guarantee> all = guaranteesOf(p);
            line_ = guaranteeLines.front();
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (!coverParameterError(withOnly(p, all[i])).empty()) {
                    line_ = guaranteeLines[i];
                    break;
                }
            }
            fail(error);
        }
        // A game drawing fewer numbers than the calculator's tickets of its
        // size assume (Loto Joker: 5, where 5/40 draws 6).
        const std::vector<Guarantee> guarantees = guaranteesOf(p);
        for (std::size_t i = 0; i < guarantees.size(); ++i) {
            if (const Guarantee g = guarantees[i]; g.condition > game.drawn) {
                line_ = guaranteeLines[i];
                fail("conditia " + decimalText(g.condition) + ": " + std::string(game.name) + " extrage " +
                     decimalText(game.drawn) + " numere");
            }
        }
        if (const std::string error = keyError(p, document.keys); !error.empty()) {
            line_ = keysLine;
            fail(error);
        }
        return document;
    }

private:
    // "garantie CASTIG/CONDITIE"; ranges are checked with the played count.
    Guarantee guaranteeOf(const std::vector<std::string_view>& words) const {
        if (words.size() != 2 || words[0] != "garantie") {
            fail("se asteapta \"garantie CASTIG/CONDITIE\", de exemplu \"garantie 4/6\"");
        }
        const auto slash = words[1].find('/');
        const auto prize = smallNumber(words[1].substr(0, slash));
        const auto condition = slash == std::string_view::npos ? std::nullopt : smallNumber(words[1].substr(slash + 1));
        if (!prize || !condition) {
            fail("se asteapta \"garantie CASTIG/CONDITIE\", de exemplu \"garantie 4/6\"");
        }
        return {*condition, *prize};
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw WheelReadError(fileName_ + ":" + decimalText(line_) + ": " + what);
    }

    std::vector<std::string_view> nextWords() {
        std::string_view line;
        const bool got = lines_.next(line);
        line_ = got ? lines_.number() : line_ + 1;
        return got ? wordsOfLine(line) : std::vector<std::string_view>{};
    }

    std::vector<std::string_view> expect(std::string_view key, std::size_t count) {
        auto words = nextWords();
        if (!key.empty() && (words.size() != count || words[0] != key)) {
            fail("se asteapta \"" + std::string(key) + " ...\"");
        }
        return words;
    }

    // The highest position on any ticket line (at least the ticket size).
    static std::int32_t highestPosition(std::string_view rest) {
        int highest = 0;
        std::size_t at = 0;
        while (at < rest.size()) {
            while (at < rest.size() && (rest[at] < '0' || rest[at] > '9')) {
                ++at;
            }
            int value = 0;
            std::size_t digits = 0;
            while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9' && digits < 7) {
                value = value * 10 + (rest[at] - '0');
                ++at;
                ++digits;
            }
            highest = std::max(highest, value);
        }
        return std::clamp(highest, 1, maxPlayed);
    }

    // "name:3: what" of the inner parse, whose line 1 was the header made up
    // for it and line k the ticket on document line firstTicketLine + k - 2.
    std::string renumbered(const std::string& message, std::int32_t firstTicketLine) {
        const std::string prefix = fileName_ + ":";
        if (message.starts_with(prefix)) {
            const std::size_t colon = message.find(':', prefix.size());
            if (const auto inner = smallNumber(std::string_view(message).substr(prefix.size(), colon - prefix.size()));
                inner && colon != std::string::npos) {
                line_ = *inner == 1 ? firstTicketLine - 1 : firstTicketLine + *inner - 2; // the count's line, or the ticket's
                return message.substr(colon + 2);
            }
        }
        return message;
    }

    TextLines lines_;
    const std::string& fileName_;
    std::int32_t line_ = 0;
};

} // namespace

bool isDocumentName(std::string_view fileName) { return fileName.ends_with(documentExtension); }

std::string documentText(const WheelDocument& d) {
    assert(d.game != nullptr && d.parameters.drawn == d.game->ticketSize);
    assert(d.numbers.empty() || static_cast<std::int32_t>(d.numbers.size()) == d.parameters.played);
    // Without the numbers the count of numbers played needs a line of its own.
    const bool playedLine = d.numbers.empty();
    std::string text = std::string(magic) + " " + decimalText(playedLine ? latestVersion : firstVersion) + "\n";
    text += "joc " + std::string(d.game->key) + "\n";
    if (playedLine) {
        text += "jucate " + decimalText(d.parameters.played) + "\n";
    }
    if (!d.numbers.empty()) {
        text += "numere";
        for (const int number : d.numbers) {
            text += " " + decimalText(number);
        }
        text += "\n";
    }
    if (d.keys != 0) {
        text += "chei";
        for (TicketMask rest = d.keys; rest != 0; rest &= rest - 1) {
            text += " " + decimalText(std::countr_zero(rest) + 1);
        }
        text += "\n";
    }
    assert(d.jokers.empty() || d.game->jokerHighest > 0);
    if (!d.jokers.empty()) {
        text += "joker " + joinNumbers(d.jokers, " ") + "\n";
    }
    for (const Guarantee g : guaranteesOf(d.parameters)) {
        text += "garantie " + decimalText(g.prize) + "/" + decimalText(g.condition) + "\n";
    }
    if (d.amounts.any()) {
        text += "premii " + amountsText(*d.game, d.amounts) + "\n";
    }
    if (d.price) {
        assert(*d.price >= 0 && *d.price <= maxTicketPrice);
        text += "pret " + plainAmount(*d.price) + "\n";
    }
    text += "variante " + decimalText(static_cast<std::int64_t>(d.tickets.size())) + "\n";
    for (const TicketMask ticket : d.tickets) {
        std::string line = ticketText(ticket);
        line.pop_back(); // no blank at the end of a document's line
        text += line + "\n";
    }
    return text;
}

WheelDocument parseDocument(std::string_view text, const std::string& fileName) {
    return DocumentParser(text, fileName).parse();
}

WheelDocument readWheelDocument(const std::string& fileName, FileKinds kinds) {
    std::string text;
    return readWheelDocument(fileName, kinds, text);
}

WheelDocument readWheelDocument(const std::string& fileName, FileKinds kinds, std::string& text) {
    text = readWheelText(fileName, kinds);
    return parseWheelDocument(text, printableExcerpt(fileName, 200));
}

WheelDocument parseWheelDocument(std::string_view text, const std::string& shown) {
    if (withoutByteOrderMark(text).starts_with(magic)) {
        return parseDocument(text, shown);
    }
    ReadWheel read = parseWheel(text, shown);
    WheelDocument document;
    document.game = &gameForTicketSize(read.parameters.drawn);
    document.parameters = read.parameters;
    document.tickets = std::move(read.tickets);
    return document;
}

void writeDocumentFile(const WheelDocument& document, const std::string& fileName) {
    writeFileAtomically(fileName, documentText(document));
}

} // namespace wheel
