#pragma once

#include "page.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace gfx {

// Pages and the visual page index, shared by the drawing thread and the
// window's thread under `mutex`.
struct Screen {
    std::mutex mutex;
    std::array<Page, 4> pages{Page(800, 600), Page(800, 600), Page(800, 600), Page(800, 600)};
    int visual = 0;
    std::atomic<unsigned> visualVersion{0}; // grows when what the window shows changes
    std::atomic<int> keys{0};               // key presses and close requests waiting
};

// The SDL window and the thread that owns it.
class DisplayWindow {
public:
    // Starts the thread and waits until the window is open. Returns an
    // empty text on success, otherwise what went wrong.
    std::string open(const std::string& title, Screen& screen);
    // Asks the thread to repaint soon; cheap, callable from any thread.
    void wake();
    void close();
    DisplayWindow();
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    struct State;

private:
    std::unique_ptr<State> state_;
};

} // namespace gfx
