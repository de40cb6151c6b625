#pragma once

#include <map>
#include <memory>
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

    TextureCache(Surface& surface, Assets& assets, Log& log, const Pictures& pictures, Typesetter& typesetter);
    ~TextureCache();

    /// Pages come halved up to `kMostHalvings` times, for pictures drawn small, which would otherwise sparkle.
    static constexpr int kMostHalvings = 2;
    Surface::TextureId Page(int page, int halvings, bool grey);
    Surface::TextureId Upload(const std::shared_ptr<const Texture>& texture);
    const GlyphSlot& Find(Glyph glyph, int pixelSize, bool outlined);
    /// Between two pictures.
    void Sweep(bool isNewScene);

private:
    struct LoadedPage {
        Surface::TextureId texture = Surface::kNoTexture;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
        bool isBroken = false;
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::uint64_t version = 0;
        Surface::TextureId texture = Surface::kNoTexture;
    };
    void MakeRoom(std::size_t bytesWanted);
    void ForgetGlyphs();

    Surface& surface;
    Assets& assets;
    Log& log;
    const Pictures& pictures;
    Typesetter& typesetter;
    std::uint64_t picture = 0;  ///< counts the pictures drawn

    std::vector<LoadedPage> pages;  ///< each in every size, in colour and grey
    std::map<const Texture*, Uploaded> uploads;
    std::unordered_map<std::uint64_t, GlyphSlot> glyphs;
    std::vector<Surface::TextureId> glyphPages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace brisk
