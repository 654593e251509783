// The player's store of smallest wheels under several programs storing at
// once: what is stored is never larger than a wheel some program was told
// was kept, and always reads back whole.

#include "wheels/core/combinatorics.h"
#include "wheels/cover/cover.h"
#include "wheels/cover/guarantee.h"
#include "wheels/files/wheelread.h"
#include "wheels/player/sources/library.h"
#include "wheels/player/sources/wheelstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(WheelStore, ConcurrentProgramsNeverLeaveALargerWheelThanOneReportedKept) {
    const wheel::CoverParameters p{6, 14, 4, 4};
    ASSERT_TRUE(wheel::libraryWheel(p).empty()) << "the cell must be one the library does not decide";
    // Wheels of many sizes, all meeting the guarantee: the greedy's and it
    // with further distinct tickets.
    const std::vector<wheel::TicketMask> greedy = wheel::makeWheel(p);
    std::vector<wheel::TicketMask> extra;
    for (wheel::TicketMask t = 0x3f; t < (wheel::TicketMask{1} << 14); t = wheel::nextCombination(t)) {
        if (std::find(greedy.begin(), greedy.end(), t) == greedy.end()) {
            extra.push_back(t);
        }
    }
    const auto wheelOfSize = [&](std::size_t size) {
        std::vector<wheel::TicketMask> tickets = greedy;
        tickets.insert(tickets.end(), extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(size - greedy.size()));
        return tickets;
    };

    constexpr int programs = 8;
    constexpr int attempts = 6;
    for (int round = 0; round < 3; ++round) {
        const fs::path folder = fs::temp_directory_path() /
                                ("wheelstore-" + std::to_string(::getpid()) + "-" + std::to_string(round)) / "desfasurate";
        fs::remove_all(folder.parent_path());
        int start[2], kept[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(kept), 0);
        std::vector<pid_t> children;
        for (int program = 0; program < programs; ++program) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                ::close(kept[0]);
                char go;
                (void)!::read(start[0], &go, 1); // every program starts together
                // Sizes falling by `programs` each time, interleaved across the
                // programs, so that most attempts find a larger wheel stored.
                for (int attempt = 0; attempt < attempts; ++attempt) {
                    const auto size = greedy.size() + static_cast<std::size_t>((attempts - 1 - attempt) * programs + program);
                    if (wheel::storeWheel(folder.string(), p, wheelOfSize(size))) {
                        const auto reported = static_cast<std::int32_t>(size);
                        (void)!::write(kept[1], &reported, sizeof reported);
                    }
                }
                ::_exit(0);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(kept[1]);
        ::close(start[1]); // go
        std::vector<std::int32_t> reportedKept;
        for (std::int32_t size; ::read(kept[0], &size, sizeof size) == sizeof size;) {
            reportedKept.push_back(size);
        }
        ::close(kept[0]);
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ASSERT_FALSE(reportedKept.empty());
        // The smallest of all was offered by the first program, last: it is kept.
        EXPECT_EQ(*std::min_element(reportedKept.begin(), reportedKept.end()), static_cast<std::int32_t>(greedy.size()));
        const wheel::ReadWheel stored = wheel::readWheelFile((folder / "6-14-4-4.txt").string());
        EXPECT_EQ(stored.tickets.size(), greedy.size()) << "round " << round << ": a larger wheel replaced one reported kept";
        EXPECT_TRUE(wheel::meetsEveryGuarantee(p, stored.tickets));
        EXPECT_EQ(wheel::storedWheel(folder.string(), p).size(), greedy.size());
        fs::remove_all(folder.parent_path());
    }
}

} // namespace
