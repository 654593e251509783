#pragma once

#include <array>
#include <cstdint>

namespace gfx {

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The fixed 256-colour palette: 16 basic colours, 16 greys, then 24 hues at
// three saturations for each of three intensities, then black. Components
// come in steps of 4 up to 0xFC.
const std::array<Rgb, 256>& palette();

// The palette entry nearest to an RGB colour (Euclidean; lowest index on ties).
std::uint8_t nearestColor(int red, int green, int blue);

} // namespace gfx
