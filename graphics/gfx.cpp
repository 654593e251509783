#include "graphics/gfx.h"
#include "graphics/gfx_testing.h"

#include "graphics/font.h"
#include "graphics/palette.h"
#include "graphics/window.h"

#include <cassert>
#include <cstdio>
#include <memory>
#include <mutex>

namespace {

struct Kit {
    gfx::Screen screen;
    gfx::DisplayWindow window;
    int active = 0;
    gfx::ColorIndex color = 15;
    gfx::ColorIndex fillColor = 15;
    int horizontal = 0;
    int vertical = 0;
    int cellHeight = 8;
    std::unique_ptr<gfx::Font> font;
    bool fontFailed = false;
};

std::unique_ptr<Kit> kit;
gfx::WindowIdentity identity; // set before the window opens

Kit& theKit() {
    assert(kit && "gfxOpen comes first");
    return *kit;
}

gfx::ColorIndex toIndex(int color) { return static_cast<gfx::ColorIndex>(color & 0xFF); }

// Runs a drawing step on the active page, apart from any repaint, and tells
// the window when that page is also the one shown.
template <typename Draw>
void drawOnActive(Draw draw) {
    Kit& k = theKit();
    {
        std::lock_guard lock(k.screen.mutex);
        draw(k.screen.pages[static_cast<std::size_t>(k.active)]);
    }
    if (k.active == k.screen.visual) {
        k.screen.visualVersion.fetch_add(1);
        k.window.wake();
    }
}

gfx::Font* currentFont() {
    Kit& k = theKit();
    if (!k.font && !k.fontFailed) {
        try {
            k.font = std::make_unique<gfx::Font>("Arial", k.cellHeight);
        } catch (const std::exception& error) {
            k.fontFailed = true; // said once; texts are left out from now on
            std::fprintf(stderr, "grafica: %s\n", error.what());
        }
    }
    return k.font.get();
}

} // namespace

void gfxOpenHeadless() {
    kit = std::make_unique<Kit>();
}

void gfxOpen(std::int16_t& driver, std::int16_t& mode, const std::string& title) {
    (void)driver; // the only mode there is: 800 x 600 in 256 colours
    (void)mode;
    gfxOpenHeadless();
    const std::string failure = kit->window.open(title, identity, kit->screen);
    if (!failure.empty()) {
        kit.reset();
        throw GfxOpenError(failure);
    }
}

void gfxSetIdentity(const std::string& windowClass,
                    std::vector<std::span<const unsigned char>> pngIcons) {
    identity = {windowClass, std::move(pngIcons)};
}

void gfxClose() {
    if (kit) {
        kit->window.close();
        kit.reset();
    }
}

int gfxMaxX() { return 799; }
int gfxMaxY() { return 599; }

void gfxSetActivePage(int page) { theKit().active = page & 3; }

void gfxSetVisualPage(int page) {
    Kit& k = theKit();
    {
        std::lock_guard lock(k.screen.mutex);
        k.screen.visual = page & 3;
    }
    k.screen.visualVersion.fetch_add(1);
    k.window.wake();
}

void gfxClearPage() {
    drawOnActive([](gfx::Page& page) { page.fill(0); });
}

void gfxSetColor(int color) { theKit().color = toIndex(color); }

void gfxSetFill(int pattern, int color) {
    (void)pattern; // solid is the only pattern
    theKit().fillColor = toIndex(color);
}

void gfxSetFont(int font, int direction, int size) {
    (void)font; // every font is Arial
    (void)direction;
    Kit& k = theKit();
    const int cell = 8 * (size < 1 ? 1 : size);
    if (cell != k.cellHeight || !k.font) {
        k.cellHeight = cell;
        k.font.reset();
        k.fontFailed = false;
        currentFont();
    }
}

void gfxSetTextAlign(int horizontal, int vertical) {
    theKit().horizontal = horizontal;
    theKit().vertical = vertical;
}

void gfxCircle(int x, int y, int radius) {
    const auto color = theKit().color;
    drawOnActive([&](gfx::Page& page) { gfx::drawCircle(page, x, y, radius, color); });
}

void gfxFillOval(int x, int y, int radiusX, int radiusY) {
    const Kit& k = theKit();
    drawOnActive([&](gfx::Page& page) {
        gfx::fillEllipse(page, x, y, radiusX, radiusY, k.fillColor, k.color);
    });
}

void gfxFillSector(int x, int y, int startAngle, int endAngle, int radius) {
    const Kit& k = theKit();
    drawOnActive([&](gfx::Page& page) {
        gfx::fillSector(page, x, y, startAngle, endAngle, radius, k.fillColor, k.color);
    });
}

void gfxLine(int x0, int y0, int x1, int y1) {
    const auto color = theKit().color;
    drawOnActive([&](gfx::Page& page) { gfx::drawLine(page, x0, y0, x1, y1, color); });
}

void gfxTextAt(int x, int y, const std::string& text) {
    Kit& k = theKit();
    gfx::Font* font = currentFont();
    if (font == nullptr) {
        return;
    }
    if (k.horizontal == 1) {
        x -= font->textWidth(text) / 2;
    } else if (k.horizontal == 2) {
        x -= font->textWidth(text);
    }
    // The cell runs from y - ascender to y + descender around the baseline.
    int baseline = y + font->ascender(); // vertical 0: top of the cell at y
    if (k.vertical == 1) {
        baseline = y - font->descender();
    } else if (k.vertical == 2) {
        baseline = y - font->cellHeight() / 2 + font->ascender();
    }
    drawOnActive([&](gfx::Page& page) { font->draw(page, x, baseline, text, k.color); });
}

bool gfxKeyWaiting() { return theKit().screen.keys.load(std::memory_order_relaxed) > 0; }

int gfxRgb(int red, int green, int blue) { return gfx::nearestColor(red, green, blue); }

int gfxYellow() { return gfx::nearestColor(255, 255, 0); }

const gfx::Page& gfxPage(int page) { return theKit().screen.pages[static_cast<std::size_t>(page & 3)]; }

int gfxVisualPage() { return theKit().screen.visual; }

void gfxPushKey() { theKit().screen.keys.fetch_add(1); }
