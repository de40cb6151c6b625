#pragma once

#include <vector>

namespace brisk {

class Texture;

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

void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear);

inline void Bilinear(Texture& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true);
}

inline void Point(Texture& texture, int newWidth, int newHeight) { ThreadedScale(texture, newWidth, newHeight, false); }

}  // namespace TextureScale
}  // namespace brisk
