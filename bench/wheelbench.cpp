// wheelbench [--reference] DRAWN PLAYED CONDITION PRIZE [FILE]
// wheelbench --table
//
// Runs the Calculate command without a window: the four arguments stand for
// the texts of Edit1..Edit4, messages go to standard error, and the wheel's
// size and the generation's wall time go to standard output.
//
// --table runs, in this one process, every wheel of drawn 5 and 6 x played
// drawn..30 x prize 1..drawn-1 (condition = drawn) and prints
// "drawn played prize tickets seconds" per wheel, then the total.

#include "reference.h"
#include "wheels/calculator/wheel.h"
#include "wheels/files/wheelfile.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

class ConsoleView final : public wheel::WheelView {
public:
    explicit ConsoleView(std::vector<std::string> edits) : edits_(std::move(edits)) {}

    std::string editText(wheel::EditBox edit) override { return edits_[index(edit)]; }
    void setEditText(wheel::EditBox edit, const std::string& text) override {
        edits_[index(edit)] = text;
    }
    void showMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void clearList() override {}
    void addListLine(const std::string&) override {}
    void setProgress(std::int32_t) override {}

private:
    static std::size_t index(wheel::EditBox edit) { return static_cast<std::size_t>(edit) - 1; }
    std::vector<std::string> edits_;
};

int usage() {
    std::cerr << "usage: wheelbench [--reference] DRAWN PLAYED CONDITION PRIZE [FILE]\n"
                 "       wheelbench --table\n";
    return 2;
}

int table() {
    static wheel::WheelState state;
    double total = 0;
    for (int drawn : {5, 6}) {
        for (int played = drawn; played <= 30; ++played) {
            for (int prize = 1; prize < drawn; ++prize) {
                ConsoleView view({std::to_string(drawn), std::to_string(played), std::to_string(drawn),
                                  std::to_string(prize), "", ""});
                wheel::validateParameters(state, view);
                const auto start = std::chrono::steady_clock::now();
                wheel::generateWheel(state, view);
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                total += elapsed.count();
                std::printf("%d %d %d %d %.6f\n", drawn, played, prize, state.ticketCount, elapsed.count());
            }
        }
    }
    std::printf("total %.6f\n", total);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && arguments.front() == "--table") {
        return table();
    }
    bool reference = false;
    if (!arguments.empty() && arguments.front() == "--reference") {
        reference = true;
        arguments.erase(arguments.begin());
    }
    if (arguments.size() != 4 && arguments.size() != 5) {
        return usage();
    }

    ConsoleView view({arguments[0], arguments[1], arguments[2], arguments[3], "", ""});
    static wheel::WheelState state; // large: keep it off the stack
    wheel::validateParameters(state, view);

    const auto start = std::chrono::steady_clock::now();
    if (reference) {
        wheel::generateWheelReference(state, view);
    } else {
        wheel::generateWheel(state, view);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::printf("candidates %s tickets %d seconds %.6f\n",
                view.editText(wheel::EditBox::Edit5).c_str(), state.ticketCount, elapsed.count());
    std::fflush(stdout);

    if (arguments.size() == 5) {
        try {
            wheel::writeWheelFile(state, arguments[4]);
        } catch (const wheel::FileWriteError& error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}
