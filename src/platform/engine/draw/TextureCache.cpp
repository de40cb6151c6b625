#include "platform/engine/draw/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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

/// A dull violet rather than a dead grey, to stay within the palette.
std::uint32_t Greyed(std::uint32_t pixel) {
    const std::uint32_t light = ((pixel & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel >> 16 & 255) * 29) >> 8;
    const std::uint32_t dull = light * 3 / 4;
    return (pixel & 0xff000000) | (dull + 44) << 16 | (dull + 22) << 8 | (dull + 28);
}

/// Decoding is the most of loading a page, and a few threads side by side leave little else to wait for.
constexpr std::size_t kMostDecoders = 4;

bool IsGrey(std::size_t slot) { return slot % 2 == 1; }

std::optional<Bitmap> DecodeSlot(std::string_view bytes, bool grey) {
    std::optional<Bitmap> bitmap = DecodePage(bytes);
    if (bitmap && grey) std::transform(bitmap->pixels.begin(), bitmap->pixels.end(), bitmap->pixels.begin(), Greyed);
    return bitmap;
}

/// Reads and decodes the pages handed to it on threads of its own.
class Decoders {
public:
    using Decoded = std::pair<std::size_t, std::optional<Bitmap>>;

    Decoders(Assets& assets, std::size_t count) : assets(assets) {
        for (std::size_t i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    }
    ~Decoders() {
        const std::lock_guard lock(mutex);
        isOver = true;
        changed.notify_all();
    }

    void Hand(std::size_t slot, std::string path) {
        const std::lock_guard lock(mutex);
        waiting.emplace_back(slot, std::move(path));
        changed.notify_all();
    }
    /// Waits for the next page to be done, whichever that is.
    Decoded Next() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !done.empty(); });
        Decoded next = std::move(done.front());
        done.pop_front();
        return next;
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isOver || !waiting.empty(); });
            if (waiting.empty()) return;
            const auto [slot, path] = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            std::optional<Bitmap> bitmap = DecodeSlot(assets.Read(path).value_or(""), IsGrey(slot));
            lock.lock();
            done.emplace_back(slot, std::move(bitmap));
            changed.notify_all();
        }
    }

    Assets& assets;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<std::size_t, std::string>> waiting;  ///< slots and their files
    std::deque<Decoded> done;
    bool isOver = false;
    std::vector<std::jthread> threads;  ///< last, so that they are joined before the rest goes
};

}  // namespace

TextureCache::TextureCache(Surface& surface, Assets& assets, Log& log, const Pictures& pictures, Typesetter& typesetter)
    : surface(surface),
      assets(assets),
      log(log),
      pictures(pictures),
      typesetter(typesetter),
      pages(pictures.Pages().size() * (kMostHalvings + 1) * 2) {}

TextureCache::~TextureCache() {
    for (const LoadedPage& page : pages) surface.ReleaseTexture(page.texture);
    for (const auto& [source, upload] : uploads) surface.ReleaseTexture(upload.texture);
    ForgetGlyphs();
}

Surface::TextureId TextureCache::Page(int page, int halvings, bool grey) {
    const std::size_t slot = (page * (kMostHalvings + 1) + halvings) * 2 + grey;
    LoadedPage& loaded = pages[slot];
    loaded.lastUsed = picture;
    if (loaded.texture != Surface::kNoTexture || loaded.isBroken) return loaded.texture;
    if (isGathering) {
        if (std::find(gathered.begin(), gathered.end(), slot) == gathered.end()) gathered.push_back(slot);
        return Surface::kNoTexture;
    }
    return Take(slot, DecodeSlot(assets.Read(FileOf(slot)).value_or(""), IsGrey(slot)));
}

void TextureCache::LoadGathered() {
    isGathering = false;
    const std::vector<std::size_t> slots = std::exchange(gathered, {});
    if (slots.empty()) return;
    // Only a few pages are decoded ahead of the surface, so that a whole scene's pages are never held twice over.
    Decoders decoders(assets, std::min(slots.size(), kMostDecoders));
    const std::size_t mostAhead = kMostDecoders + 1;
    for (std::size_t handed = 0, taken = 0; taken < slots.size(); ++taken) {
        for (; handed < slots.size() && handed - taken < mostAhead; ++handed) {
            decoders.Hand(slots[handed], FileOf(slots[handed]));
        }
        auto [slot, bitmap] = decoders.Next();
        Take(slot, std::move(bitmap));
    }
}

std::string TextureCache::FileOf(std::size_t slot) const {
    return pictures.Pages()[slot / 2 / (kMostHalvings + 1)].File(static_cast<int>(slot / 2 % (kMostHalvings + 1)));
}

Surface::TextureId TextureCache::Take(std::size_t slot, std::optional<Bitmap> bitmap) {
    LoadedPage& loaded = pages[slot];
    loaded.isBroken = !bitmap;
    if (!bitmap) {
        log.Error(FileOf(slot) + " is missing or damaged; delete build/assets/art and build again");
        return Surface::kNoTexture;
    }
    MakeRoom(bitmap->pixels.size() * 4);
    loaded.bytes = bitmap->pixels.size() * 4;
    return loaded.texture = surface.CreateTexture(*bitmap);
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
        for (LoadedPage& page : pages) {
            bytes += page.bytes;
            if (page.bytes > 0 && (!stalest || page.lastUsed < stalest->lastUsed)) stalest = &page;
        }
        if (!stalest || bytes <= kPageBudget || stalest->lastUsed + 1 >= picture) return;
        surface.ReleaseTexture(std::exchange(*stalest, {}).texture);
    }
}

}  // namespace brisk
