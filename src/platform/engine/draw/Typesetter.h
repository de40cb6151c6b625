#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/draw/Surface.h"
#include "platform/engine/ui/Text.h"

namespace brisk {

class Assets;

struct Glyph {
    int font = 0;
    unsigned index = 0;
};

struct TextRequest {
    Vec2 box{};  ///< a side of 0 sets no limit
    float size = 0;
    Align align = Align::centre;
    bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
    struct Placed {
        Glyph glyph;
        Vec2 pen;  ///< from the box's centre
    };
    TextRequest request;
    float size = 0;  ///< after shrinking
    int lines = 0;
    Rect extent{};               ///< of the lines, from the box's centre
    std::vector<Placed> glyphs;  ///< line by line, from the left
};

/// A glyph in white, and its upper left corner from the pen, y up.
struct GlyphImage {
    Bitmap bitmap;
    Vec2 corner{};
};

/// Shapes texts, picking the font run by run, and draws single glyphs.
class Typesetter {
public:
    /// The outline's reach beyond the letter, as a share of the size.
    static constexpr float kOutlineShare = 0.11f;

    Typesetter(Assets& assets, Log& log);
    ~Typesetter();

    TextLayout Set(std::string_view text, const TextRequest& request);
    GlyphImage Rasterize(Glyph glyph, int pixelSize, bool outlined);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts;
};

}  // namespace brisk
