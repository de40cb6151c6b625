#include "platform/engine/draw/TextureCache.h"

#include "platform/engine/Pictures.h"
#include "platform/engine/Texture.h"
#include "platform/engine/draw/PageFile.h"
#include "platform/services/Assets.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

constexpr int kGlyphPageSize = 1024, kGlyphGap = 2;
constexpr std::size_t kMostGlyphPages = 2;
/// Beyond this many bytes of pages, those not seen in the last picture are let go, the longest unseen first.
constexpr std::size_t kPageBudget = 48 << 20;
/// A page is at most this wide and high. Pages halved as far as they go share sheets of this many columns and rows,
/// each cell a page with a frame of one pixel.
constexpr int kPageSide = 1024, kSheetColumns = 8, kSheetRows = 4;
constexpr int kCell = (kPageSide >> TextureCache::kMostHalvings) + 2;
constexpr glm::ivec2 kSheetSize{kSheetColumns * kCell, kSheetRows* kCell};

/// A dull violet rather than a dead grey, to stay within the palette.
std::uint32_t Greyed(std::uint32_t pixel) {
    const std::uint32_t light = ((pixel & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel >> 16 & 255) * 29) >> 8;
    const std::uint32_t dull = light * 3 / 4;
    return (pixel & 0xff000000) | (dull + 44) << 16 | (dull + 22) << 8 | (dull + 28);
}

}  // namespace

TextureCache::TextureCache(Surface& surface, Assets& assets, Log& log, const Pictures& pictures, Typesetter& typesetter)
    : surface(surface),
      assets(assets),
      log(log),
      pictures(pictures),
      typesetter(typesetter),
      pages(pictures.Pages().size() * (kMostHalvings + 1) * 2) {}

TextureCache::~TextureCache() {
    for (LoadedPage& page : pages) Release(page);
    for (const auto& [source, upload] : uploads) surface.ReleaseTexture(upload.texture);
    for (auto& [owner, picture] : made) Release(picture.page);
    ForgetGlyphs();
}

TextureCache::PageSlot TextureCache::Page(int page, int halvings, bool grey) {
    LoadedPage& loaded = pages[(page * (kMostHalvings + 1) + halvings) * 2 + grey];
    loaded.lastUsed = picture;
    if (loaded.slot.texture != Surface::kNoTexture || loaded.isBroken) return loaded.slot;

    const std::string path = pictures.Pages()[page].File(halvings);
    std::optional<Bitmap> bitmap = DecodePage(assets.Read(path).value_or(""));
    loaded.isBroken = !bitmap;
    if (!bitmap) {
        log.Error(path + " is missing or damaged; delete build/assets/art and build again");
        return {};
    }
    if (grey) std::transform(bitmap->pixels.begin(), bitmap->pixels.end(), bitmap->pixels.begin(), Greyed);
    MakeRoom(bitmap->pixels.size() * 4);
    const bool isShared = halvings == kMostHalvings && bitmap->width <= kCell - 2 && bitmap->height <= kCell - 2;
    if (isShared) loaded.slot = PutOnSheet(loaded, *bitmap);
    // A sheet is wider than some graphics take: then the page has a texture of its own, as larger ones do.
    if (loaded.slot.texture == Surface::kNoTexture) loaded.slot = {surface.CreateTexture(*bitmap)};
    if (loaded.slot.texture != Surface::kNoTexture) loaded.bytes = bitmap->pixels.size() * 4;
    return loaded.slot;
}

TextureCache::PageSlot TextureCache::PutOnSheet(LoadedPage& loaded, const Bitmap& bitmap) {
    // A cell holds its page in a frame of the page's own edge pixels, so that filtering at the edge of a page meets
    // what it met on a texture of its own, and never the next page.
    const auto hasRoom = [](const Sheet& sheet) {
        return sheet.texture != Surface::kNoTexture && std::ranges::find(sheet.isTaken, false) != sheet.isTaken.end();
    };
    auto sheet = std::ranges::find_if(sheets, hasRoom);
    if (sheet == sheets.end()) {
        // Made without pixels, since what no page covers is never sampled.
        const Surface::TextureId texture = surface.CreateTexture({kSheetSize.x, kSheetSize.y, {}});
        if (texture == Surface::kNoTexture) return {};
        sheet = std::ranges::find(sheets, Surface::kNoTexture, &Sheet::texture);
        if (sheet == sheets.end()) sheet = sheets.insert(sheet, Sheet{});
        *sheet = {texture, std::vector<bool>(kSheetColumns * kSheetRows)};
    }
    const auto free = std::ranges::find(sheet->isTaken, false);
    *free = true;
    loaded.sheet = static_cast<int>(sheet - sheets.begin());
    loaded.cell = static_cast<int>(free - sheet->isTaken.begin());

    Bitmap framed{bitmap.width + 2, bitmap.height + 2, {}};
    framed.pixels.reserve(static_cast<std::size_t>(framed.width) * framed.height);
    for (int y = -1; y <= bitmap.height; ++y) {
        const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
        framed.pixels.push_back(row[0]);
        framed.pixels.insert(framed.pixels.end(), row, row + bitmap.width);
        framed.pixels.push_back(row[bitmap.width - 1]);
    }
    const glm::ivec2 corner(loaded.cell % kSheetColumns * kCell, loaded.cell / kSheetColumns * kCell);
    surface.UpdateTexture(sheet->texture, corner.x, corner.y, framed);
    return {sheet->texture, Vec2(corner + 1) / Vec2(kSheetSize), Vec2(bitmap.width, bitmap.height) / Vec2(kSheetSize)};
}

void TextureCache::Release(LoadedPage& loaded) {
    if (loaded.sheet < 0) {
        surface.ReleaseTexture(loaded.slot.texture);
    } else {
        Sheet& sheet = sheets[loaded.sheet];
        sheet.isTaken[loaded.cell] = false;
        if (std::ranges::none_of(sheet.isTaken, std::identity{})) {
            surface.ReleaseTexture(std::exchange(sheet.texture, Surface::kNoTexture));
        }
    }
    loaded = {};
}

Surface::TextureId TextureCache::Made(const std::shared_ptr<const void>& owner, bool mayMake,
                                      const std::function<std::optional<Bitmap>()>& make) {
    MadePicture& entry = made[owner.get()];
    // An owner that is gone may have left its place to a new one.
    if (entry.owner.owner_before(owner) || owner.owner_before(entry.owner)) {
        Release(entry.page);
        entry.owner = owner;
    }
    LoadedPage& loaded = entry.page;
    loaded.lastUsed = picture;
    if (loaded.slot.texture != Surface::kNoTexture || loaded.isBroken || !mayMake) return loaded.slot.texture;
    const std::optional<Bitmap> bitmap = make();
    loaded.isBroken = !bitmap;
    if (!bitmap) return Surface::kNoTexture;
    MakeRoom(bitmap->pixels.size() * 4);
    loaded.slot = {surface.CreateTexture(*bitmap)};
    if (loaded.slot.texture != Surface::kNoTexture) loaded.bytes = bitmap->pixels.size() * 4;
    return loaded.slot.texture;
}

Surface::TextureId TextureCache::Upload(const std::shared_ptr<const Texture>& texture) {
    Uploaded& upload = uploads[texture.get()];
    if (upload.version != texture->Version() || upload.source.expired()) {
        surface.ReleaseTexture(upload.texture);
        const Bitmap upsideDown{texture->Width(), texture->Height(), texture->Packed()};
        upload = {texture, texture->Version(), surface.CreateTexture(upsideDown)};
    }
    return upload.texture;
}

const TextureCache::GlyphSlot& TextureCache::Find(Glyph glyph, int pixelSize, bool outlined) {
    const std::uint64_t key = std::uint64_t{glyph.index} << 32 | pixelSize << 2 | glyph.font << 1 | outlined;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    const auto [bitmap, corner] = typesetter.Rasterize(glyph, pixelSize, outlined);
    if (bitmap.pixels.empty()) return entry->second;
    if (shelfX + bitmap.width + 2 * kGlyphGap > kGlyphPageSize) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (glyphPages.empty() || shelfY + bitmap.height + 2 * kGlyphGap > kGlyphPageSize) {
        const std::vector<std::uint32_t> clearWhite(kGlyphPageSize * kGlyphPageSize, 0xffffff);
        glyphPages.push_back(surface.CreateTexture({kGlyphPageSize, kGlyphPageSize, clearWhite}));
        shelfX = shelfY = shelfHeight = 0;
    }
    surface.UpdateTexture(glyphPages.back(), shelfX + kGlyphGap, shelfY + kGlyphGap, bitmap);

    // A pixel of the gap is drawn too, so that edges fade out rather than being cut.
    const Vec2 at{shelfX + kGlyphGap, shelfY + kGlyphGap}, size{bitmap.width, bitmap.height};
    const Rect texels = Rect{at, at + size}.Grown(1);
    entry->second = {glyphPages.back(),
                     {texels.min / float{kGlyphPageSize}, texels.max / float{kGlyphPageSize}},
                     Rect{{corner.x, corner.y - size.y}, {corner.x + size.x, corner.y}}.Grown(1)};
    shelfX += bitmap.width + kGlyphGap;
    shelfHeight = std::max(shelfHeight, bitmap.height + kGlyphGap);
    return entry->second;
}

void TextureCache::ForgetGlyphs() {
    for (const Surface::TextureId page : std::exchange(glyphPages, {})) surface.ReleaseTexture(page);
    glyphs.clear();
}

void TextureCache::Sweep(bool isNewScene) {
    std::erase_if(uploads, [this](const auto& entry) {
        if (entry.second.source.expired()) surface.ReleaseTexture(entry.second.texture);
        return entry.second.source.expired();
    });
    for (auto entry = made.begin(); entry != made.end();) {
        if (!entry->second.owner.expired()) {
            ++entry;
            continue;
        }
        Release(entry->second.page);
        entry = made.erase(entry);
    }
    if (glyphPages.size() > kMostGlyphPages) ForgetGlyphs();

    ++picture;
    // What the last scene showed says nothing about what this one needs.
    if (isNewScene) ++picture;
    MakeRoom(0);
}

void TextureCache::MakeRoom(std::size_t bytesWanted) {
    while (true) {
        std::size_t bytes = bytesWanted;
        LoadedPage* stalest = nullptr;
        const auto weigh = [&](LoadedPage& page) {
            bytes += page.bytes;
            if (page.bytes > 0 && (!stalest || page.lastUsed < stalest->lastUsed)) stalest = &page;
        };
        for (LoadedPage& page : pages) weigh(page);
        for (auto& [owner, picture] : made) weigh(picture.page);
        if (!stalest || bytes <= kPageBudget || stalest->lastUsed + 1 >= picture) return;
        Release(*stalest);
    }
}

}  // namespace brisk
