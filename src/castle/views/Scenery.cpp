/*
 * Reads the look of the castle from two JSON files in the constructor, then answers lookups and
 * builds objects from those tables, which stay unchanged. What seems random, such as a tile's
 * variant or where a motion starts, is worked out by Scatter from coordinates, so it is the same
 * each time. Roofs and the landscape are decorations: BuildDecoration places the pieces of a
 * template and hands each to Dress, which adds the sprite, its motion and its moving parts.
 */
#include "castle/views/Scenery.h"

#include <fmt/core.h>

#include <cmath>

#include "castle/views/SceneryMotions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

constexpr std::size_t floorVariants = 3, phases = 16;
constexpr int skyOrder = -1000;

/// Mixes two numbers well enough that neighbouring tiles show no pattern.
std::size_t Scatter(int first, int second, std::size_t count) {
    // The unsigned casts let negative coordinates and overflow wrap round in a defined way. Only
    // `first` is multiplied, so that tiles (1, 2) and (2, 1) do not start from the same number.
    std::uint32_t mixed = static_cast<std::uint32_t>(first) * 0x9e3779b1u + static_cast<std::uint32_t>(second);
    mixed = (mixed ^ (mixed >> 15)) * 0x85ebca6bu;
    // `count` must not be zero, as it divides here.
    return (mixed ^ (mixed >> 13)) % count;
}

void AddMovingSprite(Object& object, std::string_view picture, int order, float phase) {
    object.Add<Sprite>(picture, order);
    if (const Animations* motion = MotionOf(picture)) object.Add<Animator>(*motion).Play(sceneryMotion, phase);
}

/// Stretches its sprite over the camera's view at the moment of drawing, so that no zoom outruns it.
class SkyStretcher final : public Component {
public:
    SkyStretcher(Camera& camera, Vec2 pictureSize) : camera(&camera), pictureSize(pictureSize) {}

private:
    void OnPose() override {
        constexpr float margin = 1.02f;
        // Width and height are fitted separately, so the picture may be stretched out of
        // proportion. A view 1000 wide over a picture 500 wide gives 2.04, with the margin
        // covering the rim.
        object().DrawnPose().scale *= margin * camera->View().Size() / pictureSize;
    }

    Ref<Camera> camera;
    Vec2 pictureSize;
};

}  // namespace

// A DataError ends the reading where it occurs: what was read before it stays, and the rest
// remains empty. One in the settings therefore leaves out the compositions too.
Scenery::Scenery(Assets& assets, Log& log) : log(&log) {
    try {
        ReadSettings(assets);
        ReadCompositions(assets);
    } catch (const DataError& error) {
        log.Error(error.what());
    }
}

void Scenery::ReadSettings(Assets& assets) {
    const Json json = Json::Load(assets, "castle/scenery.json"), box = json["cameraBox"];
    cameraBox = {{box["left"].Float(), box["bottom"].Float()}, {box["right"].Float(), box["top"].Float()}};
    for (const auto& [name, offset] : json["offsets"].Members()) {
        const std::vector<float> xy = offset.Floats();
        // Tested before the indexing below, which does not check its range.
        if (xy.size() != 2) offset.Fail("an offset is an x and a y");
        offsets[name] = {xy[0], xy[1]};
    }
    for (const auto& [kind, height] : json["barHeights"].Members()) barHeights[kind] = height.Float();
    for (const auto& [name, variants] : json["pictures"].Members()) pictures[name] = variants.Texts();
    for (const auto& [picture, parts] : json["movingParts"].Members()) {
        for (const Json& part : parts.Items()) {
            const std::vector<Json> fields = part.Items();
            if (fields.size() != 4) part.Fail("a moving part is a picture, x, y and scale");
            // The order of 0 is a filler: Dress draws a moving part at the order of the object it
            // belongs to.
            movingParts[picture].push_back(
                {fields[0].Text(), {fields[1].Float(), fields[2].Float()}, 0, fields[3].Float()});
        }
    }
}

void Scenery::ReadCompositions(Assets& assets) {
    const Json json = Json::Load(assets, "castle/compositions.json");
    floorStyles = json["floorStyles"].Texts();
    for (const Json& patch : json["floorPatches"].Items()) {
        const std::vector<Json> fields = patch.Items();
        if (fields.size() != 5) patch.Fail("a patch is a style, column, row, width and height");
        floorPatches.push_back({fields[0].Text(), fields[1].Int(), fields[2].Int(), fields[3].Int(), fields[4].Int()});
    }
    for (const auto& [name, list] : json["templates"].Members()) {
        // Makes the entry even for an empty list, so such a template counts as known and builds
        // nothing without an error in the log.
        std::vector<Piece>& pieces = compositions[name];
        for (const Json& piece : list.Items()) {
            const std::vector<Json> fields = piece.Items();
            if (fields.size() != 5) piece.Fail("a piece is a picture, x, y, order and scale");
            pieces.push_back(
                {fields[0].Text(), {fields[1].Float(), fields[2].Float()}, fields[3].Int(), fields[4].Float()});
        }
    }
}

template <class Value>
const Value& Scenery::Named(const ByName<Value>& table, std::string_view kind, std::string_view name) const {
    // The reference stays good as long as the Scenery does, because the tables do not change after
    // construction.
    if (const auto found = table.find(name); found != table.end()) return found->second;
    log->Error(fmt::format("The scenery has no {} named \"{}\"", kind, name));
    // One empty value for each type, static so that a reference to it may be returned: no offset,
    // no height or an empty list.
    static const Value none{};
    return none;
}

std::string_view Scenery::Picture(std::string_view templateName, int column, int row) const {
    const std::vector<std::string>& variants = Named(pictures, "template", templateName);
    // Also keeps Scatter from dividing by zero.
    if (variants.empty()) return {};
    return variants[Scatter(column, row, variants.size())];
}

std::string Scenery::FloorPicture(int roomID, std::string_view floorType, bool isDark, int column, int row) const {
    std::string_view style = floorType == "Stone" ? "flagstone" : "planks";
    // A negative room number turns into a huge one in the cast, fails the test and keeps the style
    // of the floor type.
    if (const auto room = static_cast<std::size_t>(roomID); room < floorStyles.size()) style = floorStyles[room];
    // The search does not stop at a match, so where patches overlap the later one in the file
    // wins. A patch at column 4 with width 3 covers columns 4, 5 and 6.
    for (const FloorPatch& patch : floorPatches) {
        const int across = column - patch.column, up = row - patch.row;
        if (across >= 0 && across < patch.width && up >= 0 && up < patch.height) style = patch.style;
    }
    // Variants count from 1, so the name ends in 1, 2 or 3.
    return fmt::format("castle/floor_{}_{}_{}", style, isDark ? "dark" : "light",
                       1 + Scatter(column, row, floorVariants));
}

Vec2 Scenery::Offset(std::string_view name) const { return Named(offsets, "offset", name); }

float Scenery::BarHeight(std::string_view kind) const { return Named(barHeights, "bar height", kind); }

void Scenery::Dress(Object& object, std::string_view picture, int order) const {
    const Vec2 place = object.Position();
    // Picks one of 16 starting points in the loop, 5 giving 0.3125. It depends on where the object
    // stands now, so place the object before dressing it.
    const float phase =
        static_cast<float>(Scatter(static_cast<int>(place.x), static_cast<int>(place.y), phases)) / phases;
    AddMovingSprite(object, picture, order, phase);

    // Most lookups go through Named, but a picture without moving parts is no error and must not
    // be logged.
    const auto found = movingParts.find(picture);
    if (found == movingParts.end()) return;
    float lead = 0;
    for (const Piece& piece : found->second) {
        Object& part = object.AddChild(piece.picture, piece.position);
        part.SetScale(piece.scale);
        part.SetDepth(object.Depth());
        // Spread over the loop, so that three puffs make one plume.
        lead += 1 / static_cast<float>(found->second.size());
        // With three parts and a phase of 0.25 they start at about 0.58, 0.92 and 0.25; fmod
        // brings the sum back below 1. Parts do not go through Dress, so they get no moving parts
        // of their own.
        AddMovingSprite(part, piece.picture, order, std::fmod(phase + lead, 1.0f));
    }
}

Object& Scenery::BuildRoof(Object& parent, std::string_view templateName, Vec2 position) const {
    return BuildDecoration(parent, templateName, position, 0);
}

Object& Scenery::BuildDecoration(Object& parent, std::string_view templateName, Vec2 position, int order) const {
    Object& root = parent.AddChild(std::string(templateName));
    // Must come before the pieces, whose phases depend on their final places. An unknown template
    // still gives this root, with nothing below it.
    root.SetPosition(position);
    for (const Piece& piece : Named(compositions, "composition", templateName)) {
        Object& part = root.AddChild(piece.picture, piece.position);
        part.SetScale(piece.scale);
        Dress(part, piece.picture, order + piece.order);
    }
    return root;
}

Object& Scenery::BuildLandscape(Object& parent) const { return BuildDecoration(parent, "landscape", {}, 0); }

Sprite& Scenery::BuildSky(Camera& camera) {
    Sprite& sky = AddSprite(camera.object(), "world/sky", skyOrder);
    sky.object().SetName("backgroundSky");
    // SkyStretcher divides by this size, so a sky without a picture goes without it.
    if (sky.GetPicture()) sky.object().Add<SkyStretcher>(camera, sky.LocalBounds().Size());
    return sky;
}

}  // namespace brisk
