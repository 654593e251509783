// librarybench [--runs N]
//
// For every ready-made wheel of the library: the greedy's time and size
// against the library's (a look-up and the exact check libraryWheel makes
// before it gives a wheel), medians of N runs (default 3), and the totals.

#include "wheels/cover/cover.h"
#include "wheels/player/sources/library.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

double medianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto begun = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: librarybench [--runs N]\n");
        return 2;
    }
    std::printf("%-10s %7s %9s %8s %9s %6s\n", "cell", "greedy", "greedy s", "library", "library s", "size");
    double greedyTotal = 0, libraryTotal = 0;
    std::size_t greedyTickets = 0, libraryTickets = 0;
    for (const wheel::LibraryWheel& entry : wheel::libraryWheels()) {
        const wheel::CoverParameters& p = entry.parameters;
        std::size_t greedySize = 0, librarySize = 0;
        const double greedy = medianSeconds(runs, [&] { greedySize = wheel::makeWheel(p).size(); });
        const double library = medianSeconds(runs, [&] { librarySize = wheel::libraryWheel(p).size(); });
        greedyTotal += greedy;
        libraryTotal += library;
        greedyTickets += greedySize;
        libraryTickets += librarySize;
        std::printf("%d-%d-%d-%d %*s%7zu %9.4f %8zu %9.4f %5.1f%%\n", p.drawn, p.played, p.condition, p.prize,
                    p.played < 10 ? 2 : 1, "", greedySize, greedy, librarySize, library,
                    100.0 * static_cast<double>(librarySize) / static_cast<double>(greedySize));
    }
    std::printf("total      %7zu %9.3f %8zu %9.3f %5.1f%%\n", greedyTickets, greedyTotal, libraryTickets, libraryTotal,
                100.0 * static_cast<double>(libraryTickets) / static_cast<double>(std::max<std::size_t>(greedyTickets, 1)));
    return 0;
}
