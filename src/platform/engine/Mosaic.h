#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Graphic.h"

namespace brisk {

struct Bitmap;
struct Picture;

/// Still pictures of one layer, such as the tiles of a floor, drawn as one graphic. Seen from so far that their
/// smallest pages are drawn, they are laid once onto one texture of that size, and cost a single quad from then on.
class Mosaic final : public Graphic {
public:
    explicit Mosaic(int order = 0) { sortingOrder = order; }

    /// In the order they are drawn, each with its origin at `offset` from the object.
    void Add(std::string_view picture, Vec2 offset);

private:
    struct Tile {
        const Picture* picture;
        Vec2 offset;
    };

    Rect LocalBounds() const override { return bounds; }
    void OnDraw(Painter& painter) override;
    /// Nothing when a page cannot be read, or the pictures are not all drawn as finely.
    std::optional<Bitmap> Flatten();

    std::vector<Tile> tiles;
    Rect bounds;
    /// What the flat picture is known by, made anew with each tile, and where it lies once it is made.
    std::shared_ptr<const int> flat = std::make_shared<const int>();
    Rect flatArea;
};

}  // namespace brisk
