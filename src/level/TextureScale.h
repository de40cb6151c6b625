#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace brisk {

/// A small picture in memory: rows of red, green, blue and alpha from 0 to 1.
struct FloatTexture {
    int width = 0;
    int height = 0;
    std::vector<glm::vec4> pixels;
};

/// Resizes pictures, sharing the rows among the processor's cores. No thread outlives a call.
namespace TextureScale {

/// The rows of one thread, `end` excluded.
struct ThreadData {
    int start;
    int end;

    friend bool operator==(ThreadData, ThreadData) = default;
};

/// Equal slices, never more than there are rows. The last, which the calling thread takes, gets the remainder.
std::vector<ThreadData> Slices(int rows, int cores);

void ThreadedScale(FloatTexture& texture, int newWidth, int newHeight, bool useBilinear);

inline void Bilinear(FloatTexture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true);
}

inline void Point(FloatTexture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, false);
}

}  // namespace TextureScale
}  // namespace brisk
