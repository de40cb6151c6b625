#pragma once

#include <array>
#include <vector>

#include "platform/engine/draw/Surface.h"

namespace brisk {

/// Gathers quads into as few draw calls as give the same picture: a quad joins an earlier batch of its texture
/// whenever nothing added since lies under it.
class Batcher {
public:
    explicit Batcher(Surface& surface) : surface(surface) {}

    void Add(Surface::TextureId texture, Surface::Blend blend, const std::array<Vertex, 4>& quad);
    /// Draws what has been gathered, and starts anew for quads that matter only inside this box of pixels.
    void Flush(const Rect& nextArea);

private:
    struct Batch {
        Surface::TextureId texture = Surface::kNoTexture;
        Surface::Blend blend = Surface::Blend::over;
        std::vector<Vertex> vertices;
    };
    static constexpr int kCells = 96;  ///< along each side of the area

    Surface& surface;
    Rect area;
    std::vector<Batch> batches;  ///< those past `used` are kept for their memory
    int used = 0;
    std::vector<int> topBatch = std::vector<int>(kCells * kCells);  ///< for each cell, the last batch that touches it
};

}  // namespace brisk
