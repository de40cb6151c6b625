/*
 * Checks how pages of pictures become textures, and that a floor laid as one mosaic looks like the
 * same floor laid as sprites. The first tests run TextureCache on a surface that only records what
 * is created, filled and released, so the place and the pixels of each page can be compared with
 * the page decoded straight from its file. The floor tests capture what the harness draws and
 * compare the two ways pixel by pixel, close up and from afar.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "platform/Probe.h"
#include "platform/desktop/Window.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Mosaic.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/draw/PageFile.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/services/Assets.h"
#include "platform/services/Services.h"

namespace brisk {
namespace {

/// Keeps what is made on it and draws nothing.
class RecordingSurface final : public Surface {
public:
    struct Patch {
        TextureId texture;
        glm::ivec2 corner;
        Bitmap pixels;
    };
    // The empty first entry here and in isLive makes a texture's id its index in both lists.
    std::vector<glm::ivec2> sizes{{}};  ///< by texture, from 1
    std::vector<bool> isLive{false};
    std::vector<Patch> patches;
    int largestSide = 1 << 14;  ///< as graphics cards limit their textures

    TextureId CreateTexture(const Bitmap& bitmap) override {
        // Refused before anything is recorded, so the ids stay in step with the lists.
        if (std::max(bitmap.width, bitmap.height) > largestSide) return kNoTexture;
        sizes.emplace_back(bitmap.width, bitmap.height);
        isLive.push_back(true);
        const auto id = static_cast<TextureId>(sizes.size() - 1);
        // A bitmap with a size but no pixels makes a texture to be filled later; one with pixels
        // is recorded as a patch at the corner, like any later update.
        if (!bitmap.pixels.empty()) UpdateTexture(id, 0, 0, bitmap);
        return id;
    }
    void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override {
        patches.push_back({texture, {x, y}, patch});
    }
    void ReleaseTexture(TextureId texture) override { isLive.at(texture) = false; }
    void Clear(Color) override {}
    void SetClip(const Rect&) override {}
    void DrawQuads(TextureId, Blend, std::span<const Vertex>) override {}
};

class Pages : public testing::Test {
protected:
    Harness game{EmptyStage()};
    Engine& engine = game.engine();
    Assets& assets = engine.services().assets;
    Typesetter typesetter{assets, engine.log()};
    RecordingSurface surface;
    // Optional, so that a test can end the cache while the surface is still there to show what was
    // released.
    std::optional<TextureCache> cache{std::in_place, surface, assets, engine.log(), engine.pictures(), typesetter};

    Bitmap PageAt(int page, int halvings) {
        // Decodes the page from its file without the cache, as the measure for what the cache put
        // on the surface.
        return DecodePage(assets.Read(engine.pictures().Pages()[page].File(halvings)).value_or("")).value();
    }
};

TEST_F(Pages, SmallPagesShareASheetEachInAFrameOfItsOwnEdgesAndLargeOnesKeepTheirOwn) {
    constexpr int kHalvings = TextureCache::kMostHalvings, kShared = 12;
    std::vector<int> small;
    for (int page = 0; page < std::ssize(engine.pictures().Pages()) && std::ssize(small) < kShared; ++page) {
        const Vec2 size = engine.pictures().Pages()[page].size;
        if (size.x <= 1024 && size.y <= 1024) small.push_back(page);
    }
    ASSERT_EQ(std::ssize(small), kShared);
    std::vector<Rect> places;
    for (const int page : small) {
        const TextureCache::PageSlot slot = cache->Page(page, kHalvings, false);
        ASSERT_EQ(slot.texture, cache->Page(small[0], kHalvings, false).texture) << "page " << page;
        // Place turns fractions of the page into fractions of its texture, so the unit square
        // gives the page's whole place on the sheet.
        const Rect place = slot.Place({{0, 0}, {1, 1}});
        // Shrunk by a hair, so that two places that merely touch do not count as overlapping
        // through rounding.
        for (const Rect& other : places) EXPECT_FALSE(place.Grown(-1e-4f).Overlaps(other)) << "page " << page;
        places.push_back(place);

        // What lands at the page's place is the page, with each edge pixel once more outside it.
        const Bitmap expected = PageAt(page, kHalvings);
        const glm::ivec2 sheet = surface.sizes[slot.texture];
        const glm::ivec2 corner(glm::round(place.min * Vec2(sheet)));
        EXPECT_EQ(glm::ivec2(glm::round(place.Size() * Vec2(sheet))), glm::ivec2(expected.width, expected.height));
        const auto patch = std::ranges::find_if(surface.patches, [&](const RecordingSurface::Patch& patch) {
            // The patch starts one pixel above and to the left of the page, for the frame: a page
            // at (1, 1) on the sheet comes from a patch at (0, 0).
            return patch.texture == slot.texture && patch.corner + 1 == corner;
        });
        ASSERT_NE(patch, surface.patches.end()) << "page " << page;
        // Takes coordinates of the page, so -1 is the frame. In a patch 12 pixels wide, at(0, 0)
        // reads index 13 and at(-1, -1) reads index 0.
        const auto at = [&](int x, int y) { return patch->pixels.pixels[(y + 1) * patch->pixels.width + x + 1]; };
        const auto source = [&](int x, int y) { return expected.pixels[y * expected.width + x]; };
        const int right = expected.width - 1, bottom = expected.height - 1;
        EXPECT_EQ(at(0, 0), source(0, 0));
        EXPECT_EQ(at(right / 2, bottom / 2), source(right / 2, bottom / 2));
        // The frame repeats the nearest edge pixel, so smoothing that reads just past the edge
        // meets the page's own colour and not its neighbour's.
        EXPECT_EQ(at(-1, -1), source(0, 0));
        EXPECT_EQ(at(right + 1, bottom / 2), source(right, bottom / 2));
        EXPECT_EQ(at(right / 3, bottom + 1), source(right / 3, bottom));
    }

    const TextureCache::PageSlot whole = cache->Page(0, 0, false);
    // A texture of exactly the page's size leaves no room for a frame or a neighbour, and Place
    // then changes nothing.
    EXPECT_EQ(surface.sizes[whole.texture], glm::ivec2(engine.pictures().Pages()[0].size));
    EXPECT_EQ(whole.Place({{0.25f, 0.5f}, {1, 1}}), (Rect{{0.25f, 0.5f}, {1, 1}}));

    cache.reset();
    EXPECT_THAT(surface.isLive, testing::Each(false)) << "every sheet and page is let go with the cache";
}

TEST_F(Pages, WhereNoSheetCanBeMadeASmallPageHasATextureOfItsOwn) {
    // Some graphics take textures of at most 2048 pixels a side, and a sheet is wider.
    surface.largestSide = 2048;
    const auto& pages = engine.pictures().Pages();
    const int page = static_cast<int>(
        std::ranges::find_if(pages, [](const auto& page) { return page.size.x <= 1024 && page.size.y <= 1024; }) -
        pages.begin());
    const TextureCache::PageSlot slot = cache->Page(page, TextureCache::kMostHalvings, false);
    ASSERT_NE(slot.texture, Surface::kNoTexture);
    const Bitmap expected = PageAt(page, TextureCache::kMostHalvings);
    // The page's own size without the frame's two extra pixels each way, which shows that this is
    // no sheet.
    EXPECT_EQ(surface.sizes[slot.texture], glm::ivec2(expected.width, expected.height));
    EXPECT_EQ(slot.Place({{0.25f, 0.5f}, {1, 1}}), (Rect{{0.25f, 0.5f}, {1, 1}}));
    EXPECT_EQ(cache->Page(page, TextureCache::kMostHalvings, false).texture, slot.texture) << "made once";
}

TEST_F(Pages, AMadePictureIsKeptAsPagesAreAndMadeAgainWhenWantedAfterBeingLetGo) {
    int makings = 0;
    const auto make = [&] {
        ++makings;
        return std::optional<Bitmap>(Bitmap{64, 32, std::vector<std::uint32_t>(64 * 32, 0xff00ff00)});
    };
    // Only its identity and lifetime matter: the picture is asked for by its owner, and the number
    // it holds is not read.
    auto owner = std::make_shared<const int>();
    EXPECT_EQ(cache->Made(owner, false, make), Surface::kNoTexture) << "not made while making is not allowed";
    const Surface::TextureId made = cache->Made(owner, true, make);
    ASSERT_NE(made, Surface::kNoTexture);
    EXPECT_EQ(cache->Made(owner, true, make), made);
    EXPECT_EQ(makings, 1);

    // Pictures drawn without it, and pages enough to pass the budget, let it go; it is made again when wanted.
    cache->Sweep(false);
    cache->Sweep(false);
    // Stops as soon as the picture is let go, so the test need not know the budget. Pages are
    // taken at full size to reach it sooner.
    for (int page = 0; page < std::ssize(engine.pictures().Pages()) && surface.isLive[made]; ++page) {
        cache->Page(page, 0, false);
    }
    EXPECT_FALSE(surface.isLive[made]);
    EXPECT_NE(cache->Made(owner, true, make), Surface::kNoTexture);
    EXPECT_EQ(makings, 2);

    const Surface::TextureId again = cache->Made(owner, true, make);
    // Drops the test's only hold on the owner. The sweep must then release the picture without any
    // pressure on the budget, which it could not do if the cache kept the owner alive.
    owner.reset();
    cache->Sweep(false);
    EXPECT_FALSE(surface.isLive[again]) << "let go with its owner";
}

/// A small checker of floor tiles, laid as the castle lays them.
class Floors : public testing::Test {
protected:
    static constexpr int kSide = 6;

    template <class Lay>
    void ForEachTile(Lay lay) {
        const Picture& tile = *engine.pictures().Find("castle/floor_planks_light_1");
        const Vec2 half = tile.bounds.Size() / 2.0f;
        for (int column = 0; column < kSide; ++column) {
            for (int row = 0; row < kSide; ++row) {
                // Neighbours differ in shade, and the variant runs from 1 to 3. Column 2, row 3
                // has an odd sum and (14 + 3) % 3 = 2, so it is floor_planks_dark_3, half a tile
                // left of the middle and half a tile up.
                const char* shade = (column + row) % 2 ? "dark" : "light";
                lay(fmt::format("castle/floor_planks_{}_{}", shade, 1 + (column * 7 + row) % 3),
                    Vec2{(column - row) * half.x, -(column + row - kSide) * half.y});
            }
        }
    }

    Bitmap DrawnAsSprites() {
        Object& sprites = engine.Create("Sprites");
        ForEachTile([&](const std::string& picture, Vec2 at) { AddSprite(sprites, picture, 0, at); });
        Bitmap picture = game.Draw().Capture();
        sprites.Destroy();
        // Runs a frame after the sprites are destroyed, so that the next picture does not still
        // hold them.
        game.Frame();
        return picture;
    }

    Bitmap DrawnAsMosaic() {
        Object& holder = engine.Create("Mosaic");
        auto& mosaic = holder.Add<Mosaic>();
        ForEachTile([&](const std::string& picture, Vec2 at) { mosaic.Add(picture, at); });
        game.Draw();
        Bitmap picture = game.Draw().Capture();
        holder.Destroy();
        game.Frame();
        return picture;
    }

    Harness game{EmptyStage({.pixelWidth = 360, .pixelHeight = 640})};
    Engine& engine = game.engine();
    Camera& camera = engine.Create("Camera").Add<Camera>(100.0f);
};

TEST_F(Floors, AMosaicLooksAsItsTilesDoNearAndFar) {
    // The greatest difference in any of the three colour bytes, with alpha left out. For
    // 0xff102030 and 0xff142050 the bytes differ by 32, 0 and 4, which gives 32.
    const auto channelsApart = [](std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (const int shift : {0, 8, 16})
            most = std::max(most, std::abs(int(a >> shift & 255) - int(b >> shift & 255)));
        return most;
    };
    // Near, the tiles are drawn one by one from their own pages; from afar, from one texture laid from the smallest.
    for (const float halfHeight : {100.0f, 600.0f}) {
        camera.orthographicSize = halfHeight;
        // Taken in this order, with each floor removed before the next is laid. The bare picture
        // tells which pixels belong to the floor.
        const Bitmap bare = game.Draw().Capture(), sprites = DrawnAsSprites(), mosaic = DrawnAsMosaic();
        ASSERT_EQ(sprites.pixels.size(), mosaic.pixels.size());
        int apart = 0, farthest = 0, floor = 0;
        for (std::size_t i = 0; i < sprites.pixels.size(); ++i) {
            const int distance = channelsApart(sprites.pixels[i], mosaic.pixels[i]);
            apart += distance > 24;
            farthest = std::max(farthest, distance);
            floor += channelsApart(sprites.pixels[i], bare.pixels[i]) > 8;
        }
        // Without enough floor in view, the comparisons below would pass on empty background.
        EXPECT_GT(floor, 1000) << "the floor is in sight at " << halfHeight;
        if (halfHeight < 200) {
            EXPECT_EQ(apart, 0);
        } else {
            // From afar the two ways scale the tiles differently, so a few pixels may differ: with
            // 5000 pixels of floor, fewer than 200, and none by 64 or more.
            EXPECT_LT(apart, floor / 25) << "pixels apart at " << halfHeight;
            EXPECT_LT(farthest, 64) << "at " << halfHeight;
        }
    }
}

}  // namespace
}  // namespace brisk
