#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

/// Rows from the top, each pixel as `Pack` makes it.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// In pixels from the upper left.
struct Vertex {
    Vec2 position;
    std::uint32_t color;
    Vec2 uv;
};

/// What the engine draws on: textured quads, and no more.
class Surface {
public:
    using TextureId = int;
    static constexpr TextureId kNoTexture = 0;
    enum class Blend { over, add, replace };

    virtual ~Surface() = default;
    /// From a bitmap without pixels, a texture whose pixels are unset until they are updated.
    virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
    virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;

    virtual void Clear(Color color) = 0;
    virtual void SetClip(const Rect& pixels) = 0;
    /// Four vertices to a quad, in order around it.
    virtual void DrawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) = 0;
};

}  // namespace brisk
