/*
 * Keeps an image as packed 32-bit pixels, row after row, and converts them to and from colors.
 * Both setters raise the version when they write.
 */
#include "platform/engine/Texture.h"

namespace brisk {
namespace {

Color Unpack(std::uint32_t pixel) {
    // A byte of 255 becomes 1, and the first channel is in the lowest byte.
    const auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 255) / 255; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

}  // namespace

Texture::Texture(int width, int height, Color fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, Pack(fill)) {}

// Outside the image every channel is 0.
Color Texture::GetPixel(int x, int y) const { return Unpack(Holds(x, y) ? pixels[y * width + x] : 0); }

void Texture::SetPixel(int x, int y, Color color) {
    if (!Holds(x, y)) return;
    pixels[y * width + x] = Pack(color);
    ++version;
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(pixels.size());
    std::transform(pixels.begin(), pixels.end(), colors.begin(), Unpack);
    return colors;
}

void Texture::SetPixels(int newWidth, int newHeight, const std::vector<Color>& colors) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    pixels.assign(static_cast<std::size_t>(width) * height, 0);
    // Surplus colors are ignored, and pixels without one stay 0. In a width of 4, pixel (1, 2)
    // takes the color at index 9.
    std::transform(colors.begin(), colors.begin() + std::min(colors.size(), pixels.size()), pixels.begin(), Pack);
    ++version;
}

}  // namespace brisk
