#include "wheeltool.h"

#include "combinatorics.h"
#include "cover.h"
#include "guarantee.h"
#include "improve.h"
#include "players.h"
#include "wheelfile.h"
#include "wheelread.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

using wheel::CoverParameters;
using wheel::TicketMask;

const char* const helpText =
    "Folosire: wheeltool COMANDA ...\n"
    "\n"
    "  make DRAWN PLAYED CONDITION PRIZE [-o FISIER]\n"
    "      Face o desfasurata cu garantia \"PRIZE daca CONDITION\": orice CONDITION\n"
    "      pozitii din 1..PLAYED au cel putin PRIZE pozitii comune cu o varianta de\n"
    "      DRAWN pozitii. DRAWN 5 sau 6, PLAYED DRAWN..30, 1 <= PRIZE <= CONDITION <=\n"
    "      DRAWN. Scrie fisierul in formatul calculatorului (sau la iesirea standard).\n"
    "  verify FISIER [--condition M] [--prize T] [--holes N]\n"
    "      Verifica garantia unei desfasurate (din antet, daca nu se dau M si T),\n"
    "      arata golurile (primele N, implicit 10) si cea mai buna potrivire pe\n"
    "      un bilet pentru fiecare combinatie.\n"
    "  fill FISIER NUMAR... [--csv]\n"
    "      Scrie desfasurata cu numerele tale: pozitia i devine al i-lea NUMAR.\n"
    "      Trebuie date exact PLAYED numere diferite, intre 1 si 99.\n"
    "  improve DRAWN PLAYED CONDITION PRIZE [-o FISIER] [--from FISIER]\n"
    "          [--seconds S] [--seed N] [--threads N]\n"
    "      Cauta o desfasurata mai mica, cu aceeasi garantie, pornind de la cea\n"
    "      facuta de make (sau din --from). Se opreste dupa S secunde (implicit\n"
    "      60), la o marime dovedita minima sau la Ctrl-C, si scrie cea mai buna\n"
    "      desfasurata gasita, verificata.\n"
    "  check FISIER --numbers N1,N2,... --draw D1,D2,...\n"
    "      Arata cate variante au prins 0, 1, ... numere la o extragere si\n"
    "      variantele cu cele mai multe numere prinse.\n"
    "\n"
    "  --help     acest text\n"
    "  --version  versiunea\n"
    "\n"
    "Iesire: 0 reusita (la verify: garantia se respecta), 1 garantia nu se\n"
    "respecta, 2 argumente gresite sau fisier ilizibil ori gresit.\n";

// A command-line mistake: one line, exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Set by SIGINT and SIGTERM while improve runs: stop and write the best wheel.
std::atomic<bool> stopRequested{false};

extern "C" void requestStop(int) { stopRequested.store(true); }

// Takes SIGINT and SIGTERM over for as long as it lives.
class StopOnSignals {
public:
    StopOnSignals() {
        stopRequested.store(false);
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt_);
        sigaction(SIGTERM, &action, &previousTerminate_);
    }
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;
    ~StopOnSignals() {
        sigaction(SIGINT, &previousInterrupt_, nullptr);
        sigaction(SIGTERM, &previousTerminate_, nullptr);
    }

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

// A whole decimal number within -999,999,999..999,999,999.
std::optional<std::int32_t> number(const std::string& text) {
    std::string_view digits = text;
    const bool negative = digits.starts_with('-');
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::int32_t value = std::stoi(std::string(digits));
    return negative ? -value : value;
}

std::int32_t numberArgument(const std::string& text, const std::string& what) {
    const auto value = number(text);
    if (!value) {
        throw UsageError(what + ": \"" + text + "\" nu este un numar intreg");
    }
    return *value;
}

// Options and operands of one command. `valued` options take the next word.
struct Arguments {
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> options;
    bool has(const std::string& name) const {
        return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
    }
    std::optional<std::string> value(const std::string& name) const {
        for (const auto& option : options) {
            if (option.first == name) {
                return option.second;
            }
        }
        return std::nullopt;
    }
};

Arguments splitArguments(const std::vector<std::string>& words, const std::vector<std::string>& valued,
                         const std::vector<std::string>& flags) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string word = words[i];
        std::string value;
        bool hasValue = false;
        if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            value = word.substr(equals + 1);
            word = word.substr(0, equals);
            hasValue = true;
        }
        if (std::find(valued.begin(), valued.end(), word) != valued.end()) {
            if (!hasValue) {
                if (i + 1 >= words.size()) {
                    throw UsageError("optiunea " + word + " cere o valoare");
                }
                value = words[++i];
            }
            if (arguments.has(word)) {
                throw UsageError("optiunea " + word + " este data de doua ori");
            }
            arguments.options.emplace_back(word, value);
        } else if (std::find(flags.begin(), flags.end(), word) != flags.end() && !hasValue) {
            arguments.options.emplace_back(word, "");
        } else if (word.size() > 1 && word.starts_with('-') && !number(word)) {
            throw UsageError("optiune necunoscuta: " + word);
        } else {
            arguments.operands.push_back(word);
        }
    }
    return arguments;
}

// The player's numbers: `count` distinct whole numbers 1..99.
std::vector<int> playerNumbers(const std::vector<std::string>& words, std::int32_t count,
                               const std::string& what) {
    if (static_cast<std::int32_t>(words.size()) != count) {
        throw UsageError(what + ": trebuie exact " + wheel::decimalText(count) + " numere, nu " +
                         wheel::decimalText(static_cast<std::int64_t>(words.size())));
    }
    std::vector<int> numbers;
    for (const std::string& word : words) {
        const std::int32_t value = numberArgument(word, what);
        if (value < 1 || value > 99) {
            throw UsageError(what + ": numarul " + word + " nu este intre 1 si 99");
        }
        if (std::find(numbers.begin(), numbers.end(), value) != numbers.end()) {
            throw UsageError(what + ": numarul " + word + " se repeta");
        }
        numbers.push_back(value);
    }
    return numbers;
}

std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        words.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return words;
        }
        start = comma + 1;
    }
}

std::string joined(const std::vector<int>& values, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i > 0 ? separator : "") + std::to_string(values[i]);
    }
    return text;
}

std::string guaranteeWords(const CoverParameters& p) {
    return wheel::decimalText(p.prize) + " numere castigatoare daca " + wheel::decimalText(p.condition) +
           " din cele " + wheel::decimalText(p.drawn) + " extrase sunt printre cele " +
           wheel::decimalText(p.played) + " jucate";
}

class Commands {
public:
    Commands(std::ostream& out, std::ostream& err, bool showProgress)
        : out_(out), err_(err), showProgress_(showProgress) {}

    int make(const std::vector<std::string>& words) {
        const Arguments arguments = splitArguments(words, {"-o", "--output"}, {});
        if (arguments.operands.size() != 4) {
            throw UsageError("make cere DRAWN PLAYED CONDITION PRIZE, de exemplu: wheeltool make 6 12 5 4");
        }
        const CoverParameters p = parameters(arguments.operands);
        const auto started = std::chrono::steady_clock::now();
        auto lastShown = started;
        const auto tickets = wheel::makeWheel(p, [&](std::int64_t covered, std::int64_t total) {
            const auto now = std::chrono::steady_clock::now();
            if (showProgress_ && now - lastShown > std::chrono::milliseconds(100)) {
                lastShown = now;
                err_ << "\rcalculez: " << covered * 100 / total << "% din combinari acoperite" << std::flush;
            }
        });
        if (showProgress_ && lastShown != started) {
            err_ << "\r\033[K" << std::flush;
        }

        return writeOut(p, tickets, arguments);
    }

    int improve(const std::vector<std::string>& words) {
        const Arguments arguments =
            splitArguments(words, {"-o", "--output", "--from", "--seconds", "--seed", "--threads"}, {});
        if (arguments.operands.size() != 4) {
            throw UsageError("improve cere DRAWN PLAYED CONDITION PRIZE, de exemplu: wheeltool improve 6 15 6 4");
        }
        const CoverParameters p = parameters(arguments.operands);
        wheel::ImproveOptions options;
        options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        if (const auto seconds = arguments.value("--seconds")) {
            options.seconds = numberArgument(*seconds, "--seconds");
            if (options.seconds < 0) {
                throw UsageError("--seconds: timpul nu poate fi negativ");
            }
        }
        if (const auto seed = arguments.value("--seed")) {
            options.seed = static_cast<std::uint32_t>(numberArgument(*seed, "--seed"));
        }
        if (const auto threads = arguments.value("--threads")) {
            options.threads = numberArgument(*threads, "--threads");
            if (options.threads < 1 || options.threads > 256) {
                throw UsageError("--threads: intre 1 si 256, nu " + *threads);
            }
        }

        std::vector<TicketMask> start;
        if (const auto from = arguments.value("--from")) {
            const wheel::ReadWheel read = wheel::readWheelFile(*from);
            if (read.parameters.drawn != p.drawn || read.parameters.played != p.played) {
                throw UsageError(*from + ": desfasurata are " + wheel::decimalText(read.parameters.drawn) +
                                 " numere pe varianta din " + wheel::decimalText(read.parameters.played) +
                                 ", nu " + wheel::decimalText(p.drawn) + " din " + wheel::decimalText(p.played));
            }
            const auto check = wheel::checkGuarantee(p, read.tickets, 1);
            if (check.holes > 0) {
                throw UsageError(*from + ": nu respecta garantia " + guaranteeWords(p) + " (" +
                                 wheel::decimalText(check.holes) + " goluri, primul " +
                                 wheel::ticketText(check.firstHoles.front()) + ")");
            }
            start = read.tickets;
        } else {
            start = wheel::makeWheel(p);
        }

        // Say at once, not after the search, when the output cannot be written.
        if (const auto file = outputFile(arguments)) {
            const std::string folder = file->find('/') == std::string::npos ? "." : file->substr(0, file->rfind('/') + 1);
            if (::access(file->c_str(), W_OK) != 0 && (errno != ENOENT || ::access(folder.c_str(), W_OK) != 0)) {
                throw UsageError(*file + ": nu pot scrie aici (" + std::strerror(errno) + ")");
            }
        }
        const StopOnSignals signals;
        const auto begun = std::chrono::steady_clock::now();
        auto best = wheel::improveWheel(p, start, options, stopRequested, [&](const wheel::ImproveProgress& now) {
            if (showProgress_) {
                err_ << "\rcel mai bun: " << now.best << " variante (la start " << now.start << "), "
                     << static_cast<int>(now.seconds) << " s" << std::flush;
            }
        });
        if (showProgress_) {
            err_ << "\r\033[K" << std::flush;
        }
        // Never write a wheel that fails the check.
        if (wheel::checkGuarantee(p, best, 0).holes > 0) {
            err_ << "wheeltool: eroare interna: desfasurata gasita nu respecta garantia; scriu cea de start\n";
            best = start;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begun;
        const int code = writeOut(p, best, arguments, true);
        err_ << "tickets " << best.size() << " (start " << start.size() << ") seconds " << std::fixed
             << std::setprecision(1) << elapsed.count() << "\n";
        return code;
    }

    int verify(const std::vector<std::string>& words) {
        const Arguments arguments = splitArguments(words, {"--condition", "--prize", "--holes"}, {});
        if (arguments.operands.size() != 1) {
            throw UsageError("verify cere un FISIER, de exemplu: wheeltool verify roata.txt");
        }
        const std::string& fileName = arguments.operands[0];
        const wheel::ReadWheel read = wheel::readWheelFile(fileName);
        CoverParameters p = read.parameters;
        if (const auto condition = arguments.value("--condition")) {
            p.condition = numberArgument(*condition, "--condition");
        }
        if (const auto prize = arguments.value("--prize")) {
            p.prize = numberArgument(*prize, "--prize");
        }
        std::int32_t holesShown = 10;
        if (const auto holes = arguments.value("--holes")) {
            holesShown = numberArgument(*holes, "--holes");
            if (holesShown < 0) {
                throw UsageError("--holes: numarul de goluri aratate nu poate fi negativ");
            }
        }
        if (const std::string error = wheel::coverParameterError(p); !error.empty()) {
            throw UsageError(fileName + ": " + error + " (dati --condition si --prize)");
        }

        const wheel::GuaranteeReport report =
            wheel::checkGuarantee(p, read.tickets, static_cast<std::size_t>(holesShown));
        out_ << "Desfasurata: " << read.tickets.size() << " variante de " << p.drawn << " din "
             << p.played << " numere jucate\n";
        out_ << "Garantia: " << guaranteeWords(p) << "\n";
        out_ << "Combinari de " << p.condition << " verificate: " << report.targets << "\n";
        out_ << "Goluri (combinari fara " << p.prize << " numere pe nicio varianta): " << report.holes << "\n";
        if (!report.firstHoles.empty()) {
            out_ << (report.firstHoles.size() < static_cast<std::size_t>(report.holes) ? "Primele goluri:\n"
                                                                                       : "Golurile:\n");
            for (const TicketMask hole : report.firstHoles) {
                out_ << "  " << wheel::ticketText(hole) << "\n";
            }
        }
        out_ << "Cea mai buna potrivire pe o varianta, pentru fiecare combinatie:\n";
        for (int j = p.drawn; j >= 0; --j) {
            out_ << "  " << j << " numere: " << std::setw(7) << report.bestMatch[static_cast<std::size_t>(j)]
                 << "\n";
        }
        out_ << (report.holes == 0 ? "Garantia se respecta.\n" : "Garantia NU se respecta.\n");
        return report.holes == 0 ? 0 : 1;
    }

    int fill(const std::vector<std::string>& words) {
        const Arguments arguments = splitArguments(words, {}, {"--csv"});
        if (arguments.operands.empty()) {
            throw UsageError("fill cere un FISIER si numerele tale, de exemplu: wheeltool fill roata.txt 3 8 12 ...");
        }
        const wheel::ReadWheel read = wheel::readWheelFile(arguments.operands[0]);
        const std::vector<std::string> given(arguments.operands.begin() + 1, arguments.operands.end());
        const auto numbers = playerNumbers(given, read.parameters.played, "numerele tale");
        const char* separator = arguments.has("--csv") ? "," : " ";
        for (const TicketMask ticket : read.tickets) {
            out_ << joined(wheel::ticketNumbers(ticket, numbers), separator) << "\n";
        }
        return 0;
    }

    int check(const std::vector<std::string>& words) {
        const Arguments arguments = splitArguments(words, {"--numbers", "--draw"}, {});
        if (arguments.operands.size() != 1 || !arguments.has("--numbers") || !arguments.has("--draw")) {
            throw UsageError("check cere un FISIER, --numbers si --draw, de exemplu: wheeltool check "
                             "roata.txt --numbers 3,8,12,... --draw 8,12,17,30,33,44");
        }
        const wheel::ReadWheel read = wheel::readWheelFile(arguments.operands[0]);
        const CoverParameters& p = read.parameters;
        const auto numbers = playerNumbers(commaList(*arguments.value("--numbers")), p.played, "--numbers");
        auto draw = playerNumbers(commaList(*arguments.value("--draw")), p.drawn, "--draw");
        std::sort(draw.begin(), draw.end());

        std::array<std::int64_t, wheel::maxDrawn + 1> byMatches{};
        std::vector<std::pair<int, std::size_t>> matches; // (matched, ticket index)
        for (std::size_t i = 0; i < read.tickets.size(); ++i) {
            const auto ticket = wheel::ticketNumbers(read.tickets[i], numbers);
            const int matched = wheel::matchCount(ticket, draw);
            ++byMatches[static_cast<std::size_t>(matched)];
            matches.emplace_back(matched, i);
        }
        const int most = std::max_element(matches.begin(), matches.end())->first;
        out_ << "Extragerea: " << joined(draw, " ") << "\n";
        out_ << "Variante dupa numerele prinse:\n";
        for (int j = p.drawn; j >= 0; --j) {
            out_ << "  " << j << " numere: " << std::setw(7) << byMatches[static_cast<std::size_t>(j)] << "\n";
        }
        if (most == 0) {
            out_ << "Nicio varianta nu a prins vreun numar.\n";
            return 0;
        }
        out_ << "Variantele cu " << most << " numere prinse:\n";
        for (const auto& [matched, index] : matches) {
            if (matched == most) {
                const auto ticket = wheel::ticketNumbers(read.tickets[index], numbers);
                std::vector<int> caught;
                std::copy_if(ticket.begin(), ticket.end(), std::back_inserter(caught),
                             [&](int n) { return std::binary_search(draw.begin(), draw.end(), n); });
                out_ << "  varianta " << index + 1 << ": " << joined(ticket, " ") << "   (prinse: "
                     << joined(caught, " ") << ")\n";
            }
        }
        return 0;
    }

private:
    static CoverParameters parameters(const std::vector<std::string>& operands) {
        const CoverParameters p{numberArgument(operands[0], "DRAWN"), numberArgument(operands[1], "PLAYED"),
                                numberArgument(operands[2], "CONDITION"), numberArgument(operands[3], "PRIZE")};
        if (const std::string error = wheel::coverParameterError(p); !error.empty()) {
            throw UsageError(error);
        }
        return p;
    }

    static std::optional<std::string> outputFile(const Arguments& arguments) {
        return arguments.has("-o") ? arguments.value("-o") : arguments.value("--output");
    }

    // Writes the wheel, in the calculator's format, to -o FILE or standard output.
    // A wheel that took long to find is not lost when its file cannot be
    // written (`rescue`): it then goes to standard output, with exit code 2.
    int writeOut(const CoverParameters& p, const std::vector<TicketMask>& tickets, const Arguments& arguments,
                 bool rescue = false) {
        const auto state = wheel::wheelStateOf(p, tickets);
        const auto file = outputFile(arguments);
        if (file) {
            try {
                wheel::writeWheelFile(*state, *file);
            } catch (const wheel::WheelFileError& error) {
                err_ << "wheeltool: " << error.what() << (rescue ? "; desfasurata urmeaza la iesirea standard" : "")
                     << '\n';
                if (rescue) {
                    wheel::writeWheel(*state, out_);
                }
                return 2;
            }
        } else {
            wheel::writeWheel(*state, out_);
        }
        return 0;
    }

    std::ostream& out_;
    std::ostream& err_;
    bool showProgress_;
};

} // namespace

int runWheelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                 bool showProgress) {
    if (arguments.empty()) {
        err << "wheeltool: lipseste comanda (make, verify, fill sau check); vezi wheeltool --help\n";
        return 2;
    }
    const std::string& command = arguments.front();
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "--help" || command == "-h" || command == "help") {
        out << helpText;
        return 0;
    }
    if (command == "--version") {
        out << "wheeltool " WHEELTOOL_VERSION "\n";
        return 0;
    }
    Commands commands(out, err, showProgress);
    try {
        if (command == "make") {
            return commands.make(rest);
        }
        if (command == "verify") {
            return commands.verify(rest);
        }
        if (command == "improve") {
            return commands.improve(rest);
        }
        if (command == "fill") {
            return commands.fill(rest);
        }
        if (command == "check") {
            return commands.check(rest);
        }
        throw UsageError("comanda necunoscuta: " + command + " (make, verify, fill sau check)");
    } catch (const UsageError& error) {
        err << "wheeltool: " << error.what() << '\n';
    } catch (const wheel::WheelReadError& error) {
        err << "wheeltool: " << error.what() << '\n';
    }
    return 2;
}
