/*
 * Turns pictures, made textures, text and plain fills into textured quads in pixels and hands them
 * to the batcher. Callers give areas in the object's own space, where y points up, while texels
 * run downwards, so the vertical direction is flipped on the way. The transform, tint and resting
 * zoom must be set before a graphic draws, and the clip decides what is skipped as unseen.
 * Textures come from the cache, and a quad is left out when it has none to give.
 */
#include "platform/engine/draw/Painter.h"

#include <array>

#include "platform/engine/Pictures.h"
#include "platform/engine/Texture.h"
#include "platform/engine/draw/TextureCache.h"

namespace brisk {
namespace {

constexpr float kShadowDrop = 0.08f;

int HalvingsAt(float pixelsPerTexel) {
    // Enlarging a smaller page by up to a fifth is not yet seen as blur.
    return pixelsPerTexel < 0.3f ? 2 : pixelsPerTexel < 0.6f ? 1 : 0;
}

/// Exact for small letters, in steps for large ones, so that a zoom does not fill the glyph pages.
int GlyphSize(float pixels) {
    const int size = std::clamp(static_cast<int>(std::lround(pixels)), 4, 200);
    const int step = size <= 32 ? 1 : size <= 64 ? 2 : 8;
    // Rounds up to the step: 45 becomes 46 and 100 becomes 104.
    return (size + step - 1) / step * step;
}

}  // namespace

int Painter::HalvingsFor(const Picture& picture, const Rect& area) const {
    const Vec2 perUnit = picture.texels.Size() / area.Size();
    // The axis with more pixels to the texel decides, so that neither direction is drawn from too
    // small a page.
    return HalvingsAt(std::max(Length(toPixels.x) / perUnit.x, Length(toPixels.y) / perUnit.y));
}

void Painter::DrawCut(const Picture& picture, const Rect& area, const Rect& cut, Color color, Look look) {
    const Vec2 perUnit = picture.texels.Size() / area.Size();
    // Measured down from the top edge: with an area from 0 to 10 and a cut ending at 7, the texels
    // start 3 units below the picture's top.
    const Vec2 fromTopLeft{cut.min.x - area.min.x, area.max.y - cut.max.y};
    const Vec2 corner = picture.texels.min + fromTopLeft * perUnit;
    // DrawTexels reads this field, so it has to be set before each call.
    halvings = HalvingsFor(picture, area);
    DrawTexels(picture, {corner, corner + cut.Size() * perUnit}, cut, color, look);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, Color color, Look look) {
    const auto& [near, far] = picture.border;
    const Vec2 perUnit = picture.texels.Size() / picture.bounds.Size();
    // Borders shrink only when they do not fit: 40 units of border in 30 of room are scaled by
    // 0.75.
    const auto squeeze = [](float room, float borders) { return borders > room ? room / borders : 1; };
    const Vec2 fit{squeeze(area.Size().x, near.x + far.x), squeeze(area.Size().y, near.y + far.y)};
    // A picture sliced only sideways keeps the shape of its ends at any height.
    const float ends = near.y + far.y > 0 ? fit.y : area.Size().y / picture.bounds.Size().y;
    // The lower bound of 1 avoids dividing by zero for a picture without side borders. The width
    // caps the zoom, so the two ends never overlap.
    const Vec2 zoom{std::min(ends, area.Size().x / std::max(near.x + far.x, 1.0f)), fit.y};

    // Four edges on each axis bound three columns and three rows. The heights run from the top
    // down, to pair with the texel rows below.
    const std::array xs{area.min.x, area.min.x + near.x * zoom.x, area.max.x - far.x * zoom.x, area.max.x};
    const std::array ys{area.max.y, area.max.y - far.y * zoom.y, area.min.y + near.y * zoom.y, area.min.y};
    const Rect& texels = picture.texels;
    const std::array us{texels.min.x, texels.min.x + near.x * perUnit.x, texels.max.x - far.x * perUnit.x,
                        texels.max.x};
    const std::array vs{texels.min.y, texels.min.y + far.y * perUnit.y, texels.max.y - near.y * perUnit.y,
                        texels.max.y};
    halvings = HalvingsAt(restingZoom * fit.y / perUnit.y);
    // Pieces without width or height, as where a border is zero, are dropped by DrawTexels.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawTexels(picture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                       {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color, look);
        }
    }
}

void Painter::DrawTexels(const Picture& picture, const Rect& texels, const Rect& area, Color color, Look look) {
    // Written as a negation so that an area with a NaN edge is refused too.
    if (!(area.min.x < area.max.x && area.min.y < area.max.y) || color.a <= 0 || !IsSeen(area)) return;
    const TextureCache::PageSlot slot = textures.Page(picture.page, halvings, look == Look::grey);
    const Surface::TextureId texture = slot.texture;
    if (texture == Surface::kNoTexture) return;
    const Vec2 pageSize = pictures.Pages()[picture.page].size;
    // As fractions of the page these hold at any halving, and the slot then maps them to wherever
    // the page lies on its texture.
    const Rect uv = slot.Place({texels.min / pageSize, texels.max / pageSize});

    Surface::Blend blend = look == Look::additive ? Surface::Blend::add : Surface::Blend::over;
    // With nothing to show through, replacing gives the same picture as blending over.
    if (blend == Surface::Blend::over && picture.isOpaque && color.a * tint.a >= 1) blend = Surface::Blend::replace;
    Quad(texture, blend, area, uv, color);
    if (look == Look::shining) {
        // The second, additive pass swings between 0.12 and 0.52 in strength, about 1.3 times a
        // second if time is in seconds.
        const float pulse = 0.32f + 0.2f * static_cast<float>(std::sin(time * 8));
        Quad(texture, Surface::Blend::add, area, uv, {1, 0.97f, 0.85f, pulse * color.a});
    }
}

void Painter::Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, Color color) {
    // Uploading may let go of an older version that the batch still names.
    Flush();
    const Surface::TextureId uploaded = textures.Upload(texture);
    // A Texture's rows start at the bottom and are uploaded in that order, so v runs from 1 at the
    // top to 0.
    if (uploaded != Surface::kNoTexture) Quad(uploaded, Surface::Blend::over, area, {{0, 1}, {1, 0}}, color);
}

bool Painter::DrawMade(const std::shared_ptr<const void>& owner, int work,
                       const std::function<std::optional<Bitmap>()>& make, const Rect& area, Color color) {
    // Work may overshoot once: with 400 left and 150 a picture, the third leaves -50 and the
    // fourth waits for a later frame. Pictures already made are drawn regardless.
    const Surface::TextureId made = textures.Made(owner, workLeft > 0, [&] {
        workLeft -= work;
        return make();
    });
    if (made != Surface::kNoTexture) Quad(made, Surface::Blend::over, area, {{0, 0}, {1, 1}}, color);
    return made != Surface::kNoTexture;
}

void Painter::Fill(const Rect& area, Color color) {
    if (color.a > 0 && IsSeen(area)) Quad(Surface::kNoTexture, Surface::Blend::over, area, {}, color);
}

void Painter::Draw(const TextLayout& text, Color color, Color outline) {
    // The outline goes down twice, first lowered as a shadow (4 units at size 50), then in place,
    // and the letters go over both.
    if (outline.a > 0) {
        DrawGlyphs(text, outline, true, kShadowDrop * text.size);
        DrawGlyphs(text, outline, true, 0);
    }
    DrawGlyphs(text, color, false, 0);
}

void Painter::DrawGlyphs(const TextLayout& text, Color color, bool outlined, float drop) {
    // Letters are rasterized for the resting zoom and scaled back: size 30 at zoom 1.5 asks for
    // 45, gets 46, and each glyph pixel covers 30 / 46 of a unit.
    const int pixelSize = GlyphSize(text.size * restingZoom);
    const float unitsPerPixel = text.size / static_cast<float>(pixelSize);
    for (const auto& [glyph, pen] : text.glyphs) {
        // Tested before the lookup, so that unseen letters are not rasterized. The margin is
        // generous because the glyph's real bounds are not known yet.
        if (!IsSeen(Rect{pen, pen}.Grown(2 * text.size))) continue;
        const TextureCache::GlyphSlot& slot = textures.Find(glyph, pixelSize, outlined);
        if (slot.texture == Surface::kNoTexture) continue;
        const Vec2 origin{pen.x, pen.y - drop};
        const Rect area{origin + slot.bounds.min * unitsPerPixel, origin + slot.bounds.max * unitsPerPixel};
        Quad(slot.texture, Surface::Blend::over, area, slot.uv, color);
    }
}

void Painter::Quad(Surface::TextureId texture, Surface::Blend blend, const Rect& area, const Rect& uv, Color color) {
    const std::uint32_t packed = Pack(color * tint);
    // Each corner is transformed by itself, so a turned object gives a turned quad. The order is
    // clockwise from the upper left.
    batcher.Add(texture, blend,
                {{{toPixels(Vec2{area.min.x, area.max.y}), packed, uv.min},
                  {toPixels(area.max), packed, {uv.max.x, uv.min.y}},
                  {toPixels(Vec2{area.max.x, area.min.y}), packed, uv.max},
                  {toPixels(area.min), packed, {uv.min.x, uv.max.y}}}});
}

void Painter::SetClip(const Rect& pixels) {
    // Quads gathered so far are drawn while the surface still has the old clip; setting the new
    // one first would cut them wrongly.
    batcher.Flush(clip = pixels);
    surface.SetClip(pixels);
}

}  // namespace brisk
