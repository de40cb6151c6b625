#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/draw/Typesetter.h"

namespace brisk {

class Pictures;
class Texture;

/// Brings pages, glyphs and made textures onto the surface when they are first drawn, and lets go of what has long
/// been out of sight.
class TextureCache {
public:
    struct GlyphSlot {
        Surface::TextureId texture = Surface::kNoTexture;
        Rect uv;
        Rect bounds;  ///< around the pen, in pixels
    };

    /// Where a page stands: on a texture of its own, or on a sheet that it shares with other small pages so that
    /// what is drawn from them goes in one batch.
    struct PageSlot {
        Surface::TextureId texture = Surface::kNoTexture;
        Vec2 offset{0, 0}, scale{1, 1};

        /// From the page's own texture coordinates to the texture's.
        Rect Place(const Rect& uv) const { return {offset + uv.min * scale, offset + uv.max * scale}; }
    };

    TextureCache(Surface& surface, Assets& assets, Log& log, const Pictures& pictures, Typesetter& typesetter);
    ~TextureCache();

    /// Pages come halved up to `kMostHalvings` times, for pictures drawn small, which would otherwise sparkle.
    static constexpr int kMostHalvings = 2;
    PageSlot Page(int page, int halvings, bool grey);
    Surface::TextureId Upload(const std::shared_ptr<const Texture>& texture);
    /// A picture that its owner makes, kept and let go as pages are, and made again when it is wanted after that.
    /// None if `make` gives nothing, or if it has not been made and `mayMake` is false.
    Surface::TextureId Made(const std::shared_ptr<const void>& owner, bool mayMake,
                            const std::function<std::optional<Bitmap>()>& make);
    const GlyphSlot& Find(Glyph glyph, int pixelSize, bool outlined);
    /// Between two pictures.
    void Sweep(bool isNewScene);

private:
    struct LoadedPage {
        PageSlot slot;
        int sheet = -1, cell = -1;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool isBroken = false;
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::uint64_t version = 0;
        Surface::TextureId texture = Surface::kNoTexture;
    };
    /// Pages halved as far as they go, each in a cell. A sheet is let go once its last page is.
    struct Sheet {
        Surface::TextureId texture = Surface::kNoTexture;
        std::vector<bool> isTaken;
    };
    PageSlot PutOnSheet(LoadedPage& loaded, const Bitmap& bitmap);
    void Release(LoadedPage& loaded);
    void MakeRoom(std::size_t bytesWanted);
    void ForgetGlyphs();

    Surface& surface;
    Assets& assets;
    Log& log;
    const Pictures& pictures;
    Typesetter& typesetter;
    std::uint64_t picture = 0;  ///< counts the pictures drawn

    std::vector<LoadedPage> pages;  ///< each in every size, in colour and grey
    std::vector<Sheet> sheets;
    std::map<const Texture*, Uploaded> uploads;
    struct MadePicture {
        std::weak_ptr<const void> owner;
        LoadedPage page;
    };
    std::map<const void*, MadePicture> made;
    std::unordered_map<std::uint64_t, GlyphSlot> glyphs;
    std::vector<Surface::TextureId> glyphPages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace brisk
