#include "castle/views/Scenery.h"

#include <fmt/core.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Sprite.h"
#include "platform/services/Json.h"
#include "platform/services/Log.h"

namespace brisk {
namespace {

constexpr std::size_t floorVariants = 3;
constexpr int skyOrder = -1000;

/// Mixes two numbers well enough that neighbouring tiles show no pattern.
std::size_t Scatter(int first, int second, std::size_t count) {
    std::uint32_t mixed = static_cast<std::uint32_t>(first) * 0x9e3779b1u + static_cast<std::uint32_t>(second);
    mixed = (mixed ^ (mixed >> 15)) * 0x85ebca6bu;
    return (mixed ^ (mixed >> 13)) % count;
}

/// How a piece of that picture moves in the wind, or none for one that stands still.
const Animations* MotionOf(std::string_view picture) {
    const auto looping = [](Clip clip) { return Animations().State("wind", clip.Loop()); };
    static const std::pair<std::string_view, Animations> motions[] = {
        {"world/flag_", looping(Clip(1.3f).ScaleX("", Swing(1, 0.78f)).Turn("", Swing(3, -5)))},
        {"world/cloud_", looping(Clip(17).X("", Swing(-14, 14)))},
        {"world/islet_", looping(Clip(6).Y("", Swing(-6, 6)))},
        {"world/tree_", looping(Clip(4.5f).Turn("", Swing(-0.9f, 0.9f)))},
    };
    for (const auto& [prefix, motion] : motions) {
        if (picture.starts_with(prefix)) return &motion;
    }
    return nullptr;
}

/// Stretches its sprite over the camera's view at the moment of drawing, so that no zoom outruns it.
class SkyStretcher final : public Component {
public:
    SkyStretcher(Camera& camera, Vec2 pictureSize) : camera(&camera), pictureSize(pictureSize) {}

private:
    void OnPose() override {
        constexpr float margin = 1.02f;
        object().DrawnPose().scale *= margin * camera->View().Size() / pictureSize;
    }

    Ref<Camera> camera;
    Vec2 pictureSize;
};

}  // namespace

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
        if (xy.size() != 2) offset.Fail("an offset is an x and a y");
        offsets[name] = {xy[0], xy[1]};
    }
    for (const auto& [kind, height] : json["barHeights"].Members()) barHeights[kind] = height.Float();
    for (const auto& [name, variants] : json["pictures"].Members()) pictures[name] = variants.Texts();
}

void Scenery::ReadCompositions(Assets& assets) {
    const Json json = Json::Load(assets, "castle/compositions.json");
    floorStyles = json["floorStyles"].Texts();
    for (const auto& [name, list] : json["templates"].Members()) {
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
    if (const auto found = table.find(name); found != table.end()) return found->second;
    log->Error(fmt::format("The scenery has no {} named \"{}\"", kind, name));
    static const Value none{};
    return none;
}

std::string_view Scenery::Picture(std::string_view templateName, int column, int row) const {
    const std::vector<std::string>& variants = Named(pictures, "template", templateName);
    if (variants.empty()) return {};
    return variants[Scatter(column, row, variants.size())];
}

std::string Scenery::FloorPicture(int roomID, std::string_view floorType, bool isDark, int column, int row) const {
    std::string_view style = floorType == "Stone" ? "flagstone" : "planks";
    if (const auto room = static_cast<std::size_t>(roomID); room < floorStyles.size()) style = floorStyles[room];
    return fmt::format("castle/floor_{}_{}_{}", style, isDark ? "dark" : "light",
                       1 + Scatter(column, row, floorVariants));
}

Vec2 Scenery::Offset(std::string_view name) const { return Named(offsets, "offset", name); }

float Scenery::BarHeight(std::string_view kind) const { return Named(barHeights, "bar height", kind); }

Object& Scenery::BuildRoof(Object& parent, std::string_view templateName, Vec2 position) const {
    return BuildDecoration(parent, templateName, position, 0);
}

Object& Scenery::BuildDecoration(Object& parent, std::string_view templateName, Vec2 position, int order) const {
    constexpr std::size_t phases = 16;
    Object& root = parent.AddChild(std::string(templateName));
    root.SetPosition(position);
    for (const Piece& piece : Named(compositions, "composition", templateName)) {
        Object& part = AddSprite(root, piece.picture, order + piece.order, piece.position).object();
        part.SetScale(piece.scale);
        if (const Animations* motion = MotionOf(piece.picture)) {
            const auto phase = Scatter(static_cast<int>(piece.position.x), static_cast<int>(piece.position.y), phases);
            part.Add<Animator>(*motion).Play("wind", static_cast<float>(phase) / phases);
        }
    }
    return root;
}

Object& Scenery::BuildLandscape(Object& parent) const { return BuildDecoration(parent, "landscape", {}, 0); }

Sprite& Scenery::BuildSky(Camera& camera) {
    Sprite& sky = AddSprite(camera.object(), "world/sky", skyOrder);
    sky.object().SetName("backgroundSky");
    if (sky.GetPicture()) sky.object().Add<SkyStretcher>(camera, sky.LocalBounds().Size());
    return sky;
}

}  // namespace brisk
