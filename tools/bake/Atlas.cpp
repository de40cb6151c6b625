#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = kPageSide * kPageSide / 3;  ///< pixels
/// Each piece's edge is repeated this far, which is one pixel on the smallest page.
constexpr int kMargin = 1 << kMostHalvings;

int Padded(int side) { return (side + 3 * kMargin - 1) / kMargin * kMargin; }

Raster PaintPage(std::span<const stbrp_rect> places, std::vector<NamedPiece>& pieces, int page) {
    int width = 0, height = 0;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Raster raster(width, height);
    for (const stbrp_rect& place : places) {
        NamedPiece& named = pieces[place.id];
        named.page = page;
        named.x = place.x + kMargin;
        named.y = place.y + kMargin;
        for (int y = place.y; y < place.y + place.h; ++y) {
            for (int x = place.x; x < place.x + place.w; ++x) {
                raster.At(x, y) = named.piece.raster.Clamped(x - named.x, y - named.y);
            }
        }
    }
    return raster;
}

}  // namespace

std::vector<Raster> Pack(std::vector<NamedPiece>& pieces) {
    std::vector<Raster> pages;
    const auto addPage = [&](std::span<const stbrp_rect> places) {
        pages.push_back(PaintPage(places, pieces, static_cast<int>(pages.size())));
    };

    std::vector<stbrp_rect> waiting;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Raster& raster = pieces[i].piece.raster;
        const stbrp_rect place{.id = static_cast<int>(i), .w = Padded(raster.width), .h = Padded(raster.height)};
        if (std::max(place.w, place.h) > kPageSide || place.w * place.h > kLargestShared) {
            addPage({&place, 1});
        } else {
            waiting.push_back(place);
        }
    }
    while (!waiting.empty()) {
        stbrp_context packer;
        std::vector<stbrp_node> nodes(kPageSide);
        stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& r) { return r.was_packed; });
        addPage({waiting.begin(), rest});
        waiting.erase(waiting.begin(), rest);
    }
    return pages;
}

std::string IndexLines(const NamedPiece& named) {
    const auto& [drawing, piece, page, x, y] = named;
    const auto& pixels = piece.raster.pixels;
    const bool isPart = piece.part != "-";
    const bool isOpaque = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a >= 254; });
    std::string lines =
        fmt::format("picture {} {} {} {} {} {} {} {} {:d}\n", isPart ? drawing + "#" + piece.part : drawing, page, x, y,
                    x + piece.raster.width, y + piece.raster.height, fmt::join(piece.bounds, " "),
                    fmt::join(piece.border, " "), isOpaque);
    if (isPart)
        lines += fmt::format("part {} {} {} {}\n", drawing, piece.part, piece.parent, fmt::join(piece.pivot, " "));
    return lines;
}

}  // namespace bake
