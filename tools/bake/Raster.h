#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Colour not multiplied by alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Rows from the top.
struct Raster {
    Raster(int width = 0, int height = 0) : width(width), height(height), pixels(std::size_t(width) * height) {}
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// Beyond the edges, the nearest pixel.
    const Pixel& Clamped(int x, int y) const;

    int width, height;
    std::vector<Pixel> pixels;
};

/// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe.
void Bleed(Raster& raster);
Raster Halved(const Raster& raster);
/// The "Quite OK Image" format, which decodes several times faster than PNG.
std::string EncodeQoi(const Raster& raster);

}  // namespace bake
