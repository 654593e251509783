#pragma once

// Software painting into 8-bit palette pages. Every function borrows a page,
// clips to it and never writes outside it.

#include <cstdint>
#include <vector>

namespace gfx {

using ColorIndex = std::uint8_t;

class Page {
public:
    Page(int width, int height) : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    ColorIndex at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, ColorIndex color) {
        if (contains(x, y)) {
            pixels_[index(x, y)] = color;
        }
    }
    void fill(ColorIndex color);
    // Fills x0..x1 (both included) on row y, clipped.
    void fillSpan(int x0, int x1, int y, ColorIndex color);
    const ColorIndex* row(int y) const { return pixels_.data() + index(0, y); }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    int width_;
    int height_;
    std::vector<ColorIndex> pixels_;
};

// 1-pixel outline of the circle of `radius` around (cx, cy), covering
// cx - radius .. cx + radius on each axis.
void drawCircle(Page& page, int cx, int cy, int radius, ColorIndex color);

// 1-pixel line from (x0, y0) to (x1, y1), both ends included.
void drawLine(Page& page, int x0, int y0, int x1, int y1, ColorIndex color);

// Ellipse of radii rx, ry around (cx, cy): filled with `fill`, its 1-pixel
// rim in `outline`.
void fillEllipse(Page& page, int cx, int cy, int rx, int ry, ColorIndex fill, ColorIndex outline);

// Pie slice of the circle of `radius` around (cx, cy) from `startAngle`
// counter-clockwise to `endAngle`, in whole degrees with 0 at 3 o'clock.
// Filled with `fill`; arc and both radii in `outline`. A sweep of 360 or more
// is the whole disc; a sweep of 0 only the radius.
void fillSector(Page& page, int cx, int cy, int startAngle, int endAngle, int radius,
                ColorIndex fill, ColorIndex outline);

} // namespace gfx
