// Whole wheeltool command lines (wheeltool/wheeltool.h: runWheelTool), as
// main runs them, with a small standard input.
// Input: the first line is the command line, its words split at blanks;
// what follows it is standard input ("-" reads it).
// Every run starts afresh in a folder of the harness's own, holding a few
// files to name (roata.txt, mea.roata, joker.roata, p540.roata, d649.csv,
// d540.csv, djoker.csv) and a home of its own (the player's kept wheels,
// improve's rescue files): so a run is the same whatever ran before it, and
// nothing outside the folder is written. A command line that names a path
// out of it (a "/" but in "6/49" or "4/6", or "..") is left alone. improve
// searches 5 steps on one thread for a second at most, whatever it is
// asked: the harness stays quick enough to run for hours.
// Properties: no crash or exception out of runWheelTool; the exit code is
// 0, 1 or 2, and a 2 says why on standard error.

#include "harness.h"

#include "wheeltool.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& folder(const char* name) {
    static std::map<std::string, fs::path> folders;
    auto& path = folders[name];
    if (path.empty()) {
        path = fuzz::scratchFolder() / name;
    }
    return path;
}

// The files a command line may name, made once by the program itself.
std::map<std::string, std::string>& files() {
    static std::map<std::string, std::string> made;
    return made;
}

void makeFile(const std::string& name, const std::vector<std::string>& command, std::string text = {}) {
    if (!command.empty()) {
        std::ostringstream out, err;
        FUZZ_CHECK(runWheelTool(command, out, err, ToolTerminal{}) == exitSuccess, err.str());
        text = out.str();
    }
    files()[name] = text;
}

void emptied(const fs::path& path) {
    for (const auto& entry : fs::directory_iterator(path)) {
        fs::remove_all(entry.path());
    }
}

// The folders as they were before the first run.
void freshFolders() {
    for (const char* name : {"home", "tmp", "run"}) {
        emptied(folder(name));
    }
    emptied(folder("work"));
    for (const auto& [name, text] : files()) {
        std::ofstream(folder("work") / name, std::ios::binary) << text;
    }
}

// Whether a word may name a path out of the working folder: a "/" not
// between digits (as in 6/49 and 4/6), "." or "..".
bool leavesTheFolder(std::string_view word) {
    for (std::size_t at = word.find('/'); at != std::string_view::npos; at = word.find('/', at + 1)) {
        const bool digitBefore = at > 0 && word[at - 1] >= '0' && word[at - 1] <= '9';
        const bool digitAfter = at + 1 < word.size() && word[at + 1] >= '0' && word[at + 1] <= '9';
        if (!digitBefore || !digitAfter) {
            return true;
        }
    }
    if (word.find("..") != std::string_view::npos) {
        return true;
    }
    // A value, alone or after "=" or -o: the folder itself.
    const std::size_t equals = word.find('=');
    const std::string_view value = word.starts_with("--") && equals != std::string_view::npos ? word.substr(equals + 1)
                                   : word.starts_with("-o")                                   ? word.substr(2)
                                                                                              : word;
    return value == ".";
}

// improve's effort, whatever the command line asks: its own limits dropped,
// the harness's given first (a "--" later would make them operands).
std::vector<std::string> boundedEffort(std::vector<std::string> words) {
    if (words.empty() || words.front() != "improve") {
        return words;
    }
    std::vector<std::string> bounded = {"improve", "--steps", "5", "--threads", "1", "--seconds", "1"};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool limit = false;
        for (const char* name : {"--steps", "--threads", "--seconds"}) {
            if (word == name) {
                limit = true;
                ++i; // and its value
            } else if (word.starts_with(std::string(name) + "=")) {
                limit = true;
            }
        }
        if (!limit) {
            bounded.push_back(word);
        }
    }
    return bounded;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* name : {"home", "tmp", "run", "work"}) {
        fs::create_directories(folder(name));
    }
    ::chmod(folder("run").c_str(), 0700);
    const std::string home = folder("home").string();
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
    ::setenv("TMPDIR", folder("tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", folder("run").c_str(), 1);
    makeFile("roata.txt", {"make", "6", "12", "6", "4", "--format", "calculator"});
    makeFile("mea.roata", {"make", "6", "15", "6", "4", "--format", "roata", "--also", "3/4", "--numbers",
                           "3,7,11,14,19,22,25,28,31,33,36,40,42,45,48"});
    makeFile("joker.roata", {"make", "5", "8", "5", "3", "--game", "joker", "--format", "roata", "--numbers",
                             "3,9,11,20,31,44,45,1", "--joker", "7,12"});
    makeFile("p540.roata", {"make", "5", "9", "6", "4", "--game", "5/40", "--format", "roata"});
    makeFile("d649.csv", {}, "data;n1;n2;n3;n4;n5;n6\n2025-03-02;3;7;11;14;19;22\n05.03.2025 20:30 1 8 12 33 40 45\n"
                             "Tragerea 3: 48,45,42,3,7,11\n");
    makeFile("d540.csv", {}, "3 7 11 14 19 22\n1 2 3 4 5 40\n9,10,11,12,13,14\n");
    makeFile("djoker.csv", {}, "3 9 11 20 31 7\n44 45 1 2 3 + 12\n02.03.2025 5 6 7 8 9 20\n");
    freshFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytes(data, size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    std::vector<std::string> words;
    std::string_view line = text.substr(0, lineEnd);
    while (!line.empty()) {
        const std::size_t blank = std::min(line.find(' '), line.size());
        if (blank > 0) {
            if (leavesTheFolder(line.substr(0, blank))) {
                return 0;
            }
            words.emplace_back(line.substr(0, blank));
        }
        line.remove_prefix(std::min(blank + 1, line.size()));
    }
    words = boundedEffort(std::move(words));
    // In the working folder for the run only: libFuzzer names its own files
    // relative to where it started.
    const fs::path started = fs::current_path();
    fs::current_path(folder("work"));
    std::istringstream in(std::string(text.substr(std::min(lineEnd + 1, text.size()))));
    std::ostringstream out, err;
    const int code = runWheelTool(words, out, err, ToolTerminal{false, -1, &in});
    FUZZ_CHECK(code == exitSuccess || code == exitGuaranteeFails || code == exitUsage, std::to_string(code));
    FUZZ_CHECK(code != exitUsage || !err.str().empty(), out.str().substr(0, 200));
    fs::current_path(started);
    freshFolders();
    return 0;
}
