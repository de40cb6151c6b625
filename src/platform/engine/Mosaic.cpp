#include "platform/engine/Mosaic.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/draw/PageFile.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/services/Assets.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

constexpr int kSmallest = TextureCache::kMostHalvings;

/// `over` on pixels whose colour is not weighted by their alpha. A clear pixel takes the colour of what first lands
/// on it, as the pages do around their pictures, so that filtering at an edge does not darken it.
std::uint32_t Over(std::uint32_t below, std::uint32_t above) {
    const std::uint32_t aboveAlpha = above >> 24, belowAlpha = below >> 24;
    if (aboveAlpha == 0) return below != 0 ? below : above;
    if (belowAlpha == 0 || aboveAlpha == 255) return above;
    const std::uint32_t seen = belowAlpha * (255 - aboveAlpha);  // of 255 * 255
    const std::uint32_t alpha = aboveAlpha * 255 + seen;
    std::uint32_t mixed = (alpha + 127) / 255 << 24;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t channel =
            ((above >> shift & 255) * aboveAlpha * 255 + (below >> shift & 255) * seen + alpha / 2) / alpha;
        mixed |= channel << shift;
    }
    return mixed;
}

/// Bilinear filtering at a fixed fraction of a texel, in 256ths, with what lies beyond the area `from` to `to` taken
/// from its edge.
class Filter {
public:
    Filter(const Bitmap& page, Vec2 fraction, glm::ivec2 from, glm::ivec2 to) : page(page), from(from), to(to) {
        const glm::ivec2 part(glm::round(fraction * 256.0f));
        weights = {(256 - part.x) * (256 - part.y), part.x * (256 - part.y), (256 - part.x) * part.y, part.x * part.y};
    }

    /// Around the texel at `near` and the three after it.
    std::uint32_t At(glm::ivec2 near) const {
        const std::array around{Texel(near.x, near.y), Texel(near.x + 1, near.y), Texel(near.x, near.y + 1),
                                Texel(near.x + 1, near.y + 1)};
        std::uint32_t mixed = 0;
        for (const int shift : {0, 8, 16, 24}) {
            std::uint32_t channel = 1 << 15;
            for (int i = 0; i < 4; ++i) channel += static_cast<std::uint32_t>(weights[i]) * (around[i] >> shift & 255);
            mixed |= (channel >> 16) << shift;
        }
        return mixed;
    }

private:
    std::uint32_t Texel(int x, int y) const {
        return page.pixels[static_cast<std::size_t>(std::clamp(y, from.y, to.y - 1)) * page.width +
                           std::clamp(x, from.x, to.x - 1)];
    }

    const Bitmap& page;
    glm::ivec2 from, to;
    std::array<int, 4> weights{};
};

}  // namespace

void Mosaic::Add(std::string_view picture, Vec2 offset) {
    const Picture* found = engine().pictures().Find(picture);
    if (!found) return;
    const Rect area = found->bounds.Moved(offset);
    bounds = tiles.empty() ? area : bounds.Joined(area);
    tiles.push_back({found, offset});
    flat = std::make_shared<const int>();
    BoundsChanged();
}

void Mosaic::OnDraw(Painter& painter) {
    if (tiles.empty()) return;
    const Picture& first = *tiles.front().picture;
    if (painter.HalvingsFor(first, first.bounds) == kSmallest &&
        painter.DrawMade(
            flat, static_cast<int>(tiles.size()), [this] { return Flatten(); }, flatArea, color)) {
        return;
    }
    for (const Tile& tile : tiles) {
        painter.Draw(*tile.picture, tile.picture->bounds.Moved(tile.offset), color, Look::normal);
    }
}

std::optional<Bitmap> Mosaic::Flatten() {
    const Pictures& pictures = engine().pictures();
    Assets& assets = engine().services().assets;
    std::map<int, std::optional<Bitmap>> pages;
    const auto pageOf = [&](int page) -> const Bitmap* {
        auto [entry, isNew] = pages.try_emplace(page);
        if (isNew) entry->second = DecodePage(assets.Read(pictures.Pages()[page].File(kSmallest)).value_or(""));
        return entry->second ? &*entry->second : nullptr;
    };
    // Texels to the unit on the smallest pages; every picture must be as fine as the first.
    const auto densityOf = [&](const Picture& picture) {
        const Bitmap* page = pageOf(picture.page);
        const Vec2 scale = page ? Vec2(page->width, page->height) / pictures.Pages()[picture.page].size : Vec2{};
        return picture.texels.Size() * scale / picture.bounds.Size();
    };
    const Vec2 density = densityOf(*tiles.front().picture);
    for (const Tile& tile : tiles) {
        const Vec2 other = densityOf(*tile.picture);
        if (!(std::abs(other.x - density.x) < density.x * 0.01f && std::abs(other.y - density.y) < density.y * 0.01f)) {
            return std::nullopt;
        }
    }

    const glm::ivec2 size(glm::ceil(bounds.Size() * density));
    const Vec2 extent = Vec2(size) / density;
    flatArea = {{bounds.min.x, bounds.max.y - extent.y}, {bounds.min.x + extent.x, bounds.max.y}};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    for (const auto& [picture, offset] : tiles) {
        const Bitmap* found = pageOf(picture->page);
        if (!found) return std::nullopt;
        const Bitmap& page = *found;
        const Vec2 scale = Vec2(page.width, page.height) / pictures.Pages()[picture->page].size;
        const Rect texels{picture->texels.min * scale, picture->texels.max * scale};
        const Rect area = picture->bounds.Moved(offset);
        const Vec2 corner{(area.min.x - bounds.min.x) * density.x, (bounds.max.y - area.max.y) * density.y};
        // Each texel here is filtered from the page as drawing would filter it, so that the tiles meet where they
        // met. A frame of one texel more keeps the filtered edge.
        const Vec2 shift = corner - texels.min;
        const glm::ivec2 whole(glm::floor(shift));
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(texels.min)) - 1, {0, 0});
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(texels.max)) + 1, {page.width, page.height});
        // Texel x here lies at x - shift on the page, between its texels x - whole - 1 and x - whole.
        const Filter filter(page, Vec2(1) - (shift - Vec2(whole)), from, to);
        const glm::ivec2 first = glm::max(from + whole, {0, 0}), last = glm::min(to + whole + 1, size);
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) {
                std::uint32_t& below = pixels[static_cast<std::size_t>(y) * size.x + x];
                below = Over(below, filter.At(glm::ivec2(x, y) - whole - 1));
            }
        }
    }
    return Bitmap{size.x, size.y, std::move(pixels)};
}

}  // namespace brisk
