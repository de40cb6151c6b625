/*
 * Resizes a texture by sampling the old picture once for each new pixel. ThreadedScale has Slices
 * divide the new rows, starts a worker for each slice but the last and runs that one itself. Once
 * the count of finished slices is complete, it hands the result to the texture.
 */
#include "level/TextureScale.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/engine/Texture.h"

namespace brisk::TextureScale {
namespace {

struct Pixels {
    int width;
    int height;
    std::vector<Color> pixels;
};

/// One resize. Its slices read the source, write rows of their own, and share nothing but the count.
class Resize {
public:
    Resize(const Pixels& source, Pixels& result, bool useBilinear)
        : source(source),
          result(result),
          useBilinear(useBilinear),
          ratioX(Ratio(source.width, result.width)),
          ratioY(Ratio(source.height, result.height)) {}

    void Run(ThreadData slice) {
        for (int y = slice.start; y < slice.end; ++y)
            for (int x = 0; x < result.width; ++x)
                result.pixels[static_cast<std::size_t>(y) * result.width + x] =
                    Sample(static_cast<float>(x) * ratioX, static_cast<float>(y) * ratioY);
        // Counted only after the slice's last pixel is written. The lock also makes those pixels
        // visible to the thread that reads the full count.
        const std::scoped_lock lock(mutex);
        ++finishCount;
    }

    std::size_t FinishCount() {
        const std::scoped_lock lock(mutex);
        return finishCount;
    }

private:
    float Ratio(int from, int to) const {
        // From 4 pixels to 8, blending uses 3/8, so the last x, 7, samples at 2.625 and its right
        // neighbour is column 3, still inside. Without blending the ratio is 4/8, and 7 lands on
        // column 3.
        return static_cast<float>(useBilinear ? from - 1 : from) / static_cast<float>(to);
    }

    /// Clamped, because a picture one pixel wide or high has no neighbour to blend with.
    Color At(int x, int y) const {
        const std::size_t row = std::min(y, source.height - 1), column = std::min(x, source.width - 1);
        return source.pixels[row * source.width + column];
    }

    Color Sample(float x, float y) const {
        const int left = static_cast<int>(x);
        const int low = static_cast<int>(y);
        if (!useBilinear) return At(left, low);
        // The fraction is the weight of the right-hand neighbour: at 2.625, column 3 counts for
        // 0.625 and column 2 for the rest.
        const float across = x - static_cast<float>(left);
        return Lerp(Lerp(At(left, low), At(left + 1, low), across),
                    Lerp(At(left, low + 1), At(left + 1, low + 1), across), y - static_cast<float>(low));
    }

    // Held by reference, so both pictures must outlive the resize.
    const Pixels& source;
    Pixels& result;
    // Must stay declared above the ratios: members are initialised in order of declaration, and
    // Ratio reads this one.
    bool useBilinear;
    float ratioX;
    float ratioY;
    std::mutex mutex;
    std::size_t finishCount = 0;
};

}  // namespace

std::vector<ThreadData> Slices(int rows, int cores) {
    // At least one slice is made, even if the number of cores is given as 0, as
    // hardware_concurrency does when it cannot tell.
    const int count = std::max(1, std::min(cores, rows));
    const int each = rows / count;
    std::vector<ThreadData> slices;
    slices.reserve(count);
    // 10 rows on 4 cores give 2 rows each: 0 to 2, 2 to 4, 4 to 6, and 6 to 10 for the last.
    for (int i = 0; i < count; ++i) slices.push_back({i * each, i == count - 1 ? rows : (i + 1) * each});
    return slices;
}

void ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear) {
    const Pixels source{texture.Width(), texture.Height(), texture.GetPixels()};
    // An empty picture or a size that is not positive leaves the texture empty.
    if (source.pixels.empty() || newWidth <= 0 || newHeight <= 0) {
        texture.SetPixels(0, 0, {});
        return;
    }
    // Widened before the multiplication, so a large size does not overflow an int.
    Pixels result{newWidth, newHeight, std::vector<Color>(static_cast<std::size_t>(newWidth) * newHeight)};
    Resize resize(source, result, useBilinear);
    const auto slices = Slices(newHeight, static_cast<int>(std::thread::hardware_concurrency()));
    // Declared after everything the workers use. Being destroyed first, the jthreads are joined
    // while those objects still exist.
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i + 1 < slices.size(); ++i) workers.emplace_back(&Resize::Run, &resize, slices[i]);
    resize.Run(slices.back());
    while (resize.FinishCount() < slices.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    texture.SetPixels(newWidth, newHeight, result.pixels);
}

}  // namespace brisk::TextureScale
