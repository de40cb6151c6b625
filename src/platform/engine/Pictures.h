#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

class Assets;
class Log;

/// One baked picture: where it lies in the atlases and how large it is in the game.
struct Picture {
    /// A piece of a figure that moves by itself. Its picture's origin is its joint.
    struct Part {
        std::string name, parent;
        Vec2 pivot{};  ///< in the whole picture
        const Picture* picture = nullptr;
    };

    std::string name;
    int page = 0;
    Rect texels;            ///< on the page, in pixels from the upper left
    Rect bounds;            ///< around the picture's origin, in game units
    Rect border;            ///< nine-slice borders in game units: `min` left and bottom, `max` right and top
    bool isOpaque = false;  ///< needs no blending
    std::vector<Part> parts;

    bool IsSliced() const { return border != Rect{}; }
};

/// The catalogue of baked pictures, by names such as "icons/coin". It holds no pixels.
class Pictures {
public:
    struct Page {
        std::string path;  ///< without its ending
        Vec2 size{};

        std::string File(int halvings = 0) const { return path + "-" + std::to_string(halvings) + ".qoi"; }
    };

    Pictures(Assets& assets, Log& log);
    bool Has(std::string_view name) const { return pictures.contains(name); }
    /// None for the empty name. An unknown name is logged, once, and gives none too.
    const Picture* Find(std::string_view name);
    const std::vector<Page>& Pages() const { return pages; }

private:
    Log& log;
    std::vector<Page> pages;
    std::map<std::string, Picture, std::less<>> pictures;
    std::set<std::string, std::less<>> missing;
};

}  // namespace brisk
