/*
 * Sorts quads into batches by texture and blend, with a coarse grid that remembers the highest
 * batch touching each cell. Batches are drawn in index order, so a higher index lies on top. A
 * flush draws and empties them, then sets the area by which later quads are placed or dropped.
 */
#include "platform/engine/draw/Batcher.h"

namespace brisk {

void Batcher::Add(Surface::TextureId texture, Surface::Blend blend, const std::array<Vertex, 4>& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& corner : quad) bounds = bounds.Joined({corner.position, corner.position});
    if (!bounds.Overlaps(area)) return;
    const auto cellOf = [this](Vec2 point) {
        // The added 1 keeps the far edge inside the grid: in an area 959 wide, x = 959 gives 95.9,
        // so cell 95.
        return glm::ivec2((area.Clamp(point) - area.min) / (area.Size() + 1.0f) * float{kCells});
    };
    const glm::ivec2 first = cellOf(bounds.min), last = cellOf(bounds.max);
    const auto cellsOfRow = [&](int row) {
        return std::span(topBatch).subspan(row * kCells + first.x, last.x - first.x + 1);
    };

    // No batch below the highest one in the touched cells will do, as the quad would then slip
    // under something it may overlap.
    int index = 0;
    for (int row = first.y; row <= last.y; ++row) index = std::max(index, std::ranges::max(cellsOfRow(row)));
    while (index < used && (batches[index].texture != texture || batches[index].blend != blend)) ++index;
    if (index == used && ++used > std::ssize(batches)) batches.emplace_back();
    for (int row = first.y; row <= last.y; ++row) std::ranges::fill(cellsOfRow(row), index);

    Batch& batch = batches[index];
    batch.texture = texture;
    batch.blend = blend;
    batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
}

void Batcher::Flush(const Rect& nextArea) {
    for (Batch& batch : std::span(batches).first(used)) {
        surface.DrawQuads(batch.texture, batch.blend, batch.vertices);
        batch.vertices.clear();
    }
    used = 0;
    std::ranges::fill(topBatch, 0);
    area = nextArea;
}

}  // namespace brisk
