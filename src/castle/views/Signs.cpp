#include "castle/views/Signs.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

/// Signs are laid out in the interface's units, and are as large as those at the usual zoom.
constexpr float worldUnitsPerWidgetUnit = 0.47f;

enum class Motion { still, bobbing };

/// Gives the sign's root; its widgets go below the child "face".
Object& AddSign(Object& parent, std::string name, Vec2 position, Motion motion) {
    static const Animations still =
        Animations().State("pop", Clip(0.25f).Scale("face", {{0, 0.5f}, {1, 1, Ease::overshoot}}));
    static const Animations bobbing =
        Animations()
            .State("pop", Clip(0.3f).Scale("face", {{0, 0.2f}, {1, 1, Ease::overshoot}}).Then("bob"))
            .State("bob", Clip(1.3f).Y("face", Swing(0, 9)).Loop());

    Object& root = parent.AddChild(std::move(name), position);
    root.SetScale(worldUnitsPerWidgetUnit);
    root.Add<SortingGroup>(castleOrder::signs);
    root.AddChild("face");
    root.Add<Animator>(motion == Motion::bobbing ? bobbing : still);
    return root;
}

Object& FaceOf(const Object& sign) { return *sign.FindChild("face"); }

class Beacon final : public Component {
    void OnFrame() override {
        constexpr float cameraSizeOfLeastSign = 400;
        const Camera* camera = engine().MainCamera();
        if (!camera) return;
        const Vec2 scale(worldUnitsPerWidgetUnit * std::max(camera->orthographicSize / cameraSizeOfLeastSign, 1.0f));
        if (scale != object().Scale()) object().SetScale(scale);
    }
};

}  // namespace

ValueBar AddValueBar(Object& parent, Vec2 position, BarColor color, std::string_view icon) {
    constexpr kit::Hue hues[] = {kit::Hue::green, kit::Hue::blue, kit::Hue::orange};
    constexpr Vec2 size{164, 42};
    Object& root = AddSign(parent, "hitPointBar", position, Motion::still);
    const kit::Bar bar =
        kit::AddBar(FaceOf(root), "bar", {{icon.empty() ? 0 : 14, 0}, size}, hues[static_cast<int>(color)]);
    if (!icon.empty()) kit::AddImage(FaceOf(root), icon, {{-76, 2}, {62, 62}});
    root.Add<Collider>(Collider::Shape::box, size + Vec2(30, 20));
    root.Hide();
    return {root, bar.fill, bar.label};
}

Routine SlideBar(Ref<Image> fill, float from, float to) {
    constexpr int steps = 100;
    for (int step = 0; step <= steps; ++step) {
        if (step > 0) co_await Seconds(0.003);
        fill->fillAmount = Clamp01(Lerp(from, to, static_cast<float>(step) / steps));
    }
}

Object& AddCallButton(Object& parent, Vec2 position, const std::string& caption, std::string_view icon) {
    constexpr Vec2 size{220, 80};
    Object& root = AddSign(parent, "statusBar", position, Motion::bobbing);
    Object& face = FaceOf(root);
    kit::AddImage(face, "ui/button_green", {{}, size});
    kit::AddImage(face, icon, {{-88, 10}, {72, 72}});
    kit::AddLabel(face, caption, {{22, 6}, {140, 50}}, kit::Outlined(30, kit::Hue::green));
    root.Add<Collider>(Collider::Shape::box, size + Vec2(20, 20));
    root.Hide();
    return root;
}

Object& AddBubble(Object& parent, Vec2 position, const std::string& text) {
    Object& root = AddSign(parent, "hintBar", position, Motion::bobbing);
    Object& face = FaceOf(root);
    face.SetScale(0.62f);
    kit::AddImage(face, "ui/bubble", {{0, 62}, {176, 76}});
    kit::AddImage(face, "ui/bubble_tail", {{0, 16}, {48, 36}});
    kit::AddLabel(face, text, {{0, 64}, {152, 50}}, kit::Brown(32));
    root.Add<Collider>(Collider::Shape::box, Vec2(110, 56), Vec2(0, 40));
    return root;
}

Object& AddFloatingIcon(Object& parent, Vec2 position, std::string_view icon) {
    constexpr Vec2 size{92, 92};
    Object& root = AddSign(parent, "statusBar", position, Motion::bobbing);
    kit::AddImage(FaceOf(root), "ui/round_violet", {{}, size});
    kit::AddImage(FaceOf(root), icon, {{0, 2}, {64, 64}});
    root.Add<Collider>(Collider::Shape::ellipse, size + Vec2(20, 20));
    root.Hide();
    return root;
}

void KeepVisibleFromAfar(Object& sign) { sign.Add<Beacon>(); }

}  // namespace brisk
