// The command line as a shell user meets it: "-" for standard input and
// output, "--", help per command, the same options where they make sense,
// guarantees typed prize first, make's output for the terminal and for
// files, and the player's numbers checked whatever the output.

#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelfile.h"
#include "wheels/player/document/document.h"
#include "commands.h"
#include "csvread.h"
#include "wheeltool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The program with `input` as its standard input.
Outcome run(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = runWheelTool(arguments, out, err, ToolTerminal{false, -1, &in});
    return {code, out.str(), err.str()};
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t linesOf(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Runs each test in a folder of its own, as the current folder: names
// such as "-" or "-x.roata" are looked for there.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("wheeltool-cli-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
        // The wheels improve keeps for the player go to this test's folder.
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    static std::string write(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
        return name;
    }

private:
    fs::path folder_;
    fs::path previous_;
};

const std::string numbers15 = "3,7,11,14,19,22,25,28,31,33,36,40,42,45,48";

TEST_F(CommandLine, DashReadsStandardInputWhereverAFileIsRead) {
    ASSERT_EQ(run({"make", "6", "15", "6", "4", "-o", "mea.roata", "--numbers", numbers15}).code, 0);
    const std::string document = contentOf("mea.roata");
    write("istoric.txt", "3 7 11 14 19 22\n1 2 4 5 6 8\n");
    struct Case {
        std::vector<std::string> fromFile; // the same with "-" for the file given as standard input
        std::vector<std::string> fromInput;
        std::string input;
    };
    const std::vector<Case> cases = {
        {{"verify", "mea.roata"}, {"verify", "-"}, document},
        {{"fill", "mea.roata"}, {"fill", "-"}, document},
        {{"check", "mea.roata", "--draw", "3,7,11,14,19,22"}, {"check", "-", "--draw", "3,7,11,14,19,22"}, document},
        {{"history", "mea.roata", "--draws", "istoric.txt"}, {"history", "-", "--draws", "istoric.txt"}, document},
        {{"history", "mea.roata", "--draws", "istoric.txt"},
         {"history", "mea.roata", "--draws", "-"},
         contentOf("istoric.txt")},
        {{"improve", "6", "15", "6", "4", "--from", "mea.roata", "--steps", "200", "--threads", "1", "--format", "roata"},
         {"improve", "6", "15", "6", "4", "--from", "-", "--steps", "200", "--threads", "1", "--format", "roata"},
         document},
    };
    for (const Case& c : cases) {
        const Outcome file = run(c.fromFile);
        const Outcome input = run(c.fromInput, c.input);
        EXPECT_EQ(file.code, 0) << c.fromFile[0] << ": " << file.err;
        EXPECT_EQ(input.code, file.code) << c.fromFile[0] << ": " << input.err;
        EXPECT_EQ(input.out, file.out) << c.fromFile[0];
        EXPECT_FALSE(input.out.empty()) << c.fromFile[0];
    }
    // Standard input once per command; its errors name it.
    const Outcome twice = run({"history", "-", "--draws", "-"}, document);
    EXPECT_EQ(twice.code, exitUsage);
    EXPECT_NE(twice.err.find("intrarea standard (-) poate fi citita o singura data"), std::string::npos) << twice.err;
    const Outcome broken = run({"verify", "-"}, "12 numere la 4/6 pentru extragerea cu 6 numere in 1 variante simple.\n"
                                            "1 2 3 4 5 13\n");
    EXPECT_EQ(broken.code, exitUsage);
    EXPECT_EQ(broken.err, "wheeltool: intrarea standard:2: pozitia 13 nu este intre 1 si 12\n");
    EXPECT_FALSE(fs::exists("-"));
}

// One reader, one answer: a file read by its name and through standard
// input gives the same output, exit code and errors (but for the name):
// a byte order mark and any line ends read, the same longest line of a
// draws file, the same largest wheel.
TEST_F(CommandLine, StandardInputAndANamedFileGiveOneAnswer) {
    ASSERT_EQ(run({"make", "6", "15", "6", "4", "-o", "mea.roata", "--numbers", numbers15}).code, 0);
    const std::string calculator = run({"make", "6", "12", "5", "4", "--format", "calculator"}).out;
    const std::string draws = "Data;N1;N2;N3;N4;N5;N6\n02.03.2025;3;7;11;14;19;22\n2025-03-09 1 2 4 5 6 8\n";
    // The text with each of its line ends (LF or CR LF) as `ending`.
    const auto withEnds = [](const std::string& lines, const std::string& ending) {
        std::string text;
        for (const char c : lines) {
            text += c == '\n' ? ending : c == '\r' ? std::string() : std::string(1, c);
        }
        return text;
    };
    const std::string mark = "\xEF\xBB\xBF";
    std::string joker;
    for (int d = 0; d < 40; ++d) {
        joker += std::to_string(d % 9 + 1) + " 11 20 31 44 " + std::to_string(d % 20 + 1) + "\n";
    }
    const struct {
        const char* what;
        std::vector<std::string> command; // "F" where the file goes
        std::string content;
        int code;
        std::string err; // a part of standard error, the file named "F"
    } cases[] = {
        {"draws with a byte order mark", {"history", "mea.roata", "--draws", "F"}, mark + draws, 0, ""},
        {"draws with CR LF", {"history", "mea.roata", "--draws", "F"}, withEnds(draws, "\r\n"), 0, ""},
        {"draws with CR CR LF", {"history", "mea.roata", "--draws", "F"}, withEnds(draws, "\r\r\n"), 0, ""},
        {"draws with CR", {"history", "mea.roata", "--draws", "F"}, withEnds(draws, "\r"), 0, ""},
        {"the longest line", {"history", "mea.roata", "--draws", "F"},
         draws + "3 7 11 14 19 22" + std::string(4096 - 15, ' ') + "\n", 0, ""},
        {"a byte longer", {"history", "mea.roata", "--draws", "F"},
         draws + "3 7 11 14 19 22" + std::string(4097 - 15, ' ') + "\n", 0,
         "F:4: nu este o extragere Loto 6/49: linia are peste 4096 de caractere"},
        {"Joker draws for 6/49", {"stats", "F", "--game", "6/49"}, joker, exitUsage,
         "F: liniile par extrageri Loto Joker, nu Loto 6/49"},
        {"a wheel with a byte order mark", {"verify", "F"}, mark + calculator, 0, ""},
        {"a wheel with CR line ends", {"verify", "F"}, withEnds(calculator, "\r"), 0, ""},
        {"a document with a byte order mark", {"verify", "F"}, mark + contentOf("mea.roata"), 0, ""},
        {"a wheel past the largest", {"verify", "F"}, calculator + std::string((64 << 20) + 1 - calculator.size(), '\n'),
         exitUsage, "F: prea mare pentru o desfasurata (peste 64 MiB)"},
    };
    for (const auto& c : cases) {
        write("fisier.txt", c.content);
        std::vector<std::string> byName = c.command, throughInput = c.command;
        std::replace(byName.begin(), byName.end(), std::string("F"), std::string("fisier.txt"));
        std::replace(throughInput.begin(), throughInput.end(), std::string("F"), std::string("-"));
        const Outcome named = run(byName);
        const Outcome input = run(throughInput, c.content);
        EXPECT_EQ(named.code, c.code) << c.what << ": " << named.err;
        EXPECT_EQ(input.code, named.code) << c.what << ": " << input.err;
        EXPECT_EQ(input.out, named.out) << c.what;
        std::string inputErr = input.err;
        for (std::size_t at; (at = inputErr.find("intrarea standard")) != std::string::npos;) {
            inputErr.replace(at, std::string("intrarea standard").size(), "fisier.txt");
        }
        EXPECT_EQ(inputErr, named.err) << c.what;
        std::string expected = c.err;
        if (const auto at = expected.find('F'); at == 0) {
            expected.replace(0, 1, "fisier.txt");
        }
        EXPECT_NE(named.err.find(expected), std::string::npos) << c.what << ": " << named.err;
    }
}

TEST_F(CommandLine, DashWritesStandardOutputAndDoubleDashEndsTheOptions) {
    const Outcome plain = run({"make", "6", "12", "5", "4"});
    const Outcome dash = run({"make", "6", "12", "5", "4", "-o", "-"});
    EXPECT_EQ(dash.code, 0);
    EXPECT_EQ(dash.out, plain.out);
    EXPECT_EQ(run({"make", "6", "12", "5", "4", "-o-"}).out, plain.out); // the value attached, as getopt takes it
    EXPECT_FALSE(fs::exists("-"));
    const Outcome improved = run({"improve", "6", "12", "5", "4", "--steps", "100", "--threads", "1", "-o", "-"});
    EXPECT_EQ(improved.code, 0) << improved.err;
    EXPECT_TRUE(improved.err.ends_with("; scrisa la iesirea standard\n")) << improved.err;
    EXPECT_FALSE(fs::exists("-"));

    // After --, words that look like options are operands: files here.
    write("-x.txt", run({"make", "6", "12", "5", "4", "--format", "calculator"}).out);
    const Outcome operand = run({"verify", "--", "-x.txt"});
    EXPECT_EQ(operand.code, 0) << operand.err;
    EXPECT_NE(operand.out.find("Garantia se respecta."), std::string::npos);
    EXPECT_EQ(run({"verify", "--condition", "5", "--", "-x.txt"}).code, 0);
    const Outcome withoutDashes = run({"verify", "-x.txt"});
    EXPECT_EQ(withoutDashes.code, exitUsage);
    EXPECT_EQ(withoutDashes.err, "wheeltool: optiune necunoscuta: -x.txt\n");
    const Outcome notHelp = run({"verify", "--", "--help"});
    EXPECT_EQ(notHelp.code, exitUsage);
    EXPECT_NE(notHelp.err.find("--help: nu pot citi fisierul"), std::string::npos) << notHelp.err;
    // Operands before, between and after options; "--" itself is not an operand.
    EXPECT_EQ(run({"make", "--format", "text", "6", "12", "--", "5", "4"}).out, plain.out);
}

TEST_F(CommandLine, HelpForEachCommandAndTheWhole) {
    const Outcome whole = run({"--help"});
    EXPECT_EQ(whole.code, 0);
    // help is in the table too: "help --help" and "help help" give its own part.
    ASSERT_NE(wheeltool::findCommand("help"), nullptr);
    for (const auto& command : wheeltool::commandTable()) {
        const std::string name(command.name);
        const std::string synopsis = "  " + name + " ";
        const std::string part = wheeltool::commandHelp(command);
        EXPECT_NE(whole.out.find(synopsis), std::string::npos) << name;
        for (const auto& asked : std::vector<std::vector<std::string>>{
                 {"help", name}, {name, "--help"}, {name, "-h"}, {name, "6", "12", "--help"}, {name, "--bad", "-h"}}) {
            const Outcome help = run(asked);
            EXPECT_EQ(help.code, 0) << name;
            EXPECT_EQ(help.out, part) << name;
            EXPECT_TRUE(help.err.empty()) << help.err;
        }
        EXPECT_NE(part.find(synopsis), std::string::npos) << name;
        for (const auto& other : wheeltool::commandTable()) {
            if (other.name != command.name) {
                EXPECT_EQ(part.find("\n  " + std::string(other.name) + " "), std::string::npos) << name << " shows " << other.name;
            }
        }
        // Every option the command takes is in its help.
        for (const auto& option : command.options) {
            EXPECT_NE(part.find(option.names.front()), std::string::npos) << name << " " << option.names.front();
        }
        // No help line is wider than a terminal.
        std::istringstream lines(part);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), 79u) << line;
        }
    }
    EXPECT_EQ(run({"help"}).out, whole.out);
    EXPECT_EQ(run({"-h"}).out, whole.out);
    for (const auto& wrong : std::vector<std::vector<std::string>>{{"help", "frob"}, {"help", "make", "verify"}}) {
        const Outcome result = run(wrong);
        EXPECT_EQ(result.code, exitUsage);
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(linesOf(result.err), 1u) << result.err;
    }
}

TEST_F(CommandLine, TheSameOptionsWhereTheyMakeSense) {
    // Each command with each option: refused as unknown only where it has no sense.
    const std::vector<std::string> options = {"--csv", "--numbers", "--game", "--format", "-o", "--also", "--key"};
    struct Row {
        std::string command;
        std::string accepted; // one letter per option above: y or n
    };
    const std::vector<Row> matrix = {
        {"make", "nyyyyyy"},   {"best", "nyyyynn"}, {"improve", "nyyyyyy"}, {"verify", "yyynnyy"},
        {"fill", "yyynnnn"},   {"history", "yyynnnn"}, {"check", "yyynnnn"},
    };
    for (const Row& row : matrix) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            std::vector<std::string> arguments = {row.command, options[i]};
            if (options[i] != "--csv") {
                arguments.push_back("x");
            }
            const Outcome result = run(arguments);
            EXPECT_EQ(result.code, exitUsage);
            const bool unknown = result.err.find("optiune necunoscuta") != std::string::npos;
            EXPECT_EQ(!unknown, row.accepted[i] == 'y') << row.command << " " << options[i] << ": " << result.err;
        }
    }

    ASSERT_EQ(run({"make", "6", "12", "5", "4", "-o", "mea.txt"}).code, 0);
    const std::string player = "3,8,12,17,21,25,30,33,38,41,44,49";
    // fill takes --numbers as it takes the numbers as operands, not both.
    const Outcome operands = run({"fill", "mea.txt", "3", "8", "12", "17", "21", "25", "30", "33", "38", "41", "44", "49"});
    EXPECT_EQ(run({"fill", "mea.txt", "--numbers", player}).out, operands.out);
    EXPECT_EQ(run({"fill", "mea.txt", "3", "--numbers", player}).code, exitUsage);
    EXPECT_NE(run({"fill", "mea.txt", "--numbers", "3,8"}).err.find("--numbers: trebuie exact 12 numere, nu 2"),
              std::string::npos);

    // check --csv: a line per ticket, agreeing with the table of the text.
    const Outcome text = run({"check", "mea.txt", "--numbers", player, "--draw", "8,12,17,30,33,44"});
    const Outcome csv = run({"check", "mea.txt", "--numbers", player, "--draw", "8,12,17,30,33,44", "--csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    const auto rows = csvread::readCsv(csv.out);
    ASSERT_TRUE(rows.has_value()) << csv.out;
    const std::vector<std::string> header = {"varianta",  "numarul 1", "numarul 2", "numarul 3", "numarul 4",
                                             "numarul 5", "numarul 6", "prinse",    "categoria"};
    ASSERT_EQ(rows->size(), 1u + 15u);
    EXPECT_EQ(rows->front(), header);
    std::array<int, 7> byMatches{};
    for (std::size_t ticket = 1; ticket < rows->size(); ++ticket) {
        const std::vector<std::string>& fields = (*rows)[ticket];
        ASSERT_EQ(fields.size(), header.size()) << csv.out;
        EXPECT_EQ(fields[0], std::to_string(ticket));
        const int matches = std::stoi(fields[7]);
        ASSERT_TRUE(matches >= 0 && matches <= 6) << fields[7];
        ++byMatches[static_cast<std::size_t>(matches)];
        EXPECT_EQ(fields[8], matches == 5 ? "II" : matches == 4 ? "III" : matches == 3 ? "IV" : "") << fields[7];
    }
    for (int j = 0; j <= 6; ++j) {
        std::ostringstream line;
        line << "  " << std::left << std::setw(10) << (j == 1 ? "1 numar:" : std::to_string(j) + " numere:")
             << std::right << std::setw(7) << byMatches[static_cast<std::size_t>(j)] << "\n";
        EXPECT_NE(text.out.find(line.str()), std::string::npos) << line.str() << "\n" << text.out;
    }

    // verify --csv: the best-match table of each guarantee; the exit code as without.
    const Outcome verified = run({"verify", "mea.txt", "--also", "3/4", "--csv"});
    EXPECT_EQ(verified.code, 0) << verified.err;
    const auto table = csvread::readCsv(verified.out);
    ASSERT_TRUE(table.has_value()) << verified.out;
    ASSERT_EQ(table->size(), 1u + 6u + 5u);
    EXPECT_EQ(table->front(), (std::vector<std::string>{"garantia", "numere prinse", "combinatii"}));
    EXPECT_EQ((*table)[1], (std::vector<std::string>{"4 daca 5", "5", "90"}));
    EXPECT_EQ((*table)[7], (std::vector<std::string>{"3 daca 4", "4", "218"}));
    const Outcome failing = run({"verify", "mea.txt", "--prize", "5", "--csv"});
    EXPECT_EQ(failing.code, exitGuaranteeFails);
    EXPECT_EQ(failing.out.find("Garantia"), std::string::npos);

    // make takes --game, which must fit the tickets.
    EXPECT_EQ(run({"make", "5", "10", "6", "4", "--game", "5/40", "--numbers", "31,32,33,34,35,36,37,38,39,40"}).code, 0);
    EXPECT_EQ(run({"make", "6", "10", "6", "4", "--game", "5/40"}).err,
              "wheeltool: --game: la Loto 5/40 o varianta are 5 numere, desfasurata are 6\n");
}

TEST_F(CommandLine, EveryCsvIsTheSuitesDialectWithAHeaderNamingEachColumn) {
    // ";" between fields, a header naming every column, each row as wide,
    // decimal commas, ISO dates: read back by a reader of that dialect alone.
    ASSERT_EQ(run({"make", "6", "15", "6", "4", "-o", "mea.roata", "--numbers", numbers15}).code, 0);
    ASSERT_EQ(run({"make", "5", "8", "5", "4", "--game", "joker", "--joker", "7,12", "--numbers",
                   "1,3,9,11,20,31,44,45", "-o", "joker.roata"})
                  .code,
              0);
    write("istoric.txt", "Data;N1;N2;N3;N4;N5;N6\n02.03.2025 20:30;3;7;11;14;19;22\n2/3/25 1 2 4 5 6 8\n9 10 12 13 15 16\n");
    using Header = std::vector<std::string>;
    const Header numbers6 = {"numarul 1", "numarul 2", "numarul 3", "numarul 4", "numarul 5", "numarul 6"};
    const Header numbers5 = {"numarul 1", "numarul 2", "numarul 3", "numarul 4", "numarul 5"};
    const auto with = [](Header first, const Header& more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    struct Case {
        std::vector<std::string> arguments;
        std::vector<Header> headers; // one per table, tables apart by an empty line
        std::vector<std::string> decimals; // columns holding decimals: a comma, never a point
    };
    const std::vector<Case> cases = {
        {{"verify", "mea.roata"}, {{"garantia", "numere prinse", "combinatii"}}, {}},
        {{"fill", "mea.roata"}, {numbers6}, {}},
        {{"fill", "joker.roata"}, {with(numbers5, {"Joker"})}, {}},
        {{"check", "mea.roata", "--draw", "3,7,11,14,19,22"},
         {with(with({"varianta"}, numbers6), {"prinse", "categoria"})}, {}},
        {{"check", "joker.roata", "--draw", "44,3,20,11,31,12"},
         {with(with({"varianta"}, numbers5), {"Joker", "prinse", "categoria"})}, {}},
        {{"history", "mea.roata", "--draws", "istoric.txt"},
         {{"linia", "data", "categoria I", "categoria II", "categoria III", "categoria IV"}}, {}},
        {{"stats", "istoric.txt", "--game", "6/49", "--pairs", "2"},
         {{"numar", "iesiri", "banda de la", "banda pana la", "fata de banda", "extrageri de la ultima"},
          {"primul", "al doilea", "impreuna"}}, {}},
        {{"wins", "mea.roata"},
         {{"extrase dintre ale tale", "sansa", "categoria", "cel putin", "in medie", "cel mult",
           "cel putin ea sau una mai buna"}},
         {"sansa", "in medie"}},
        {{"budget", "--lei", "100", "--count", "15"},
         {{"garantia", "castig", "conditie", "numere", "variante", "cel putin", "cost (lei)", "de unde", "incape",
           "aduce premiu", "cea mai tare"}},
         {"cost (lei)"}},
        {{"library", "--game", "5/40"},
         {{"jocul", "garantia", "castig", "conditie", "numere", "variante", "cea mai mica publicata", "cost (lei)"}},
         {"cost (lei)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--csv");
        const Outcome result = run(arguments);
        ASSERT_EQ(result.code, 0) << c.arguments[0] << ": " << result.err;
        std::vector<std::string> tables;
        for (std::string rest = result.out;;) {
            const auto apart = rest.find("\n\n");
            tables.push_back(rest.substr(0, apart == std::string::npos ? rest.size() : apart + 1));
            if (apart == std::string::npos) {
                break;
            }
            rest.erase(0, apart + 2);
        }
        ASSERT_EQ(tables.size(), c.headers.size()) << result.out;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const auto rows = csvread::readCsv(tables[t]);
            ASSERT_TRUE(rows.has_value()) << tables[t];
            ASSERT_GE(rows->size(), 2u) << tables[t];
            EXPECT_EQ(rows->front(), c.headers[t]) << c.arguments[0];
            for (const auto& row : *rows) {
                EXPECT_EQ(row.size(), c.headers[t].size()) << c.arguments[0] << ": " << tables[t];
            }
            for (const std::string& column : c.decimals) {
                const auto at = static_cast<std::size_t>(
                    std::find(c.headers[t].begin(), c.headers[t].end(), column) - c.headers[t].begin());
                bool comma = false;
                for (std::size_t r = 1; r < rows->size(); ++r) {
                    EXPECT_EQ((*rows)[r][at].find('.'), std::string::npos) << column << ": " << (*rows)[r][at];
                    comma = comma || (*rows)[r][at].find(',') != std::string::npos;
                }
                EXPECT_TRUE(comma) << c.arguments[0] << " " << column;
            }
        }
        if (c.arguments[0] == "history") {
            EXPECT_NE(result.out.find("\n2;2025-03-02 20:30;"), std::string::npos) << result.out;
            EXPECT_NE(result.out.find("\n3;2025-03-02;"), std::string::npos) << result.out;
            EXPECT_NE(result.out.find("\n4;;"), std::string::npos) << result.out;
        }
    }
}

TEST_F(CommandLine, GuaranteesAreTypedPrizeFirstAndTheOldSpellingIsStillRead) {
    const std::string reference = run({"make", "6", "15", "6", "4", "--also", "3/4", "--format", "roata"}).out;
    ASSERT_NE(reference.find("garantie 3/4"), std::string::npos) << reference;
    for (const std::string spelling : {"3 daca 4", "4:3"}) {
        const Outcome made = run({"make", "6", "15", "6", "4", "--also", spelling, "--format", "roata"});
        EXPECT_EQ(made.code, 0) << spelling << ": " << made.err;
        EXPECT_EQ(made.out, reference) << spelling;
    }
    // verify reads them alike.
    write("doua.roata", reference);
    EXPECT_EQ(run({"verify", "doua.roata", "--condition", "6", "--also", "3/4"}).out,
              run({"verify", "doua.roata", "--condition", "6", "--also", "4:3"}).out);
    struct Bad {
        std::string spelling;
        std::string message;
    };
    for (const Bad& bad : std::vector<Bad>{{"3-4", "se asteapta CASTIG/CONDITIE, de exemplu --also 3/4"},
                                           {"3/", "--also CONDITIE: \"\" nu este un numar intreg"},
                                           {"x/4", "--also CASTIG: \"x\" nu este un numar intreg"},
                                           {"4/3", "--also: "},
                                           {"3/7", "--also: "}}) {
        const Outcome result = run({"make", "6", "15", "6", "4", "--also", bad.spelling});
        EXPECT_EQ(result.code, exitUsage) << bad.spelling;
        EXPECT_EQ(linesOf(result.err), 1u) << result.err;
        EXPECT_NE(result.err.find(bad.message), std::string::npos) << bad.spelling << ": " << result.err;
    }
}

TEST_F(CommandLine, MakeWritesPlainLinesToStandardOutputAndTheCalculatorsBytesToFiles) {
    for (const auto& parameters : std::vector<std::vector<std::string>>{
             {"6", "12", "6", "4"}, {"6", "12", "5", "4"}, {"5", "10", "6", "3"}, {"6", "7", "6", "6"}}) {
        const std::string name = parameters[0] + parameters[1] + parameters[2] + parameters[3];
        std::vector<std::string> make = {"make"};
        make.insert(make.end(), parameters.begin(), parameters.end());
        const auto with = [&](std::vector<std::string> more) {
            std::vector<std::string> arguments = make;
            arguments.insert(arguments.end(), more.begin(), more.end());
            return run(arguments);
        };
        ASSERT_EQ(with({"-o", name + ".txt"}).code, 0);
        const std::string file = contentOf(name + ".txt");
        const Outcome plain = with({});
        ASSERT_EQ(plain.code, 0);
        // The file: the calculator's bytes, CR LF and a blank after each number.
        EXPECT_NE(file.find(" \r\n"), std::string::npos);
        EXPECT_EQ(with({"--format", "calculator"}).out, file) << name;
        EXPECT_EQ(with({"-o", "-", "--format", "calculator"}).out, file) << name;
        // The terminal: the same lines, plain.
        std::string expected = file;
        std::erase(expected, '\r');
        for (std::size_t at; (at = expected.find(" \n")) != std::string::npos;) {
            expected.erase(at, 1);
        }
        EXPECT_EQ(plain.out, expected) << name;
        EXPECT_FALSE(plain.out.ends_with("\n\n"));
        EXPECT_EQ(with({"--format", "text", "-o", name + ".text"}).code, 0);
        EXPECT_EQ(contentOf(name + ".text"), plain.out) << name;
        // Both read back as the same wheel.
        EXPECT_EQ(run({"verify", "-"}, plain.out).out, run({"verify", name + ".txt"}).out) << name;
    }
    EXPECT_NE(run({"make", "6", "12", "5", "4", "--format", "csv"}).err.find("--format: csv nu este un format"),
              std::string::npos);
}

TEST_F(CommandLine, ThePlayersNumbersAreCheckedAlwaysAndWrittenOrRefused) {
    const std::vector<std::string> make = {"make", "6", "15", "6", "4"};
    struct Case {
        std::vector<std::string> extra;
        int code;
        std::string message; // in standard error; empty when none
        std::string created; // the file that must exist after, or ""
    };
    const std::string wrongCount = "wheeltool: --numbers: trebuie exact 15 numere, nu 3\n";
    const std::string noNumbersInCalculatorFiles = "--numbers: formatul calculatorului are doar pozitiile 1..15";
    const std::vector<Case> cases = {
        {{"--numbers", "3,7,11"}, exitUsage, wrongCount, ""},
        {{"--numbers", "3,7,11", "-o", "y.txt"}, exitUsage, wrongCount, ""},
        {{"--numbers", "3,7,11", "-o", "y.roata"}, exitUsage, wrongCount, ""},
        {{"--numbers", "3,7,11,14,19,22,25,28,31,33,36,40,42,45,50"}, exitUsage, "numarul 50 nu este intre 1 si 49", ""},
        {{"--numbers", numbers15, "-o", "y.txt"}, exitUsage, noNumbersInCalculatorFiles, ""},
        {{"--numbers", numbers15, "--format", "calculator"}, exitUsage, noNumbersInCalculatorFiles, ""},
        {{"--numbers", numbers15, "-o", "y.roata"}, 0, "", "y.roata"},
        {{"--numbers", numbers15, "--format", "text", "-o", "y.txt"}, 0, "", "y.txt"},
        {{"--numbers", numbers15}, 0, "", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = make;
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const Outcome result = run(arguments);
        const std::string what = c.extra.size() > 2 ? c.extra[2] + " " + c.extra.back() : c.extra[1];
        EXPECT_EQ(result.code, c.code) << what << ": " << result.err;
        EXPECT_EQ(c.message.empty(), result.err.empty()) << what << ": " << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << what << ": " << result.err;
        EXPECT_LE(linesOf(result.err), 1u);
        for (const char* file : {"y.txt", "y.roata"}) {
            EXPECT_EQ(fs::exists(file), c.created == file) << what << ": " << file;
        }
        fs::remove("y.txt");
        fs::remove("y.roata");
    }
    // Written: the filled wheel, as fill gives it; the document keeps the numbers.
    const Outcome filled = run({"make", "6", "15", "6", "4", "--numbers", numbers15});
    ASSERT_EQ(run({"make", "6", "15", "6", "4", "-o", "pozitii.txt"}).code, 0);
    EXPECT_EQ(filled.out, run({"fill", "pozitii.txt", "--numbers", numbers15}).out);
    EXPECT_EQ(run({"make", "6", "15", "6", "4", "--numbers", numbers15, "-o", "mea.roata"}).code, 0);
    EXPECT_EQ(run({"fill", "mea.roata"}).out, filled.out);
    // best and improve check them the same way, before any search.
    EXPECT_EQ(run({"best", "6", "15", "6", "4", "--numbers", "3,7,11"}).err, wrongCount);
    const Outcome improve = run({"improve", "6", "15", "6", "4", "--seconds", "600", "--numbers", "3,7,11"});
    EXPECT_EQ(improve.err, wrongCount);
}

} // namespace
