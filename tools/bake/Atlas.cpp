#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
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

/// A page is loaded in each size that any of its pictures is drawn at. So pieces share one only if they are about as
/// finely rendered, and parts, which the castle draws, are kept from whole figures, which cards show.
std::pair<long, bool> GroupOf(const Piece& piece) {
    const float pixelsPerUnit = static_cast<float>(piece.raster.width) / (piece.bounds[2] - piece.bounds[0]);
    return {std::lround(2 * std::log2(pixelsPerUnit)), piece.part != "-"};
}

bool PackOnOnePage(std::span<stbrp_rect> places) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(kPageSide);
    stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    return stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())) != 0;
}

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

    std::map<std::pair<long, bool>, std::vector<stbrp_rect>> groups;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Raster& raster = pieces[i].piece.raster;
        const stbrp_rect place{.id = static_cast<int>(i), .w = Padded(raster.width), .h = Padded(raster.height)};
        if (std::max(place.w, place.h) > kPageSide || place.w * place.h > kLargestShared) {
            addPage({&place, 1});
        } else {
            groups[GroupOf(pieces[i].piece)].push_back(place);
        }
    }
    // Pages are filled in the order of the names, so that one figure or one family needs only one or two of them.
    for (auto& [group, places] : groups) {
        for (std::span waiting(places); !waiting.empty();) {
            std::size_t count = 1;
            while (count < waiting.size() && PackOnOnePage(waiting.first(count + 1))) ++count;
            PackOnOnePage(waiting.first(count));
            addPage(waiting.first(count));
            waiting = waiting.subspan(count);
        }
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
