#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Graphic.h"
#include "platform/engine/draw/Batcher.h"

namespace brisk {

class Pictures;
class Texture;
class TextureCache;
class Typesetter;
struct Picture;
struct TextLayout;

/// What a graphic draws with, in its own object's space.
class Painter {
public:
    /// While it lives, drawing goes through one more transform.
    class Nested {
    public:
        Nested(Painter& painter, const Transform& inner) : painter(painter), outer(painter.toPixels) {
            painter.toPixels = outer * inner;
        }
        ~Nested() { painter.toPixels = outer; }

    private:
        Painter& painter;
        Transform outer;
    };

    Painter(Surface& surface, TextureCache& textures, Typesetter& setter, const Pictures& pictures)
        : surface(surface), textures(textures), setter(setter), pictures(pictures) {}

    void Draw(const Picture& picture, const Rect& area, Color color, Look look) {
        DrawCut(picture, area, area, color, look);
    }
    /// Lays the picture over `area` and draws only what lies in `cut`.
    void DrawCut(const Picture& picture, const Rect& area, const Rect& cut, Color color, Look look);
    void DrawSliced(const Picture& picture, const Rect& area, Color color, Look look);
    void Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, Color color);
    /// Draws over `area` a picture, rows from the top, that `make` makes for its owner when it is first wanted or
    /// wanted again after being let go. Making costs `work`, of which each picture drawn has a share; says whether it
    /// was drawn. `area` is read once `make` has run.
    bool DrawMade(const std::shared_ptr<const void>& owner, int work,
                  const std::function<std::optional<Bitmap>()>& make, const Rect& area, Color color);
    void Draw(const TextLayout& text, Color color, Color outline);
    void Fill(const Rect& area, Color color);
    Typesetter& typesetter() const { return setter; }
    /// How often the page is halved from which the picture is drawn over `area`.
    int HalvingsFor(const Picture& picture, const Rect& area) const;

private:
    friend class Renderer;

    /// `texels` are on the picture's page.
    void DrawTexels(const Picture& picture, const Rect& texels, const Rect& area, Color color, Look look);
    void DrawGlyphs(const TextLayout& text, Color color, bool outlined, float drop);
    /// `uv.min` goes to the area's upper left corner.
    void Quad(Surface::TextureId texture, Surface::Blend blend, const Rect& area, const Rect& uv, Color color);
    bool IsSeen(const Rect& area) const { return toPixels(area).Overlaps(clip); }
    void SetClip(const Rect& pixels);
    void Flush() { batcher.Flush(clip); }

    Surface& surface;
    TextureCache& textures;
    Typesetter& setter;
    const Pictures& pictures;

    Transform toPixels;
    float restingZoom = 1;  ///< pixels to the unit without any pose: what sizes of glyphs and pages are chosen by
    Color tint;
    Rect clip;
    double time = 0;
    int halvings = 0;
    int workLeft = 0;  ///< for making pictures in this one

    Batcher batcher{surface};
};

}  // namespace brisk
