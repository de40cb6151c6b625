#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace brisk {

class Assets;
class Camera;
class Log;
class Object;
class Sprite;

/// How the castle looks: which picture a template has, where it stands on its tile, and the roofs, gardens and island
/// that are composed of many pictures. It reads scenery.json and compositions.json in assets/castle; lengths are in
/// world units. A fault in a file, or a name that is not in them, is logged and shows nothing.
class Scenery {
public:
    /// Rugs lie at the next order; the island and the sky are below.
    static constexpr int floorOrder = -100;

    Scenery(Assets& assets, Log& log);

    /// One of a template's pictures, always the same for one tile.
    std::string_view Picture(std::string_view templateName, int column, int row) const;
    /// The style of the patch that the tile is in, or the room's own, or plain stone or wood for a room that has none.
    std::string FloorPicture(int roomID, std::string_view floorType, bool isDark, int column, int row) const;
    /// From the centre of a tile to the pivot of what stands on it.
    Vec2 Offset(std::string_view name) const;
    /// How far above a building's pivot its bar floats.
    float BarHeight(std::string_view kind) const;
    /// Where the camera may go.
    Rect CameraBox() const { return cameraBox; }

    /// Gives the object that picture, with its motion and the flames, smoke or water that belong to it.
    void Dress(Object& object, std::string_view picture, int order) const;
    /// A child of `parent` with a sprite below it for each piece. Every piece sorts with the tile that it is over.
    Object& BuildRoof(Object& parent, std::string_view templateName, Vec2 position) const;
    /// The same, with `order` added to the order of every piece.
    Object& BuildDecoration(Object& parent, std::string_view templateName, Vec2 position, int order) const;
    /// The island and the clouds around it.
    Object& BuildLandscape(Object& parent) const;
    /// A child of the camera, named "backgroundSky", that fills its view behind everything.
    static Sprite& BuildSky(Camera& camera);

private:
    struct Piece {
        std::string picture;
        Vec2 position;
        int order;
        float scale;
    };
    struct FloorPatch {
        std::string style;
        int column, row, width, height;
    };
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    void ReadSettings(Assets& assets);
    void ReadCompositions(Assets& assets);
    template <class Value>
    const Value& Named(const ByName<Value>& table, std::string_view kind, std::string_view name) const;

    Log* log;
    Rect cameraBox;
    ByName<Vec2> offsets;
    ByName<float> barHeights;
    ByName<std::vector<std::string>> pictures;
    ByName<std::vector<Piece>> compositions;
    ByName<std::vector<Piece>> movingParts;  ///< by the picture that they belong to
    std::vector<std::string> floorStyles;    ///< by room number
    std::vector<FloorPatch> floorPatches;
};

}  // namespace brisk
