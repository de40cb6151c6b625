#include "story/views/Pointers.h"

#include "castle/views/Signs.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Pictures.h"
#include "platform/engine/Sprite.h"
#include "platform/kit/Kit.h"

namespace brisk {
namespace {

constexpr int handOrder = castleOrder::signs + 1000;

Animations HandAnimations() {
    const Clip twice = Clip(0.5f)
                           .Scale("hand", {{0, 1}, {0.22f, 0.78f}, {0.48f, 1}, {0.72f, 0.78f}, {1, 1}})
                           .Scale("ripple", {{0.2f, 0.3f}, {0.6f, 1.2f, Ease::out}, {0.7f, 0.3f}, {1, 1.3f, Ease::out}})
                           .Alpha("ripple", {{0.18f, 0}, {0.22f, 1}, {0.6f, 0}, {0.7f, 0}, {0.73f, 1}, {1, 0}});
    const Clip once = Clip(0.5f)
                          .Scale("hand", {{0, 1}, {0.35f, 0.76f}, {0.8f, 1}})
                          .Scale("ripple", {{0.3f, 0.3f}, {1, 1.4f, Ease::out}})
                          .Alpha("ripple", {{0.3f, 0}, {0.36f, 1}, {1, 0}});
    return Animations()
        .State("arrive", Clip(0.15f).Alpha("", {{0, 0}, {1, 1}}).Scale("hand", {{0, 1.25f}, {1, 1, Ease::out}}))
        .Flag("isTap", twice)
        .Flag("isTapOnce", once);
}

void ScrollIntoView(const Object& button) {
    for (const Object* outer = button.Parent(); outer; outer = outer->Parent()) {
        if (auto* list = outer->Get<ScrollList>()) return list->Reveal(button);
    }
}

}  // namespace

MorganaHand& MorganaHand::AddTo(Object& world, Camera& camera) {
    Object& holder = world.AddChild("MorganaHand");
    holder.Hide();
    auto& hand = holder.Add<MorganaHand>(camera);
    hand.morganaHandChair = AddSprite(holder, "", handOrder - 2, {0, -fingertipHeight});
    hand.morganaHandChair->color = Color{}.WithAlpha(0.7f);

    Object& finger = holder.AddChild("finger");
    AddSprite(finger.AddChild("ripple"), "fx/ring", handOrder - 1).object().SetScale(0.8f);
    hand.handPicture = finger.AddChild("hand").Add<Sprite>("icons/hand", handOrder);
    hand.morganaHandBoard = holder.Add<Animator>(HandAnimations());
    return hand;
}

MorganaHand::MorganaHand(Camera& camera) : camera(camera) {}

void MorganaHand::SetOpacity(float alpha) {
    for (Object* part : object().Children()) part->SetOpacity(alpha);
}

void MorganaHand::OnPose() {
    const float worldUnitsToAScreenUnit = 2 * camera->orthographicSize / engine().ScreenSize().y;
    Pose& finger = object().FindChild("finger")->DrawnPose();
    finger.scale *= worldUnitsToAScreenUnit;
    // The hand reaches to the right of its fingertip; at the right edge it reaches to the left, and stays in sight.
    if (const Picture* hand = handPicture->GetPicture()) {
        const float tip = camera->WorldToScreen(object().Position()).x, reach = hand->bounds.max.x;
        if (tip + reach > engine().ScreenSize().x && tip > reach) finger.scale.x = -finger.scale.x;
    }
    const bool isTapping = morganaHandBoard->Flag("isTap") || morganaHandBoard->Flag("isTapOnce");
    if (!isTapping) object().FindChild("ripple")->DrawnPose().tint.a = 0;
}

TutorialArrow& TutorialArrow::AddTo(Object& canvas, std::string name) {
    Object& root = canvas.AddChild(std::move(name));
    auto& arrow = root.Add<TutorialArrow>();
    arrow.picture = AddSprite(root, "icons/arrow").object();
    arrow.picture->SetScale(1.2f);
    arrow.picture->Hide();
    arrow.picture->Add<Animator>(
        Animations()
            .State("drop", Clip(0.25f).Y("", {{0, 70}, {1, 0, Ease::in}}).Alpha("", {{0, 0}, {1, 1}}).Then("bob"))
            .State("bob", Clip(0.8f).Y("", {{0, 0}, {0.5f, 30, Ease::out}, {1, 0, Ease::in}}).Loop()));
    return arrow;
}

void TutorialArrow::PointAt(Object* button, Side from, float tipReach) {
    constexpr double patience = 1.5;
    side = from;
    reach = tipReach;
    const bool isNew = button != target;
    if (isNew) picture->Hide();
    target = button;

    const double now = engine().Time();
    if (isNew || (now - waitingSince > patience && !engine().input().PointerHeld())) {
        if (button && !IsTargetInReach()) ScrollIntoView(*button);
        waitingSince = now;
    }
    Follow();
}

Object* TutorialArrow::ShownTarget() const { return picture->IsActive() ? target.Get() : nullptr; }

bool TutorialArrow::IsTargetInReach() const {
    if (!target || !target->IsActive()) return false;
    const Touchable* hit = engine().interface().HitTest(target->Position());
    return hit && &hit->object() == target;
}

void TutorialArrow::Follow() {
    picture->SetActive(IsTargetInReach());
    if (picture->IsActiveSelf()) waitingSince = engine().Time();
    if (!picture->IsActiveSelf()) return;

    constexpr float overlap = 6, length = 120;
    const Rect box = target->WorldBox().Grown(-overlap);
    const Vec2 centre = box.Centre();
    // A row that reads from the right has its button at the left edge.
    const Side from = side == Side::left && box.min.x < length ? Side::right : side;
    switch (from) {
        case Side::above: object().SetPosition({centre.x, box.max.y}); break;
        case Side::left: object().SetPosition({box.min.x + reach, centre.y}); break;
        case Side::right: object().SetPosition({box.max.x - reach, centre.y}); break;
        case Side::below: object().SetPosition({centre.x, box.min.y}); break;
        // Its tip at the button's top, so that even at the far end of its bob it lies on its own card and not on the
        // title of the card below.
        case Side::belowLeft: object().SetPosition({centre.x, box.max.y}); break;
    }
    object().SetRotation(static_cast<float>(from));
    if (inTheWay && inTheWay->IsActive() && LiesOver(*inTheWay)) picture->Hide();
}

Vec2 TutorialArrow::FarEnd() const {
    constexpr float lengthAndBob = 150;
    return object().World()(Vec2{0, lengthAndBob});
}

bool TutorialArrow::LiesOver(const Object& panel) const {
    constexpr float halfWidth = 40;
    const Vec2 tip = object().Position(), back = FarEnd();
    const Rect body = Rect{tip, tip}.Joined({back, back}).Grown(halfWidth * Length(object().World().y));
    return body.Overlaps(panel.WorldBox());
}

}  // namespace brisk
