#pragma once

#include "wheels/calculator/wheel.h"

#include <array>
#include <string>
#include <vector>

// A WheelView without a window: edit boxes are strings, and every call that
// changes the window is logged in order.
class RecordingView final : public wheel::WheelView {
public:
    std::array<std::string, 6> edits{"6", "12", "6", "4", "", ""};
    std::vector<std::string> calls;
    std::vector<std::string> messages;
    std::vector<std::string> lines;
    std::vector<int> progress;

    std::string editText(wheel::EditBox edit) override { return edits[index(edit)]; }
    void setEditText(wheel::EditBox edit, const std::string& text) override {
        edits[index(edit)] = text;
        calls.push_back("edit" + std::to_string(index(edit) + 1) + " " + text);
    }
    void showMessage(const std::string& text) override {
        messages.push_back(text);
        calls.push_back("message " + text);
    }
    void clearList() override {
        lines.clear();
        calls.push_back("clear");
    }
    void addListLine(const std::string& text) override {
        lines.push_back(text);
        calls.push_back("line " + text);
    }
    void setProgress(std::int32_t value) override {
        progress.push_back(value);
        calls.push_back("progress " + std::to_string(value));
    }

private:
    static std::size_t index(wheel::EditBox edit) { return static_cast<std::size_t>(edit) - 1; }
};
