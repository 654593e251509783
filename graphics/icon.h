#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gfx {

// A decoded icon: width x height pixels, 0xAARRGGBB, rows top to bottom.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// Decodes a PNG file held in memory; nothing when it is not a readable PNG.
std::optional<IconImage> decodePng(std::span<const unsigned char> png);

} // namespace gfx
