/*
 * Turns the bytes of one page into a bitmap. The header is checked before any memory is asked for;
 * then each code byte either changes the current pixel, recalls one from a table of 64 seen
 * earlier, or repeats it. Reader and writer of the format must keep that table in step, so each
 * decoded pixel goes into it. Input that runs out before the bitmap is full gives nothing.
 */
#include "platform/engine/draw/PageFile.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace brisk {
namespace {

// The lengths are spelled out because the end mark starts with zero bytes, at which a plain
// literal would stop.
constexpr std::string_view kMagic("qoif", 4), kEnd("\0\0\0\0\0\0\0\1", 8);
constexpr std::size_t kHeaderBytes = 14;
/// Far more than any page holds, and little enough that a damaged header cannot ask for all the memory.
constexpr std::uint64_t kMostPixels = 1 << 26;

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    // Alpha is widened first, since shifting it as an int could reach the sign bit.
    std::uint32_t Packed() const { return r | g << 8 | b << 16 | std::uint32_t{a} << 24; }
    int Slot() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
};

std::uint32_t BigEndian(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

}  // namespace

std::optional<Bitmap> DecodePage(std::string_view bytes) {
    // Every page ends in the same eight bytes, so a file that lacks them has been cut short.
    if (bytes.size() < kHeaderBytes + kEnd.size() || !bytes.starts_with(kMagic) || !bytes.ends_with(kEnd)) return {};
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    // The end mark is left out, so its bytes are never read as codes.
    const auto* const end = at + bytes.size() - kEnd.size();
    const std::uint32_t width = BigEndian(at + 4), height = BigEndian(at + 8);
    // Multiplied in 64 bits, as a 32-bit product could wrap round to a small number. The limit
    // also makes both sides fit an int.
    if (width == 0 || height == 0 || std::uint64_t{width} * height > kMostPixels) return {};
    at += kHeaderBytes;

    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), {}};
    bitmap.pixels.resize(std::size_t{width} * height);
    std::uint32_t* out = bitmap.pixels.data();
    std::uint32_t* const last = out + bitmap.pixels.size();
    std::array<Rgba, 64> seen{};
    // A default Rgba is opaque, but the table has to start out fully clear.
    seen.fill({0, 0, 0, 0});
    Rgba pixel;
    while (out < last) {
        if (at >= end) return {};
        const unsigned code = *at++;
        if (code >= 0xfe) {
            const bool hasAlpha = code == 0xff;
            if (end - at < 3 + hasAlpha) return {};
            pixel.r = at[0], pixel.g = at[1], pixel.b = at[2];
            if (hasAlpha) pixel.a = at[3];
            at += 3 + hasAlpha;
        } else {
            switch (code >> 6) {
                case 0: pixel = seen[code]; break;
                // Two bits a channel, less 2: code 0x6d leaves red, adds 1 to green and takes 1
                // from blue. Channels wrap round at 256.
                case 1:
                    pixel.r += (code >> 4 & 3) - 2;
                    pixel.g += (code >> 2 & 3) - 2;
                    pixel.b += (code & 3) - 2;
                    break;
                case 2: {
                    if (at >= end) return {};
                    // Red and blue are stored relative to green's change: 0xa5 then 0x79 gives
                    // green +5, red 5 - 8 + 7 = +4 and blue 5 - 8 + 9 = +6.
                    const int green = static_cast<int>(code & 0x3f) - 32, next = *at++;
                    pixel.r += green - 8 + (next >> 4);
                    pixel.g += green;
                    pixel.b += green - 8 + (next & 15);
                    break;
                }
                default: {
                    // Codes 0xfe and 0xff were taken above, so a run is 1 to 62 pixels, cut to
                    // what the bitmap still needs.
                    const std::ptrdiff_t run = std::min<std::ptrdiff_t>((code & 0x3f) + 1, last - out);
                    out = std::fill_n(out, run, pixel.Packed());
                    // Matters when a run comes first: the opening opaque black then enters slot
                    // 2805 % 64 = 53.
                    seen[pixel.Slot()] = pixel;
                    continue;
                }
            }
        }
        seen[pixel.Slot()] = pixel;
        *out++ = pixel.Packed();
    }
    return bitmap;
}

}  // namespace brisk
