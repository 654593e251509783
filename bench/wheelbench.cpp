// wheelbench [--reference] DRAWN PLAYED CONDITION PRIZE [FILE]
//
// Runs the Calculate command without a window: the four arguments stand for
// the texts of Edit1..Edit4, messages go to standard error, and the wheel's
// size and the generation's wall time go to standard output.

#include "reference.h"
#include "wheel.h"
#include "wheelfile.h"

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
    std::cerr << "usage: wheelbench [--reference] DRAWN PLAYED CONDITION PRIZE [FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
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
        } catch (const wheel::WheelFileError& error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    return 0;
}
