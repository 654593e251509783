#pragma once

#include "graphics/gfx.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

// Opens a demonstration's window (driver 3, mode 6) with its X11 class
// "ro.lotosuite.<program>" and its icons. When no window can be shown the
// program can do nothing useful: says why in one line on standard error and
// returns false, for main to end with exit code 1.
inline bool openDemoWindow(const char* program, const char* title,
                           std::vector<std::span<const unsigned char>> icons) {
    std::int16_t driver = 3;
    std::int16_t mode = 6;
    gfxSetIdentity(std::string("ro.lotosuite.") + program, std::move(icons));
    try {
        gfxOpen(driver, mode, title);
    } catch (const GfxOpenError& error) {
        std::fprintf(stderr, "%s: nu pot deschide fereastra grafica: %s\n", program, error.what());
        return false;
    }
    return true;
}
