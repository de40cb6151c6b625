#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

/// A picture made by the code, for `Image::SetTexture`. Pixel (0, 0) is the lower left one.
class Texture {
public:
    Texture(int width, int height, Color fill = {0, 0, 0, 0});

    int Width() const { return width; }
    int Height() const { return height; }
    /// Outside the texture, reading gives a clear pixel and writing does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    /// Takes a new size and as many pixels as that needs.
    void SetPixels(int newWidth, int newHeight, const std::vector<Color>& colors);

    /// Four bytes a pixel (red, green, blue, alpha), row by row from the bottom.
    const std::vector<std::uint32_t>& Packed() const { return pixels; }
    /// Rises with each change.
    std::uint64_t Version() const { return version; }

private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    int width, height;
    std::vector<std::uint32_t> pixels;
    std::uint64_t version = 1;
};

/// Red in the lowest byte.
inline std::uint32_t Pack(Color color) {
    const auto byte = [](float channel) { return (static_cast<std::uint32_t>(Clamp01(channel) * 510) + 1) / 2; };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

}  // namespace brisk
