#include "filetest.h"
#include "wheels/files/atomicfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("atomicfile-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all); // ordinary users' children work in it too
    }
    void TearDown() override {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            }
        }
        fs::remove_all(folder);
    }
    fs::path folder;
};

// A file rewritten in place (another hard link; a folder without write
// access) gets the new content whole when it has room, and keeps the old one
// whole when it has not: the new content is staged and the room checked
// before the old content is touched. Either way its links stay, and no
// staged copy is left beside it or in the runtime folder.
TEST_F(AtomicFile, InPlaceRewritesAreWholeOrNotDone) {
    const std::string big(300'000, 'n'); // past the limit below
    const std::string small = "the new wheel\n";
    struct Case {
        const char* name;
        bool readOnlyFolder;
        const std::string* content;
        bool fits;
    };
    const Case cases[] = {
        {"hard link, fits", false, &small, true},
        {"hard link, over the file-size limit", false, &big, false},
        {"folder without write access, fits", true, &small, true},
        {"folder without write access, over the file-size limit", true, &big, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path place = folder / "place", runtime = folder / "run";
        fs::remove_all(place);
        fs::remove_all(runtime);
        fs::create_directory(place);
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        const fs::path target = place / "f.txt";
        writeText(target, "the old wheel\n");
        fs::permissions(target, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                   fs::perms::others_exec));
        if (c.readOnlyFolder) {
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
            }
            fs::permissions(place, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        } else {
            fs::create_hard_link(target, place / "g.txt");
        }
        const int code = inChild(c.readOnlyFolder, {{"XDG_RUNTIME_DIR", runtime.string()}}, [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100'000, 100'000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                wheel::writeFileAtomically(target.string(), *c.content);
                return 0;
            } catch (const wheel::FileWriteError& error) {
                return error.systemError() == EFBIG && error.keptCopy().empty() ? 1 : 2;
            }
        });
        EXPECT_EQ(code, c.fits ? 0 : 1);
        const std::string now = readFile(target);
        EXPECT_TRUE(now == (c.fits ? *c.content : "the old wheel\n")) << now.size() << " bytes: " << now.substr(0, 20);
        if (!c.readOnlyFolder) {
            EXPECT_TRUE(fs::equivalent(target, place / "g.txt"));
        }
        std::vector<std::string> left;
        for (const fs::path& where : {place, runtime}) {
            for (const auto& entry : fs::directory_iterator(where)) {
                left.push_back(entry.path().filename().string());
            }
        }
        std::sort(left.begin(), left.end());
        const std::vector<std::string> names =
            c.readOnlyFolder ? std::vector<std::string>{"f.txt"} : std::vector<std::string>{"f.txt", "g.txt"};
        EXPECT_EQ(left, names);
        fs::permissions(place, fs::perms::owner_all, fs::perm_options::add);
    }
}

// A new file never takes over a name: one there already (open to everyone,
// as another user's planted file would be) is left untouched, and
// keepInNewFile goes on to another name, or to the next folder when one does
// not take it; what it makes is this user's alone.
TEST_F(AtomicFile, NewFilesNeverTakeAnExistingName) {
    const fs::path planted = folder / "rescue.txt";
    writeText(planted, "");
    fs::permissions(planted, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                fs::perms::others_exec));
    const std::string wheel = "1 2 3 4 5 6\n";
    const auto content = [&](const wheel::ByteSink& sink) { sink(wheel.data(), wheel.size()); };
    try {
        wheel::writeNewFile(planted.string(), content);
        ADD_FAILURE() << "written over an existing file";
    } catch (const wheel::FileWriteError& error) {
        EXPECT_EQ(error.systemError(), EEXIST);
    }
    EXPECT_EQ(readFile(planted), "");

    const auto kept = wheel::keepInNewFile({(folder / "missing").string(), folder.string()}, "rescue", ".txt", content);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(fs::path(*kept).parent_path(), folder);
    EXPECT_NE(fs::path(*kept).filename(), "rescue.txt");
    EXPECT_EQ(readFile(*kept), wheel);
    struct stat status {};
    ASSERT_EQ(::stat(kept->c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(readFile(planted), "");
    EXPECT_FALSE(wheel::keepInNewFile({(folder / "missing").string()}, "rescue", ".txt", content).has_value());
}

// Where a file goes that has no room where it belongs: the runtime folder
// only when it is the user's own and closed to others, TMPDIR only when it
// is an absolute path, then /tmp and the home.
TEST_F(AtomicFile, ScratchFoldersAreTheUsersOwn) {
    const fs::path own = folder / "own", open = folder / "open", temporary = folder / "tmp";
    for (const fs::path& made : {own, open, temporary}) {
        fs::create_directory(made);
    }
    fs::permissions(own, fs::perms::owner_all);
    fs::permissions(open, fs::perms::all);
    struct Case {
        std::optional<std::string> runtime, temporary, home;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {own.string(), temporary.string(), "/home/p", {own.string(), temporary.string(), "/tmp", "/home/p"}},
        {open.string(), temporary.string(), "/home/p", {temporary.string(), "/tmp", "/home/p"}},
        {"run", "", "/home/p", {"/tmp", "/home/p"}},
        {std::nullopt, "tmp", std::nullopt, {"/tmp"}},
        {(folder / "missing").string(), "/tmp", "", {"/tmp"}},
    };
    for (const Case& c : cases) {
        const int code = inChild(false, {}, [&] {
            const auto set = [](const char* name, const std::optional<std::string>& value) {
                value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
            };
            set("XDG_RUNTIME_DIR", c.runtime);
            set("TMPDIR", c.temporary);
            set("HOME", c.home);
            return wheel::userScratchFolders() == c.folders ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << c.runtime.value_or("(unset)") << " " << c.temporary.value_or("(unset)") << " "
                           << c.home.value_or("(unset)");
    }
}

} // namespace
