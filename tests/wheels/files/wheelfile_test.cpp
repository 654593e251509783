#include "filetest.h"
#include "recording_view.h"
#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::unique_ptr<wheel::WheelState> computed(const std::array<std::string, 4>& edits) {
    auto state = std::make_unique<wheel::WheelState>();
    RecordingView view;
    std::copy(edits.begin(), edits.end(), view.edits.begin());
    wheel::validateParameters(*state, view);
    wheel::generateWheel(*state, view);
    return state;
}

class WheelFile : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("wheelfile-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    // Names in the folder other than the given ones: leftovers of a failed write.
    std::vector<std::string> strayFiles(const std::vector<std::string>& expected) const {
        std::vector<std::string> stray;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto name = entry.path().filename().string();
            if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
                stray.push_back(name);
            }
        }
        return stray;
    }
    fs::path folder;
};

TEST_F(WheelFile, StartUpWheelIsTheDocumentedBytes) {
    const auto state = computed({"6", "12", "6", "4"});
    const auto path = folder / "wheel.txt";
    wheel::writeWheelFile(*state, path.string());
    EXPECT_EQ(readFile(path),
              "12 numere la 4/6 pentru extragerea cu 6 numere in 6 variante simple.\r\n"
              "1 2 3 4 5 6 \r\n"
              "1 7 8 9 10 11 \r\n"
              "2 3 4 7 8 12 \r\n"
              "5 6 9 10 11 12 \r\n"
              "2 3 4 9 10 11 \r\n"
              "1 5 6 7 8 12 \r\n");
    EXPECT_EQ(fs::file_size(path), 163u);
    // Saving again over it gives the same bytes.
    wheel::writeWheelFile(*state, path.string());
    EXPECT_EQ(fs::file_size(path), 163u);
    EXPECT_TRUE(strayFiles({"wheel.txt"}).empty());
}

TEST_F(WheelFile, HeaderUsesTheStoredValues) {
    const auto single = computed({"5", "5", "5", "5"});
    const auto path = folder / "five";
    wheel::writeWheelFile(*single, path.string());
    EXPECT_EQ(readFile(path),
              "5 numere la 5/5 pentru extragerea cu 5 numere in 1 variante simple.\r\n"
              "1 2 3 4 5 \r\n");
    EXPECT_EQ(fs::file_size(path), 81u);

    // A negative prize is written with its sign; a corrected condition as stored.
    const auto negative = computed({"6", "12", "7", "-3"});
    EXPECT_EQ(wheel::wheelHeader(*negative),
              "12 numere la -3/6 pentru extragerea cu 6 numere in 1 variante simple.\r\n");
}

TEST_F(WheelFile, LargestWheelIsCompleteAndEveryLineEndsInBlankCrLf) {
    const auto state = computed({"6", "30", "6", "6"});
    const auto path = folder / "big.txt";
    wheel::writeWheelFile(*state, path.string());
    const std::string content = readFile(path);
    std::size_t lines = 0;
    for (std::size_t at = content.find("\r\n"); at != std::string::npos;
         at = content.find("\r\n", at + 2)) {
        if (lines > 0) {
            ASSERT_EQ(content[at - 1], ' ');
        }
        ++lines;
    }
    EXPECT_EQ(lines, 593776u);
    EXPECT_TRUE(content.ends_with("25 26 27 28 29 30 \r\n"));
    EXPECT_EQ(content.find('\n'), content.find("\r\n") + 1);
}

TEST_F(WheelFile, FailuresRaiseAndLeaveTheOldFileAlone) {
    const auto state = computed({"6", "12", "6", "4"});

    // No such folder.
    EXPECT_THROW(wheel::writeWheelFile(*state, (folder / "missing" / "w.txt").string()),
                 wheel::FileWriteError);
    // A folder as the name.
    fs::create_directory(folder / "sub");
    EXPECT_THROW(wheel::writeWheelFile(*state, (folder / "sub").string()), wheel::FileWriteError);
    EXPECT_TRUE(fs::is_directory(folder / "sub"));
    // An empty name.
    EXPECT_THROW(wheel::writeWheelFile(*state, ""), wheel::FileWriteError);
    // A read-only file keeps its content.
    const auto readOnly = folder / "readonly.txt";
    writeText(readOnly, "keep me");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_THROW(wheel::writeWheelFile(*state, readOnly.string()), wheel::FileWriteError);
    EXPECT_EQ(readFile(readOnly), "keep me");

    EXPECT_EQ(strayFiles({"sub", "readonly.txt"}), std::vector<std::string>{});
}

// Runs `save` in a child process as an ordinary user (nobody, when the tests
// run as root, for whom permissions would not bind) and returns its exit code.
int saveAsOrdinaryUser(const std::function<int()>& save) { return inChild(true, {}, save); }

TEST_F(WheelFile, FolderWithoutWriteAccess) {
    const auto state = computed({"6", "12", "6", "4"});
    const auto existing = folder / "existing.txt";
    writeText(existing, "OLD\r\n");
    fs::permissions(existing, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                 fs::perms::others_exec));
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // A new file cannot be made there.
    EXPECT_EQ(saveAsOrdinaryUser([&] {
                  try {
                      wheel::writeWheelFile(*state, (folder / "new.txt").string());
                      return 1;
                  } catch (const wheel::FileWriteError&) {
                      return 0;
                  }
              }),
              0);
    // A writable file there is written in place, as a shell redirect would.
    EXPECT_EQ(saveAsOrdinaryUser([&] {
                  wheel::writeWheelFile(*state, existing.string());
                  return 0;
              }),
              0);
    EXPECT_EQ(fs::file_size(existing), 163u);
    EXPECT_EQ(strayFiles({"existing.txt"}), std::vector<std::string>{});
}

TEST_F(WheelFile, WriteFailingPartWayKeepsTheOldContentAndNoTemporaryFile) {
    const auto state = computed({"6", "30", "6", "6"}); // about 12 MB
    const auto path = folder / "wheel.txt";
    writeText(path, "the old wheel");

    // Limit the size of any file this process writes, so the write fails part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100'000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(wheel::writeWheelFile(*state, path.string()), wheel::FileWriteError);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(readFile(path), "the old wheel");
    EXPECT_EQ(strayFiles({"wheel.txt"}), std::vector<std::string>{});
    // The wheel in memory is untouched, and saving again works.
    wheel::writeWheelFile(*state, path.string());
    const std::string content = readFile(path);
    EXPECT_TRUE(content.starts_with("30 numere la 6/6 pentru extragerea cu 6 numere in 593775 "));
    EXPECT_TRUE(content.ends_with("25 26 27 28 29 30 \r\n"));
}

TEST_F(WheelFile, DevicesAreWrittenInPlace) {
    const auto state = computed({"6", "12", "6", "4"});
    if (fs::exists("/dev/full")) {
        EXPECT_THROW(wheel::writeWheelFile(*state, "/dev/full"), wheel::FileWriteError);
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
    wheel::writeWheelFile(*state, "/dev/null");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(WheelFile, ReplacesThroughASymbolicLinkAndKeepsPermissions) {
    const auto state = computed({"6", "12", "6", "4"});
    const auto target = folder / "target.txt";
    writeText(target, "old");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink("target.txt", folder / "link.txt");
    wheel::writeWheelFile(*state, (folder / "link.txt").string());
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(fs::file_size(target), 163u);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
}

// Where unnamed files are refused, a writer killed by SIGKILL leaves its
// temporary file; the next write into the folder removes it, and only such
// files: not one a live writer holds, nor names of any other pattern.
TEST_F(WheelFile, LeftoversOfKilledWritersAreClearedOnTheNextWrite) {
    const auto state = computed({"6", "12", "6", "4"});
    // A writer that took its temporary file as the writer does (created, then
    // locked) and was killed mid-write.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const int file = ::open((folder / ".wheel-0badf00d.tmp").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        (void)!::write(file, "12 numere la 4/6", 16);
        ::flock(file, LOCK_EX);
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char got;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    writeText(folder / ".wheel-12345678.tmp", "an old leftover"); // of a writer long gone
    // One a live writer holds (this process, through another open file).
    writeText(folder / ".wheel-abcdef01.tmp", "being written");
    const int held = ::open((folder / ".wheel-abcdef01.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // Names close to the pattern belong to someone else.
    const std::vector<std::string> others = {".wheel-1234567.tmp", ".wheel-1234567g.tmp", "wheel-12345678.tmp",
                                             ".wheel-12345678.tmp~", ".wheel-ABCDEF01.tmp"};
    for (const std::string& name : others) {
        writeText(folder / name, "not ours");
    }

    wheel::writeWheelFile(*state, (folder / "wheel.txt").string());
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"wheel.txt", ".wheel-abcdef01.tmp"});
    EXPECT_EQ(strayFiles(expected), std::vector<std::string>{});
    for (const std::string& name : expected) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
    ::close(held);
    // Its writer gone, the next write clears it too.
    wheel::writeWheelFile(*state, (folder / "wheel.txt").string());
    EXPECT_FALSE(fs::exists(folder / ".wheel-abcdef01.tmp"));
    EXPECT_EQ(fs::file_size(folder / "wheel.txt"), 163u);
}

} // namespace
