/*
 * Prepares page pixels for filtering and encodes them. `Bleed` and `Halved` both average through
 * `Mix`, in which the colour of clear pixels has no weight. `Halved` therefore leaves a fully
 * clear block without colour, and each smaller size needs its own `Bleed`.
 */
#include "Raster.h"

#include <algorithm>
#include <array>

namespace bake {
namespace {

/// An average in which each pixel counts as much as it is opaque.
struct Mix {
    int r = 0, g = 0, b = 0, a = 0;

    void Add(Pixel pixel) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }
    Pixel With(int alpha) const {
        if (a == 0) return {};
        return {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a), std::uint8_t(alpha)};
    }
};

}  // namespace

const Pixel& Raster::Clamped(int x, int y) const {
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

void Bleed(Raster& raster) {
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (raster.At(x, y).a > 0) continue;
            Mix around;
            // Pixels already filled keep an alpha of 0 and so weigh nothing, which lets this work
            // in place: colour spreads by one pixel, whatever the order of the visits.
            for (int i = 0; i < 9; ++i) around.Add(raster.Clamped(x + i % 3 - 1, y + i / 3 - 1));
            raster.At(x, y) = around.With(0);
        }
    }
}

Raster Halved(const Raster& raster) {
    Raster half(raster.width / 2, raster.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Mix block;
            for (int i = 0; i < 4; ++i) block.Add(raster.At(2 * x + i % 2, 2 * y + i / 2));
            // One opaque red pixel among three clear ones gives full red at alpha (255 + 2) / 4 =
            // 64; the 2 rounds to the nearest.
            half.At(x, y) = block.With((block.a + 2) / 4);
        }
    }
    return half;
}

std::string EncodeQoi(const Raster& raster) {
    enum Code { seenBefore = 0x00, smallStep = 0x40, greenStep = 0x80, repeat = 0xc0, whole = 0xff };
    constexpr int kLongestRun = 62;
    std::string out = "qoif";
    const auto put = [&out](auto... bytes) { ((out += static_cast<char>(bytes)), ...); };
    for (const int side : {raster.width, raster.height}) put(side >> 24, side >> 16, side >> 8, side);
    put(4, 0);

    std::array<Pixel, 64> seen{};
    Pixel last{0, 0, 0, 255};
    int run = 0;
    for (const Pixel pixel : raster.pixels) {
        // A run is stored less one, so 62 pixels give 0xfd. A run of 64 would give 0xff, the mark
        // of a whole pixel.
        if (run > 0 && (pixel != last || run == kLongestRun)) {
            put(repeat | (run - 1));
            run = 0;
        }
        if (pixel == last) {
            ++run;
            continue;
        }
        const int slot = (pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64;
        // Steps wrap around at 256, so going from 250 to 3 is a step of 9.
        const auto stepTo = [](int now, int before) { return ((now - before + 128) & 255) - 128; };
        const int red = stepTo(pixel.r, last.r), green = stepTo(pixel.g, last.g), blue = stepTo(pixel.b, last.b);
        const auto within = [](int step, int reach) { return step >= -reach && step < reach; };
        // Shorter forms are tried first. The two step forms hold no alpha, so they need it
        // unchanged.
        if (seen[slot] == pixel) {
            put(seenBefore | slot);
        } else if (pixel.a == last.a && within(red, 2) && within(green, 2) && within(blue, 2)) {
            put(smallStep | (red + 2) << 4 | (green + 2) << 2 | (blue + 2));
        } else if (pixel.a == last.a && within(green, 32) && within(red - green, 8) && within(blue - green, 8)) {
            put(greenStep | (green + 32), (red - green + 8) << 4 | (blue - green + 8));
        } else {
            put(whole, pixel.r, pixel.g, pixel.b, pixel.a);
        }
        // A decoder rebuilds the same table and last pixel, so both must follow each pixel that is
        // not a repeat.
        seen[slot] = last = pixel;
    }
    if (run > 0) put(repeat | (run - 1));
    put(0, 0, 0, 0, 0, 0, 0, 1);
    return out;
}

}  // namespace bake
